#include "platform/db/database.h"

#include "platform/db/dialetooracle.h"
#include "platform/db/dialetopostgres.h"
#include "platform/db/errobanco.h"
#include "platform/db/log.h"
#include "platform/db/query.h"

#include <QAtomicInteger>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <vector>

Q_LOGGING_CATEGORY(lcDb, "saida.db", QtInfoMsg)

struct Database::Pool {
    QMutex trava;
    int geracao = 0; // clones lent before the connection changed do not come back
    std::vector<std::unique_ptr<Database>> livres;
    QThread *dono = nullptr; // where idle clones live
};

namespace {

QMutex travaRegistro;
QHash<QString, Database *> &registro()
{
    static QHash<QString, Database *> bancos;
    return bancos;
}
// Changes whenever a database joins or leaves the registry, so lookups may be remembered.
std::atomic<int> geracaoRegistro{0};
thread_local Database *escopoDaThread = nullptr;
thread_local struct {
    QString nome;
    Database *db = nullptr;
    int geracao = -1;
} ultimaBusca;

QString nomeUnico(const QString &base)
{
    static QAtomicInteger<int> contador;
    return QStringLiteral("%1#%2").arg(base).arg(++contador);
}

std::unique_ptr<Dialeto> dialetoPara(const QSqlDatabase &conexao)
{
    if (conexao.driverName() == QLatin1StringView("QPSQL"))
        return std::make_unique<DialetoPostgres>();
    if (conexao.driverName() == QLatin1StringView("QOCI"))
        return std::make_unique<DialetoOracle>();
    throw ErroBanco(QStringLiteral("Driver de banco de dados não suportado: %1").arg(conexao.driverName()));
}

} // namespace

Database::Database(const QString &databaseName) : Database(databaseName, true) { }

Database::Database(const QString &databaseName, bool registrar)
    : nome(databaseName), registrado(registrar), pool(std::make_shared<Pool>())
{
    pool->dono = QThread::currentThread();
    if (registrado) {
        QMutexLocker trancado(&travaRegistro);
        registro().insert(nome.toLower(), this);
        ++geracaoRegistro;
    }
}

Database::~Database()
{
    if (registrado) {
        QMutexLocker trancado(&travaRegistro);
        if (registro().value(nome.toLower()) == this)
            registro().remove(nome.toLower());
        ++geracaoRegistro;
    }
    {
        QMutexLocker trancado(&pool->trava);
        pool->livres.clear();
    }
    fecha();
}

QString Database::parametro(const QString &nomeParametro) const
{
    const QString prefixo = nomeParametro + QLatin1Char('=');
    for (const QString &linha : Params)
        if (linha.startsWith(prefixo, Qt::CaseInsensitive))
            return linha.mid(prefixo.size());
    return {};
}

void Database::adota(const QString &nomeConexaoHost)
{
    if (!QSqlDatabase::contains(nomeConexaoHost))
        throw ErroBanco(QStringLiteral("Conexão do host não existe: %1").arg(nomeConexaoHost));
    QSqlDatabase host = QSqlDatabase::database(nomeConexaoHost, false);
    // Qt hands out a connection only in the thread that opened it.
    if (!host.isValid())
        throw ErroBanco(QStringLiteral("A conexão do host %1 pertence a outra thread").arg(nomeConexaoHost));
    if (!host.isOpen())
        throw ErroBanco(QStringLiteral("Conexão do host não está aberta: %1").arg(nomeConexaoHost));
    fecha();
    instala(host);
    propria = false;
}

void Database::conecta(QSqlDatabase conexaoNova)
{
    fecha();
    const QString nomeConexao = conexaoNova.connectionName();
    try {
        if (!conexaoNova.open())
            throw ErroBanco::de(conexaoNova.lastError());
        instala(conexaoNova);
    } catch (...) {
        conexaoNova.close();
        conexaoNova = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeConexao);
        throw;
    }
    propria = true;
    if (AfterConnect)
        AfterConnect(*this);
}

void Database::instala(QSqlDatabase conexaoAberta)
{
    // Nothing is kept until the session is ready: a failure leaves the database disconnected.
    std::unique_ptr<Dialeto> novo = dialetoPara(conexaoAberta);
    novo->preparaSessao(conexaoAberta);
    banco = conexaoAberta;
    dialetoAtual = std::move(novo);
    if (auto *pg = dynamic_cast<DialetoPostgres *>(dialetoAtual.get()))
        pg->defineConexao(&banco);
}

