/*
 * Runs a private CUPS scheduler for the tests, on a loopback port and out of a temporary folder,
 * so that printed bytes can be compared. The constructor goes step by step, checking the programs,
 * writing the configuration, starting cupsd and creating the queue, and stops at the first failure
 * with the reason in motivo_. A small backend script writes each job's data to saida.prn. A test
 * calls usa() before printing, then aguardaConclusao(), and only then saida(). The destructor ends
 * the scheduler.
 */
#include "labels/escalonadorcupsteste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cups/cups.h>

namespace {

constexpr int esperaInicioMs = 15000;
constexpr int esperaTrabalhoMs = 20000;

// Port 0 makes the system pick an unused one. The listening socket closes on return, which leaves
// the number for cupsd to bind.
quint16 portaLivre()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

// A short write counts as failure. Without the last argument the file keeps the default
// permissions.
bool grava(const QString &caminho, const QByteArray &conteudo, QFile::Permissions permissoes = {})
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size())
        return false;
    arquivo.close();
    return permissoes == QFile::Permissions() || arquivo.setPermissions(permissoes);
}

} // namespace

EscalonadorCupsTeste::EscalonadorCupsTeste(Filas filas)
{
    // With folders given, findExecutable looks only there and not in PATH, which for an ordinary
    // user often lacks the sbin folders.
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
            .isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")}).isEmpty()) {
        motivo_ = QStringLiteral("cupsd/lpadmin não instalados (pacotes cups-daemon e cups-client)");
        return;
    }
    // Set before the steps that can still fail, so that missing packages can be told apart from a
    // scheduler that is installed but didn't start.
    instalado_ = true;
    if (!pasta.isValid() || !escreveConfiguracao()) {
        motivo_ = QStringLiteral("não foi possível escrever a configuração em %1").arg(pasta.path());
        return;
    }
    // lpadmin needs a scheduler that answers, so the queue waits for inicia() to succeed.
    if (inicia() && filas == Filas::Teste)
        criaFila();
}

EscalonadorCupsTeste::~EscalonadorCupsTeste()
{
    if (cupsd.state() != QProcess::NotRunning) {
        cupsd.kill();
        // Waits for the killed process to end, since a QProcess should not be destroyed while its
        // program is running.
        cupsd.waitForFinished(5000);
    }
}

QString EscalonadorCupsTeste::servidor() const
{
    return QStringLiteral("127.0.0.1:%1").arg(porta);
}

void EscalonadorCupsTeste::usa() const
{
    // The variable reaches the programs started from here on; cupsSetServer covers this process,
    // where libcups may have read its settings already.
    qputenv("CUPS_SERVER", servidor().toUtf8());
    cupsSetServer(servidor().toUtf8().constData());
}

