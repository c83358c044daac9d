/*
 * Shows messages, dialogs and sounds with Qt's own classes. The table kBotoes drives the message
 * box both ways: it turns the requested flags into Qt buttons and the button pressed back into a
 * modal result. Captions come from textoBotao, which asks TextosComponentes first and offers the
 * translated built-in text as the fallback.
 */
#include "platform/ui/interacaoqt.h"

#include "platform/ui/textoscomponentes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSize>
#include <QSoundEffect>
#include <QUrl>

namespace {

// mtCustom falls to the default and shows no icon.
QMessageBox::Icon icone(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::mtWarning: return QMessageBox::Warning;
    case TipoMensagem::mtError: return QMessageBox::Critical;
    case TipoMensagem::mtInformation: return QMessageBox::Information;
    case TipoMensagem::mtConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

// Used when the message brings no title; mtInformation and mtCustom share the default one.
QString tituloPadrao(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::mtWarning: return QCoreApplication::translate("Interacao", "Aviso");
    case TipoMensagem::mtError: return QCoreApplication::translate("Interacao", "Erro");
    case TipoMensagem::mtConfirmation: return QCoreApplication::translate("Interacao", "Confirmação");
    default: return QCoreApplication::translate("Interacao", "Informação");
    }
}

// padrao serves twice, to create the button and to recognise it in what exec returns, so it must
// be unique within the table.
struct BotaoQt {
    BotaoMensagem botao;
    QMessageBox::StandardButton padrao;
    int resultado;
    const char *texto; // in the interface's language, not Qt's own English captions
    const char *chave; // its key in the installation's component translations
};

// A new BotaoMensagem needs a row here: without one, mostraMensagem skips the flag and textoBotao
// returns empty text. The captions are only marked for translation here and are translated at each
// textoBotao call.
const BotaoQt kBotoes[]
    = {{mbYes, QMessageBox::Yes, mrYes, QT_TRANSLATE_NOOP("Interacao", "&Sim"), "BotaoSim"},
       {mbNo, QMessageBox::No, mrNo, QT_TRANSLATE_NOOP("Interacao", "&Não"), "BotaoNao"},
       {mbOK, QMessageBox::Ok, mrOk, QT_TRANSLATE_NOOP("Interacao", "OK"), "BotaoOK"},
       {mbCancel, QMessageBox::Cancel, mrCancel, QT_TRANSLATE_NOOP("Interacao", "Cancelar"), "BotaoCancelar"},
       {mbAbort, QMessageBox::Abort, mrAbort, QT_TRANSLATE_NOOP("Interacao", "&Abortar"), "BotaoAbortar"},
       {mbRetry, QMessageBox::Retry, mrRetry, QT_TRANSLATE_NOOP("Interacao", "&Repetir"), "BotaoRepetir"},
       {mbIgnore, QMessageBox::Ignore, mrIgnore, QT_TRANSLATE_NOOP("Interacao", "&Ignorar"), "BotaoIgnorar"}};

// Read at arm's length on the production floor and pressed with gloves on.
constexpr int kFonteChao = 14;
// A minimum in pixels; a longer caption can still widen the button.
constexpr QSize kTamanhoBotao(120, 48);

} // namespace

QString textoBotao(BotaoMensagem botao)
{
    for (const BotaoQt &b : kBotoes)
        if (b.botao == botao)
            return TextosComponentes::texto(QLatin1String(b.chave), QCoreApplication::translate("Interacao", b.texto));
    return {};
}

int InteracaoQt::mostraMensagem(const Mensagem &mensagem)
{
    // Callers may separate lines with a carriage return, which becomes a newline in a copy, since
    // mensagem is const.
    QMessageBox caixa(icone(mensagem.tipo), mensagem.titulo.isEmpty() ? tituloPadrao(mensagem.tipo) : mensagem.titulo,
                      QString(mensagem.texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QFont fonte = caixa.font();
    fonte.setPointSize(mensagem.tamanhoFonte > 0 ? mensagem.tamanhoFonte : kFonteChao);
    caixa.setFont(fonte);
    for (const BotaoQt &b : kBotoes)
        if (mensagem.botoes.testFlag(b.botao)) {
            // The box owns the button. Changing its text leaves its standard identity intact, so
            // exec still reports b.padrao.
            QPushButton *botao = caixa.addButton(b.padrao);
            botao->setText(textoBotao(b.botao));
            botao->setMinimumSize(kTamanhoBotao);
        }
    const auto clicado = static_cast<QMessageBox::StandardButton>(caixa.exec());
    for (const BotaoQt &b : kBotoes)
        if (b.padrao == clicado)
            return b.resultado;
    // Reached when exec reports a button that has no row in the table, and treated as a refusal.
    return mrCancel;
}

int InteracaoQt::exibeModal(QDialog &dialogo)
{
    return dialogo.exec();
}

void InteracaoQt::tocaSom(const QString &arquivo)
{
    if (!QFileInfo::exists(arquivo)) {
        beep();
        return;
    }
    // One effect alive at a time is enough for short operator sounds.
    static QSoundEffect *efeito = nullptr;
    // Created at the first sound that exists and reused afterwards; the application object is its
    // parent and destroys it.
    if (!efeito)
        efeito = new QSoundEffect(qApp);
    // A new sound replaces the source of the earlier one, and play returns without waiting for the
    // end.
    efeito->setSource(QUrl::fromLocalFile(arquivo));
    efeito->play();
}

void InteracaoQt::beep()
{
    QApplication::beep();
}
