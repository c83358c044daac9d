#include "host/biblioteca.h"

#include "host/log.h"
#include "host/tdatamodule_library.h"
#include "host/tf_erro.h"
#include "host/u_norta.h"
#include "platform/rtl/formatsettings.h"
#include "platform/rtl/freeandnil.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>

#include <memory>

namespace Biblioteca {

std::function<QDateTime()> relogioLocal = [] { return QDateTime::currentDateTime(); };
std::function<QDialog *()> criaLogin;
std::function<void()> criaPesquisas;
std::function<void()> destroiPesquisas;

namespace {

// Set only when the host has no Qt application object of its own.
std::unique_ptr<QApplication> aplicacaoPropria;

void garanteAplicacao()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nome[] = "saidaproducao";
    static char *argv[] = {nome, nullptr};
    aplicacaoPropria = std::make_unique<QApplication>(argc, argv);
}

} // namespace

void carrega()
{
    if (DataModule_Library)
        return;
    garanteAplicacao();
    if (criaPesquisas)
        criaPesquisas();
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
    FormatSettings formatos = *FormatSettings::atual();
    formatos.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    FormatSettings::publica(formatos);
}

void sincroniza(const QString &nomeConexao)
{
    carrega();
    instalaTratadorErro([](const QString &mensagem) {
        if (F_Erro)
            F_Erro->Translate(mensagem);
    });
    Database &db = DataModule_Library->Database1;
    db.fecha(); // closes every dataset open on it first
    db.adota(nomeConexao);
    const QString parametros = LeParametrosSessao();
    // Replaced as a whole, never merged: no fresh rows leave the list empty.
    db.Params = parametros.isEmpty() ? QStringList() : parametros.split(QLatin1Char('\n'));
    bool inteiro = false;
    const int idioma = db.parametro(QStringLiteral("LANGUAGE")).toInt(&inteiro);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(inteiro ? idioma : 1);
}

bool relogiosConcordam(const QDateTime &servidor, const QDateTime &local)
{
    constexpr qint64 kTresHoras = 3 * 60 * 60 * 1000;
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca <= kTresHoras && diferenca >= -kTresHoras;
}

void abreLogin(bool modal)
{
    carrega();
    // A host without a Qt application runs no event loop that a window left open could live in.
    if (aplicacaoPropria)
        modal = true;
    std::unique_ptr<QDialog> login(criaLogin ? criaLogin() : nullptr);
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = relogioLocal();
    if (!modal) {
        if (login) {
            login->setAttribute(Qt::WA_DeleteOnClose);
            login.release()->show();
        }
        return;
    }
    if (!relogiosConcordam(servidor, local))
        MessageDlg(
            QCoreApplication::translate("Biblioteca", "Data/hora do servidor é muito diferente do computador local."),
            TipoMensagem::mtWarning, mbOK);
    else if (login)
        ExibeModal(*login);
}

void encerra()
{
    instalaTratadorErro({});
    if (destroiPesquisas)
        destroiPesquisas();
    FreeAndNil(F_Erro);
    FreeAndNil(DataModule_Library);
    // The application object outlives every window of the library: with one still there (a
    // window the host keeps), it is left to the process's end rather than destroyed under it.
    if (aplicacaoPropria && !QApplication::topLevelWidgets().isEmpty()) {
        qCWarning(lcHost) << "janelas abertas ao encerrar: a aplicação fica até o fim do processo";
        aplicacaoPropria.release();
        return;
    }
    aplicacaoPropria.reset();
}

} // namespace Biblioteca