bool EscalonadorCupsTeste::escreveConfiguracao()
{
    const QString raiz = pasta.path();
    for (const char *sub : {"spool/tmp", "cache", "state", "log", "bin/backend"})
        if (!QDir().mkpath(raiz + QLatin1Char('/') + QLatin1String(sub)))
            return false;
    // Filters and backends come from our own folder; cupsd starts every child through cups-exec.
    if (!QFile::link(QStringLiteral("/usr/lib/cups/daemon"), raiz + QStringLiteral("/bin/daemon")))
        return false;
    // Chosen before the configuration text, which needs it for the Listen line; servidor() and the
    // connections use the same number.
    porta = portaLivre();
    const QByteArray cupsdConf
        = QStringLiteral("Listen 127.0.0.1:%1\n"
                         "WebInterface No\n"
                         "Browsing No\n"
                         "LogLevel warn\n"
                         "DefaultAuthType None\n"
                         "DefaultPolicy aberta\n"
                         "<Policy aberta>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
                         "<Location />\n  Order deny,allow\n</Location>\n")
              .arg(porta)
              .toUtf8();
    // One arg() call replaces every %1, so all the folders and logs fall under the temporary
    // folder and the system's own CUPS files stay untouched.
    const QByteArray arquivosConf = QStringLiteral("ServerRoot %1\n"
                                                   "ServerBin %1/bin\n"
                                                   "RequestRoot %1/spool\n"
                                                   "TempDir %1/spool/tmp\n"
                                                   "CacheDir %1/cache\n"
                                                   "StateDir %1/state\n"
                                                   "AccessLog %1/log/access_log\n"
                                                   "ErrorLog %1/log/error_log\n"
                                                   "PageLog %1/log/page_log\n"
                                                   "Printcap %1/printcap\n"
                                                   "User lp\n"
                                                   "Group lp\n"
                                                   "SystemGroup root\n")
                                        .arg(raiz)
                                        .toUtf8();
    // Mode 0700: the scheduler runs it as root, so the output file needs no permission of lp.
    const QByteArray backend = "#!/bin/sh\n"
                               "[ $# -eq 0 ] && { echo 'direct arquivo \"Unknown\" \"Arquivo\"'; exit 0; }\n"
                               "destino=\"${DEVICE_URI#arquivo:}\"\n"
                               "if [ -n \"$6\" ]; then cat \"$6\" > \"$destino\"; else cat > \"$destino\"; fi\n";
    // The backend's file name must equal the scheme of the queue's address, "arquivo:". Called
    // without arguments the script lists its device; for a job it strips the scheme, so
    // arquivo:/tmp/x/saida.prn gives /tmp/x/saida.prn, and copies there the file of the sixth
    // argument or, without one, its standard input.
    return grava(raiz + QStringLiteral("/cupsd.conf"), cupsdConf)
        && grava(raiz + QStringLiteral("/cups-files.conf"), arquivosConf)
        && grava(raiz + QStringLiteral("/bin/backend/arquivo"), backend,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool EscalonadorCupsTeste::inicia()
{
    const QString raiz = pasta.path();
    cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // The -f option keeps cupsd in the foreground; as a daemon it would detach, and this object
    // could neither watch nor kill it.
    cupsd.start(QStringLiteral("cupsd"),
                {QStringLiteral("-f"), QStringLiteral("-c"), raiz + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                 raiz + QStringLiteral("/cups-files.conf")});
    if (!cupsd.waitForStarted(esperaInicioMs)) {
        motivo_ = QStringLiteral("cupsd não iniciou: %1").arg(cupsd.errorString());
        return false;
    }
    const QDeadlineTimer prazo(esperaInicioMs);
    // A started process isn't listening yet, so the port is probed until it accepts a connection.
    // The loop also ends when cupsd exits, for instance over a refused configuration, instead of
    // using up the whole wait.
    while (!prazo.hasExpired() && cupsd.state() == QProcess::Running) {
        QTcpSocket sonda;
        sonda.connectToHost(QHostAddress::LocalHost, porta);
        if (sonda.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    // The reason joins cupsd's own output with its error log, because after start-up it reports to
    // the log.
    QFile log(raiz + QStringLiteral("/log/error_log"));
    log.open(QIODevice::ReadOnly);
    motivo_ = QStringLiteral("cupsd não atendeu em %1: %2 %3")
                  .arg(servidor(), QString::fromLocal8Bit(cupsd.readAll()), QString::fromLocal8Bit(log.readAll()));
    return false;
}

// Passes -h first, so that the options after it act on this scheduler and not on the machine's.
// The program's output goes to erro, if given, on success too; a timeout, a crash or a non-zero
// exit code gives false.
bool EscalonadorCupsTeste::lpadmin(const QStringList &argumentos, QString *erro) const
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-h"), servidor()} + argumentos);
    const bool terminou = processo.waitForFinished(esperaInicioMs);
    if (erro)
        *erro = QString::fromLocal8Bit(processo.readAll());
    return terminou && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
}

bool EscalonadorCupsTeste::criaFila()
{
    // The place of -E matters: after -p it enables the queue and makes it accept jobs, while
    // before it would ask for encryption.
    const QStringList fila{QStringLiteral("-p"), QStringLiteral("teste"), QStringLiteral("-E"), QStringLiteral("-v"),
                           QStringLiteral("arquivo:") + pasta.filePath(QStringLiteral("saida.prn"))};
    // Each attempt overwrites this text, so the reason reported is that of the last one.
    QString erro;
    // Raw queues are deprecated; a later CUPS may want the queue without a model.
    if (!lpadmin(fila + QStringList{QStringLiteral("-m"), QStringLiteral("raw")}, &erro) && !lpadmin(fila, &erro)) {
        motivo_ = QStringLiteral("lpadmin não criou a fila: %1").arg(erro);
        return false;
    }
    // As the default queue it also receives jobs sent without a printer name.
    if (!lpadmin({QStringLiteral("-d"), QStringLiteral("teste")}, &erro)) {
        motivo_ = QStringLiteral("lpadmin não tornou a fila padrão: %1").arg(erro);
        return false;
    }
    return true;
}

bool EscalonadorCupsTeste::aguardaConclusao() const
{
    http_t *http = httpConnect2("127.0.0.1", porta, nullptr, AF_INET, HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
    if (!http)
        return false;
    bool concluidos = false;
    const QDeadlineTimer prazo(esperaTrabalhoMs);
    while (!concluidos && !prazo.hasExpired()) {
        cups_job_t *trabalhos = nullptr;
        const int quantos = cupsGetJobs2(http, &trabalhos, "teste", 0, CUPS_WHICHJOBS_ALL);
        // An empty list means the job hasn't arrived yet, so the wait goes on; a failed query,
        // which returns -1, is treated the same way.
        concluidos = quantos > 0;
        // Stopped, canceled, aborted and completed are the states from STOPPED up; pending, held
        // and processing lie below. A job that fails thus ends the wait at once instead of running
        // into the time limit.
        for (int i = 0; i < quantos; ++i)
            concluidos = concluidos && trabalhos[i].state >= IPP_JSTATE_STOPPED;
        cupsFreeJobs(quantos, trabalhos);
        if (!concluidos)
            QThread::msleep(50);
    }
    cups_job_t *trabalhos = nullptr;
    const int quantos = cupsGetJobs2(http, &trabalhos, "teste", 0, CUPS_WHICHJOBS_ALL);
    // Old jobs stay in the list, so the highest id decides: with job 1 aborted and job 2 completed
    // the result is true, with job 1 completed and job 2 stopped it is false.
    const cups_job_t *ultimo = nullptr;
    for (int i = 0; i < quantos; ++i)
        if (!ultimo || trabalhos[i].id > ultimo->id)
            ultimo = &trabalhos[i];
    concluidos = concluidos && ultimo && ultimo->state == IPP_JSTATE_COMPLETED;
    cupsFreeJobs(quantos, trabalhos);
    httpClose(http);
    return concluidos;
}

// The script's redirection truncates the file, so it holds the latest job alone. A file that can't
// be opened, as before the first job, gives an empty array.
QByteArray EscalonadorCupsTeste::saida() const
{
    QFile arquivo(pasta.filePath(QStringLiteral("saida.prn")));
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