// What belongs to the server session: the pool's clones of its server and user, and the queries
// prepared on it.
void Database::largaSessao(bool fechaConsultas)
{
    pontoInstrucao = ProtecaoInstrucao::Ponto::Nenhum;
    {
        QMutexLocker trancado(&pool->trava);
        pool->livres.clear();
        ++pool->geracao;
    }
    for (Query *consulta : QList<Query *>(consultas)) {
        if (fechaConsultas)
            consulta->desligaDoBanco();
        else
            consulta->esquecePreparacao();
    }
    consultas.clear();
    preparadas.limpa();
}

// Only the thread holding the connection keeps a statement, and only for the server session it
// was prepared on; any other is let go (and deallocated) as before.
void Database::guardaPreparada(const QString &texto, const void *sessao, std::unique_ptr<QSqlQuery> instrucao)
{
    if (!banco.isValid() || !banco.isOpen() || banco.driver()->thread() != QThread::currentThread())
        return;
    if (sessaoDoDriver() != sessao)
        return;
    preparadas.devolve(texto, std::move(instrucao));
}

void Database::fecha()
{
    largaSessao();
    if (!banco.isValid())
        return;
    const QString conexao = banco.connectionName();
    if (propria)
        banco.close();
    banco = QSqlDatabase();
    dialetoAtual.reset();
    if (propria)
        QSqlDatabase::removeDatabase(conexao);
    propria = false;
}

bool Database::Connected() const
{
    return banco.isValid() && banco.isOpen();
}

QSqlDatabase &Database::conexao()
{
    if (!banco.isValid() || !dialetoAtual)
        throw ErroBanco(QStringLiteral("Database %1 não está conectado").arg(nome));
    // A Qt SQL connection belongs to one thread; a worker must use its own (EscopoDatabase).
    if (banco.driver()->thread() != QThread::currentThread())
        throw ErroBanco(QStringLiteral("Database %1 usado fora da sua thread").arg(nome));
    // Qt closes a connection whose server session it found gone; libpq may know it first.
    if (!banco.isOpen() || dialetoAtual->conexaoPerdida(banco))
        reabre();
    return banco;
}

// The server session is gone (the server restarted, an administrator ended it): the same
// connection, the host's or our own, is opened again with its own parameters, so a terminal
// outlives a database restart. What lived in the old session (prepared statements, temporary
// functions, the pool's clones) goes with it; the rows the open datasets hold stay, since the
// screens built on them go on reading them; a connection of our own runs AfterConnect again.
namespace {
QMutex guardaPassosReabertura;
QList<std::function<void(Database &)>> &passosReabertura()
{
    static QList<std::function<void(Database &)>> passos;
    return passos;
}
} // namespace

void Database::aoReabrirSessao(std::function<void(Database &)> passo)
{
    QMutexLocker trancado(&guardaPassosReabertura);
    passosReabertura().append(std::move(passo));
}

void Database::reabre()
{
    qCWarning(lcDb) << "conexão de" << nome << "perdida; abrindo de novo";
    largaSessao(false);
    banco.close();
    if (!banco.open())
        throw ErroBanco::de(banco.lastError());
    if (auto *pg = dynamic_cast<DialetoPostgres *>(dialetoAtual.get())) {
        auto novo = pg->irmao(); // keeps the session's numeric characters for the new session
        novo->defineConexao(&banco);
        dialetoAtual = std::move(novo);
    }
    dialetoAtual->preparaSessao(banco);
    if (propria && AfterConnect)
        AfterConnect(*this);
    QList<std::function<void(Database &)>> passos;
    {
        QMutexLocker trancado(&guardaPassosReabertura);
        passos = passosReabertura();
    }
    for (const auto &passo : passos)
        passo(*this);
}

const void *Database::identidadeConexao()
{
    conexao(); // a lost session is opened again first
    return sessaoDoDriver();
}

const void *Database::sessaoDoDriver() const
{
    const QVariant alca = banco.driver()->handle();
    return alca.isValid() ? *static_cast<const void *const *>(alca.data()) : nullptr;
}

