// Reference host: does what the ERP does to open the terminal. It opens its database connection,
// writes its connection parameters into its session rows, loads the library, and calls
// DBSync, Ex_F_ImpressaoEtiquetasLogin and LibExit in that order.
//
//   saida-producao [--nao-modal]
//
// Settings from the environment (defaults: the development server): SAIDA_PG_HOST (host name or
// socket folder), SAIDA_PG_PORTA, SAIDA_PG_BANCO, SAIDA_PG_USUARIO, SAIDA_PG_SENHA, SAIDA_EMPRESA,
// SAIDA_IDIOMA (1 Portuguese, 2 Spanish, 3 English), SAIDA_NLS_NUMERICOS (the session's decimal and
// group characters, ",." by default, as NLS_NUMERIC_CHARACTERS), SAIDA_BIBLIOTECA (path of the library),
// SAIDA_HOST_FECHA_APOS (unattended runs: milliseconds after which, and then at that interval,
// the window the library has open is closed, as an operator would close it).
#include "platform/db/conexaoambiente.h"
#include <QApplication>
#include <QWidget>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>

#include <dlfcn.h>

#include <algorithm>

namespace {

const char *const kConexao = "saida-host";

QString ambiente(const char *variavel, const QString &padrao)
{
    const QString valor = qEnvironmentVariable(variavel);
    return valor.isEmpty() ? padrao : valor;
}

int falha(const QString &mensagem)
{
    QTextStream(stderr) << "saida-producao: " << mensagem << '\n';
    return 1;
}

bool abreConexao(QString *erro)
{
    QSqlDatabase db = ConexaoAmbiente::cria(QLatin1String(kConexao), ConexaoAmbiente::doAmbiente());
    if (!db.open()) {
        *erro = db.lastError().text();
        return false;
    }
    // The host owns its session's NLS; the development server keeps them in a session setting.
    QSqlQuery nls(db);
    nls.prepare(QStringLiteral("SELECT set_config('nls.numeric_characters', ?, false)"));
    nls.addBindValue(ambiente("SAIDA_NLS_NUMERICOS", QStringLiteral(",.")));
    if (nls.exec())
        return true;
    *erro = nls.lastError().text();
    return false;
}

// The parameters the library reads; never the password, which nothing there needs.
bool escreveParametrosSessao(QString *erro)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(kConexao));
    const QList<QPair<QString, QString>> parametros = {
        {QStringLiteral("LANGUAGE"), ambiente("SAIDA_IDIOMA", QStringLiteral("1"))},
        {QStringLiteral("DEFAULT COMPANY"), ambiente("SAIDA_EMPRESA", QStringLiteral("1"))},
        {QStringLiteral("SERVER NAME"), db.hostName()},
        {QStringLiteral("USER NAME"), db.userName()},
    };
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO norta.norta_session (name, c_value, n_value) VALUES (?, ?, ?)"));
    for (qsizetype i = 0; i < parametros.size(); ++i) {
        q.bindValue(0, QStringLiteral("*BDE*") + parametros[i].first);
        q.bindValue(1, parametros[i].second);
        q.bindValue(2, static_cast<int>(i + 1));
        if (!q.exec()) {
            *erro = q.lastError().text();
            return false;
        }
    }
    return true;
}

// Closes the modal window on top (the login, or what it opened), else every visible window.
void fechaJanelas()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        return;
    }
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela->isVisible())
            janela->close();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool modal = !app.arguments().contains(QStringLiteral("--nao-modal"));
    if (const int fechaApos = qEnvironmentVariableIntValue("SAIDA_HOST_FECHA_APOS"); fechaApos > 0) {
        auto *relogio = new QTimer(&app);
        QObject::connect(relogio, &QTimer::timeout, &app, &fechaJanelas);
        relogio->start(fechaApos);
    }

    QString erro;
    if (!abreConexao(&erro))
        return falha(QStringLiteral("banco de dados: ") + erro);
    if (!escreveParametrosSessao(&erro))
        return falha(QStringLiteral("parâmetros da sessão: ") + erro);

    const QString padrao = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(SAIDA_BIBLIOTECA_RELATIVA));
    const QByteArray caminho = ambiente("SAIDA_BIBLIOTECA", QDir::cleanPath(padrao)).toLocal8Bit();
    // Never unloaded: its Qt objects live as long as the application.
    void *biblioteca = dlopen(caminho.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca)
        return falha(QString::fromLocal8Bit(dlerror()));
    using DBSync = void (*)(void *, const char *, void *);
    using Abre = void (*)(void *, bool);
    using Sai = void (*)();
    using Erro = const char *(*)();
    auto dbSync = reinterpret_cast<DBSync>(dlsym(biblioteca, "DBSync"));
    auto abre = reinterpret_cast<Abre>(dlsym(biblioteca, "Ex_F_ImpressaoEtiquetasLogin"));
    auto sai = reinterpret_cast<Sai>(dlsym(biblioteca, "LibExit"));
    auto ultimoErro = reinterpret_cast<Erro>(dlsym(biblioteca, "SaidaProducaoUltimoErro"));
    if (!dbSync || !abre || !sai || !ultimoErro)
        return falha(QStringLiteral("a biblioteca não exporta as funções esperadas"));
    auto verifica = [&](const char *chamada) {
        const QString texto = QString::fromUtf8(ultimoErro());
        if (!texto.isEmpty())
            QTextStream(stderr) << "saida-producao: " << chamada << ": " << texto << '\n';
        return texto.isEmpty();
    };

    dbSync(nullptr, kConexao, nullptr);
    if (!verifica("DBSync")) {
        sai();
        return 1;
    }
    abre(nullptr, modal);
    bool ok = verifica("Ex_F_ImpressaoEtiquetasLogin");
    const QWidgetList janelas = QApplication::topLevelWidgets();
    const bool algumaVisivel = std::any_of(janelas.begin(), janelas.end(), [](QWidget *w) { return w->isVisible(); });
    if (ok && !modal && algumaVisivel)
        app.exec(); // the login stays open in our own event loop until it closes
    sai();
    ok = verifica("LibExit") && ok;
    return ok ? 0 : 1;
}
