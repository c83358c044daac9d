#pragma once
// The one seam for operator dialogue: message boxes, questions, modal dialogs and sounds. The
// production implementation shows real Qt dialogs; tests install a scripted one that records
// every message and answers from a script.
#include <QFlags>
#include <QString>

class QDialog;

enum class TipoMensagem { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum BotaoMensagem {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40
};
Q_DECLARE_FLAGS(BotoesMensagem, BotaoMensagem)
Q_DECLARE_OPERATORS_FOR_FLAGS(BotoesMensagem)

// Modal results, with the values the forms compare against.
enum ResultadoModal { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

struct Mensagem {
    QString texto;
    QString titulo;
    TipoMensagem tipo = TipoMensagem::mtInformation;
    BotoesMensagem botoes = mbOK;
    int tamanhoFonte = 0; // 0: the platform's own
};

class Interacao {
public:
    virtual ~Interacao() = default;

    virtual int mostraMensagem(const Mensagem &mensagem) = 0;
    // Shows the dialog modally and returns its result.
    virtual int exibeModal(QDialog &dialogo) = 0;
    // Plays a sound file; when it does not exist, the system beep.
    virtual void tocaSom(const QString &arquivo) = 0;
    virtual void beep() = 0;

    static Interacao &atual();
    // Installs the implementation in force (not owned); nullptr goes back to the Qt one.
    static void instala(Interacao *interacao);
};

// The platform's message dialog: text, icon kind, buttons; the button pressed.
int MessageDlg(const QString &texto, TipoMensagem tipo, BotoesMensagem botoes);
// The application message box titled "Atenção" (or the given title) with the warning icon.
int MessageBoxAtencao(const QString &texto, const QString &titulo = QStringLiteral("Atenção"),
                      BotoesMensagem botoes = mbOK);
int ExibeModal(QDialog &dialogo);
void TocaSom(const QString &arquivo);
void Beep();