Dialeto &Database::dialeto()
{
    conexao();
    return *dialetoAtual;
}

bool Database::InTransaction()
{
    return dialeto().emTransacao(conexao());
}

void Database::StartTransaction()
{
    Query::rastreiaComando("BEGIN");
    pontoInstrucao = ProtecaoInstrucao::Ponto::Nenhum;
    if (!guardaPontoEntreInstrucoes()) {
        if (!conexao().transaction())
            throw ErroBanco::de(banco.lastError());
        return;
    }
    QSqlQuery inicio(conexao());
    if (!inicio.exec(QLatin1String(ProtecaoInstrucao::inicioComPonto())))
        throw ErroBanco::de(inicio.lastError());
    pontoInstrucao = ProtecaoInstrucao::Ponto::Livre;
}

void Database::Commit()
{
    Query::rastreiaComando("COMMIT");
    pontoInstrucao = ProtecaoInstrucao::Ponto::Nenhum;
    if (!conexao().commit())
        throw ErroBanco::de(banco.lastError());
}

void Database::Rollback()
{
    Query::rastreiaComando("ROLLBACK");
    pontoInstrucao = ProtecaoInstrucao::Ponto::Nenhum;
    if (!conexao().rollback())
        throw ErroBanco::de(banco.lastError());
}

bool Database::guardaPontoEntreInstrucoes()
{
    return propria && dialeto().precisaSavepoint();
}

std::unique_ptr<Database> Database::novoClone()
{
    const QString nomeCopia = nomeUnico(conexao().connectionName());
    QSqlDatabase copia = QSqlDatabase::cloneDatabase(banco, nomeCopia);
    if (!copia.open()) {
        const ErroBanco erro = ErroBanco::de(copia.lastError());
        copia = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeCopia);
        throw erro;
    }
    std::unique_ptr<Database> clone(new Database(nome, false));
    clone->Params = Params;
    clone->banco = copia;
    clone->propria = true;
    if (auto *pg = dynamic_cast<DialetoPostgres *>(dialetoAtual.get())) {
        auto irmao = pg->irmao(); // shares translations and catalogue
        irmao->defineConexao(&clone->banco);
        clone->dialetoAtual = std::move(irmao);
    } else {
        clone->dialetoAtual = dialetoPara(copia);
    }
    clone->dialetoAtual->preparaSessao(clone->banco);
    if (AoClonar)
        AoClonar(*this, *clone);
    return clone;
}

// A socket with something to read, or a dialect that cannot tell, costs one round trip: then only
// the server can tell that the other end of an idle connection is gone.
bool Database::viva(Database &clone)
{
    if (clone.dialetoAtual && clone.dialetoAtual->sessaoOciosaIntacta(clone.banco))
        return true; // lent once per label: a trip here would be on the label's path
    QSqlQuery teste(clone.banco);
    return teste.exec(QStringLiteral("SELECT 1"));
}

void Database::acordaProximoEmprestimo()
{
    QMutexLocker trancado(&pool->trava);
    if (pool->livres.empty())
        return;
    Database &proximo = *pool->livres.back(); // the one paraThread takes
    try {
        proximo.dialetoAtual->acordaSessao(proximo.banco);
    } catch (const ErroBanco &erro) {
        qCDebug(lcDb) << "conexão do pool não acordada:" << erro.what();
    }
}

ConexaoEmprestada Database::paraThread(QThread *destino)
{
    std::unique_ptr<Database> clone;
    int geracao = 0;
    {
        QMutexLocker trancado(&pool->trava);
        geracao = pool->geracao;
        if (!pool->livres.empty()) {
            clone = std::move(pool->livres.back());
            pool->livres.pop_back();
        }
    }
    if (clone) {
        try {
            clone->dialetoAtual->esperaSessaoAcordada(clone->banco);
        } catch (const ErroBanco &) {
            clone.reset();
        }
    }
    if (clone && !viva(*clone))
        clone.reset(); // its server process is gone (restart, administrator): open another
    if (!clone)
        clone = novoClone();
    else if (AoClonar)
        AoClonar(*this, *clone); // the session state may have changed since it was last lent
    // Qt ties a connection to the thread of its driver object: moving the driver hands it over.
    clone->banco.driver()->moveToThread(destino);
    if (clone->banco.driver()->thread() != destino)
        throw ErroBanco(QStringLiteral("Não foi possível entregar a conexão à thread"));
    return ConexaoEmprestada(pool, std::move(clone), geracao);
}

