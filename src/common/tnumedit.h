#pragma once
// Single-line edit for a number with a fixed count of decimals. The value is always what the
// text reads as; there is no number stored beside it. Typing is filtered to digits, one decimal
// separator, a sign and the clipboard keys. While not focused the value is drawn formatted
// (thousands separators when ShowSeparator is on); the text itself never carries them.
#include <QLineEdit>

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    double Value() const;
    void setValue(double valor);
    int Decimals() const { return FDecimals; }
    void setDecimals(int casas);
    TAlignment Alignment() const { return FAlignment; }
    void setAlignment(TAlignment alinhamento);
    bool ShowSeparator() const { return FShowSeparator; }
    void setShowSeparator(bool mostra);
    double MinValue() const { return FMinValue; }
    void setMinValue(double valor) { FMinValue = valor; }
    double MaxValue() const { return FMaxValue; }
    void setMaxValue(double valor) { FMaxValue = valor; }

    // What the box shows: the text while focused, the formatted value otherwise.
    QString TextoExibido() const;

    // Reads a text the way the control does: digits and the first decimal separator, negated
    // when the text begins with "-"; anything else is ignored, so no text is an error.
    static double leValor(const QString &texto);
    // The value in fixed notation with `casas` decimals, thousands separators when asked.
    static QString formataValor(double valor, int casas, bool separaMilhares);

signals:
    // The control's own key handler sees the key first; QChar() drops it.
    void OnKeyPress(QChar &Key);
    void OnEnter();
    // Only on an exit that passes the range check.
    void OnExit();
    // Leaving with a value out of range; when nobody listens the system beep sounds instead.
    void OnOutOfRange();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    void filtra(QChar &tecla);
    void trocaSinal(QChar &tecla);
    void separadorDecimal(QChar &tecla);
    void casasDecimais(QChar &tecla);
    void entrega(QKeyEvent &evento, QChar tecla, QChar original);
    bool cabe(QChar tecla) const;
    bool dentroDaFaixa() const;
    bool tudoSelecionado() const;
    int inicioSelecao() const;
    void aplicaAlinhamento();
    void reescreveTexto();

    TAlignment FAlignment = TAlignment::taRightJustify;
    int FDecimals = 2;
    double FMaxValue = 0;
    double FMinValue = 0;
    bool FShowSeparator = true;
    // Between a focus arrival and the exit that lets it go; window switches leave it alone.
    bool editando = false;
    bool focoPeloMouse = false;
};
