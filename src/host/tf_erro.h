#pragma once
// The error dialog: every exception that escapes an operator's action ends in Translate, which
// shows the database's wording of the raw message and keeps the raw text for a copy command.
// An online-accounting error instead records, lists and clears the session's inconsistencies.
#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The inconsistency report as the error dialog drives it (the report form implements it).
class RelatorioInconsistencias {
public:
    virtual ~RelatorioInconsistencias() = default;
    virtual void reabreLista() = 0;
    virtual bool listaVazia() = 0;
    virtual void exibeModal() = 0;
};

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    void Translate(const QString &mensagem);

    QPlainTextEdit *Memo1;
    QPushButton *SpeedButton1;
    QLabel *Image1;
    QLabel *Image2;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;

    const QString &mensagemTecnica() const { return sMensagemTecnica; }

    // Creates the report form; none until the report is part of the program.
    static std::function<std::unique_ptr<RelatorioInconsistencias>()> criaRelatorioInconsistencias;

public slots:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

private:
    void trataInconsistenciaContabil();
    void zeraInconsistencias();

    QString sMensagemTecnica;
};

extern TF_Erro *F_Erro;