QSqlDatabase Database::conexaoTcpComo(const QString &usuario, const QString &senha) const
{
    // Without a user and a password the client library would fall back to other credentials
    // (a password file, the operating-system login): that is never a proof of the password.
    if (usuario.trimmed().isEmpty() || senha.isEmpty())
        throw ErroBanco(QStringLiteral("Usuário e senha são obrigatórios"));
    QSqlDatabase nova = QSqlDatabase::cloneDatabase(banco, nomeUnico(QStringLiteral("verificaSenha")));
    // PostgreSQL's local socket trusts every user: the check goes over TCP to the same server.
    const bool socketLocal = nova.hostName().isEmpty() || nova.hostName().startsWith(QLatin1Char('/'));
    if (nova.driverName() == QLatin1String("QPSQL") && socketLocal)
        nova.setHostName(QStringLiteral("127.0.0.1"));
    nova.setUserName(usuario);
    nova.setPassword(senha);
    return nova;
}

bool Database::verificaSenha(const QString &usuario, const QString &senha, QString *erro) const
{
    QString nomeTeste;
    bool aceito = false;
    if (usuario.trimmed().isEmpty() || senha.isEmpty())
        return false;
    {
        QSqlDatabase teste = conexaoTcpComo(usuario, senha);
        nomeTeste = teste.connectionName();
        aceito = teste.open();
        if (!aceito && erro)
            *erro = teste.lastError().databaseText().trimmed();
        teste.close();
    }
    QSqlDatabase::removeDatabase(nomeTeste);
    qCDebug(lcDb) << "verificação de senha de" << usuario << (aceito ? "aceita" : "recusada");
    return aceito;
}

Database &Database::porNome(const QString &databaseName)
{
    if (escopoDaThread && escopoDaThread->nome.compare(databaseName, Qt::CaseInsensitive) == 0)
        return *escopoDaThread;
    if (ultimaBusca.db && ultimaBusca.geracao == geracaoRegistro && ultimaBusca.nome == databaseName)
        return *ultimaBusca.db;
    QMutexLocker trancado(&travaRegistro);
    Database *db = registro().value(databaseName.toLower());
    if (!db)
        throw ErroBanco(QStringLiteral("Database %1 não existe").arg(databaseName));
    ultimaBusca = {databaseName, db, geracaoRegistro};
    return *db;
}

ConexaoEmprestada::ConexaoEmprestada(std::shared_ptr<Database::Pool> pool_, std::unique_ptr<Database> clone_,
                                     int geracao_)
    : pool(std::move(pool_)), clone(std::move(clone_)), geracao(geracao_)
{ }

ConexaoEmprestada::ConexaoEmprestada(ConexaoEmprestada &&outra) noexcept = default;

ConexaoEmprestada::~ConexaoEmprestada()
{
    if (!clone)
        return;
    // Only the thread that holds the driver may push it back; elsewhere the clone is dropped.
    QSqlDriver *driver = clone->banco.driver();
    bool devolvivel = false;
    try {
        devolvivel
            = driver && driver->thread() == QThread::currentThread() && clone->Connected() && !clone->InTransaction();
        if (devolvivel) {
            driver->moveToThread(pool->dono);
            devolvivel = driver->thread() == pool->dono;
        }
    } catch (const ErroBanco &erro) {
        qCWarning(lcDb) << "conexão de thread não devolvida ao pool:" << erro.what();
        devolvivel = false;
    }
    if (!devolvivel) {
        if (driver && driver->thread() != QThread::currentThread())
            qCWarning(lcDb) << "conexão de thread descartada fora da sua thread";
        return; // the clone closes its connection as it is destroyed
    }
    QMutexLocker trancado(&pool->trava);
    if (geracao == pool->geracao)
        pool->livres.push_back(std::move(clone));
}

EscopoDatabase::EscopoDatabase(Database &db) : anterior(escopoDaThread)
{
    escopoDaThread = &db;
}

EscopoDatabase::~EscopoDatabase()
{
    escopoDaThread = anterior;
}
