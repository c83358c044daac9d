#pragma once
// The terminal's label message: a large coloured panel with the message, a second line, and the
// buttons the caller makes visible (OK, or Sim/Não). Created once by the terminal and reused;
// every show plays the error sound.
#include <QDialog>

class QColor;
class QLabel;
class QToolButton;

class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget *parent = nullptr);

    bool montagem_pallet = false;
    int resultado = 0; // 1 OK, 6 Sim, 7 Não
    QString PlayerErro;

    QLabel *Panel1;
    QLabel *Label1;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton3;

    void SomErro();
    // The usual use: the message (in a font size and a colour when given), no second line, OK
    // alone (or Sim and Não), shown modally; the modal result.
    int exibe(const QString &texto, int tamanhoFonte = 0, const QColor &cor = QColor(), bool simNao = false);
    // The panel empty and the message on the second line, OK alone.
    int exibeLegenda(const QString &legenda);

public slots:
    void BitBtn1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void FormCreate();
    void FormShow();
};

// The one label message dialog of the library, shared by the terminal and its dialogs: created by
// the terminal when none exists yet, destroyed (and cleared) with it.
extern TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem;
