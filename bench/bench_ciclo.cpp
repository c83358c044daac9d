// One box from the stable frame in to the last label byte out, through the terminal's own path
// (a scale frame over loopback, the terminal window on the offscreen platform, automatic weighing,
// the station's printer file), beside the bare work of the same box: the very statements the
// terminal ran for it (texts as they reached the server, the same values, the same transaction
// commands, in the same order, every row read) run through raw QSqlQuery on one connection, and
// the same bytes written to a file, after the server idled as long as between two boxes of the
// terminal (and back to back, for reference). The first run records them on a box outside its
// timed ones; the second needs the first.
// The time is taken to the last byte in the file, seen by a thread that watches it; the
// confirmation pause after the label is not part of it.
// A third one times the terminal's opening over a login on the line.
// Run: build/bench/bench_ciclo (needs scripts/devdb start; the offscreen platform is set here).
#include "common/comboconsulta.h"
#include "labels/tgeraetiquetatesteira.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/terminal.h"
#include "terminal/tf_impressaoetiquetas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

// A scale sends a frame every 100 ms; a box taken off shows a dozen moving ones before the next.
constexpr int kIntervaloQuadrosMs = 100;
constexpr int kQuadrosCaixaTirada = 12;
// What the server's sessions idle between two boxes of the terminal's run: the frames of the box
// taken off and the first stable one. Idle sessions answer their first statements slower (cold
// caches, sleeping processors), so the bare replay is timed after the same idle time; it is also
// timed back to back, for reference.
constexpr int kOciosoEntreCaixasMs = (kQuadrosCaixaTirada + 1) * kIntervaloQuadrosMs;

const char *const kPlanta = R"SQL(
INSERT INTO norta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um');
INSERT INTO norta_pcp.parametros (id_parametros, codigo_empresa, producao, dias_limite_producao, confirmar_produto_saida_prod)
  VALUES (1, 1, '51', 3, 0);
INSERT INTO norta_mat.tipo_movimentacao (codigo_tipo_movimentacao, codigo_especie) VALUES ('51', 'PRD');
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir, localiza_op_said_prod_codbarra)
  VALUES (16, 1, 'Desossa Etiquetas', 'D', 1, 0, 1, '07', 'D', 0);
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('NORTA', 16);
INSERT INTO norta_rh.funcionario (codigo_funcionario, username, imprimir_etiqueta_desossa, imprimir_etiq_industrializado)
  VALUES (1, 'NORTA', 1, 1);
INSERT INTO norta_pcp.balanca (id_balanca, nome_modelo_balanca) VALUES (1, 'GENERICA');
INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, resolucao_impressora_zebra)
  VALUES (7, 1, 'TERMINAL-BENCH', '1');
INSERT INTO norta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
  descricao_balanca, comunicacao, ip, ip_porta, tamanho_buffer, posicoes_estab, posicoes_peso, inicio_string,
  fim_string, caracter_estab, caracter_zerada, tamanho_string, numero_decimais, utiliza_estabilizacao_balanca,
  quantidade_verificacao_peso, detectar_porta_serial)
  VALUES (71, 7, 1, 1, 'Balança 1', 'I', '127.0.0.1', :porta, 8, 1, 2, 2, 13, 'E', 'I', 6, 3, 1, 2, 0);
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, NULL, 1);
INSERT INTO norta_ven.linha (id_linha, origem) VALUES (1, 'P');
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (950, 'Caixa', 1, 1,
          'select :NUMERO_CAIXA NUMERO_CAIXA, to_char(:PESO_LIQUIDO, ''FM990.000'') PESO_LIQUIDO from dual',
          '^XA^FO20,20^FD<<NUMERO_CAIXA>> <<PESO_LIQUIDO>> kg^FS^XZ');
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (9, 3, 950);
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade)
  VALUES (20, '1020', 'CUPIM', 9, 1, 20, 1, 1, 30);
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (20, '7891234510204', 1, '13');
-- The operator's production lot of the line's origin.
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca, sobra_producao) VALUES (9500, 1, 95, 'Lote da desossa', 'P', 'PR', 0, 0, 0);
INSERT INTO norta_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (9500, 'NORTA');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (900, 1, 16, 'Desossa com etiquetas', 1, 'A', 'P');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, id_parametro_lote)
  VALUES (9000, 900, 20, 'A', 1, 950, 0, 0, 1000000, 9500);
)SQL";

// The file's last byte seen by a thread of its own, woken by the kernel as the file is written
// (inotify), so that watching takes no processor from the terminal: the GUI thread may be busy
// right after the byte, and the machine has two cores.
class VigiaArquivo {
public:
    VigiaArquivo(const QString &caminho, qint64 tamanho)
        : caminho(QFile::encodeName(caminho)), tamanho(tamanho), avisos(::inotify_init1(IN_CLOEXEC))
    {
        ::inotify_add_watch(avisos, QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(),
                            IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE);
        vigia = std::thread([this] { vigiaAteVer(); });
    }
    ~VigiaArquivo()
    {
        parar.store(true);
        vigia.join();
        ::close(avisos);
    }
    bool visto() const { return fim.load() != 0; }
    Relogio::time_point instante() const { return Relogio::time_point(Relogio::duration(fim.load())); }

private:
    bool completo() const
    {
        struct stat info { };
        return ::stat(caminho.constData(), &info) == 0 && info.st_size >= tamanho;
    }
    void vigiaAteVer()
    {
        alignas(inotify_event) char eventos[4096];
        while (!parar.load()) {
            if (completo()) {
                fim.store(Relogio::now().time_since_epoch().count());
                QMetaObject::invokeMethod(qApp, [] { }, Qt::QueuedConnection); // wakes the waiting loop
                return;
            }
            pollfd espera{avisos, POLLIN, 0};
            if (::poll(&espera, 1, 20) > 0)
                [[maybe_unused]] const auto lidos = ::read(avisos, eventos, sizeof eventos);
        }
    }
    QByteArray caminho;
    qint64 tamanho;
    int avisos;
    std::atomic<bool> parar{false};
    std::atomic<Relogio::rep> fim{0};
    std::thread vigia;
};

QByteArray quadro(bool estavel, int gramas)
{
    return QByteArray("\x02") + (estavel ? 'E' : 'I') + QByteArray::number(gramas).rightJustified(6, '0') + '\r';
}

// Waits in the event loop as the terminal's own would, blocked until something happens, never
// spinning: a busy wait would take one of the machine's two cores from the label run and the server.
// A condition nobody signals (a flag of the terminal) is looked at every millisecond; one that
// wakes the loop itself (`sinalizada`) is not, so that no timer takes the terminal's thread while
// it works.
bool aguarda(const std::function<bool()> &condicao, int limiteMs, bool sinalizada = false)
{
    const auto limite = Relogio::now() + std::chrono::milliseconds(limiteMs);
    QTimer verifica;
    verifica.setTimerType(Qt::PreciseTimer);
    verifica.start(sinalizada ? limiteMs : 1);
    while (!condicao()) {
        if (Relogio::now() > limite)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The statements of one box, as the terminal ran them, with the instant each one started.
struct Gravacao {
    QMutex trava;
    struct Anotada {
        Relogio::time_point quando;
        Query::InstrucaoExecutada instrucao;
        bool daInterface; // run on the user-interface thread, else on the label run's
    };
    std::vector<Anotada> instrucoes;
    void anota(const Query::InstrucaoExecutada &i)
    {
        const bool daInterface = QThread::currentThread() == qApp->thread();
        const QMutexLocker travado(&trava);
        instrucoes.push_back({Relogio::now(), i, daInterface});
    }
    std::vector<Query::InstrucaoExecutada> entre(Relogio::time_point de, Relogio::time_point ate)
    {
        const QMutexLocker travado(&trava);
        std::vector<Query::InstrucaoExecutada> escolhidas;
        for (const Anotada &a : instrucoes)
            if (a.quando >= de && a.quando <= ate)
                escolhidas.push_back(a.instrucao);
        return escolhidas;
    }
};

// What the terminal's run leaves for the bare one: one box's statements and its label's bytes.
std::vector<Query::InstrucaoExecutada> instrucoesDaCaixa;
QByteArray bytesDaEtiqueta;

QTemporaryDir &pasta()
{
    static QTemporaryDir p;
    return p;
}

// The label a box of `caixa` and 8.200 kg gets, as the layout writes it.
qint64 tamanhoEtiqueta()
{
    return QByteArray("^XA^FO20,20^FD00000001007 8.200 kg^FS^XZ\r\n").size();
}

double medianaDe(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

// The median of the run's own times, in milliseconds, beside the mean that the library reports.
void mediana(benchmark::State &estado, std::vector<double> tempos)
{
    if (tempos.empty())
        return;
    std::sort(tempos.begin(), tempos.end());
    estado.counters["mediana_ms"] = tempos[tempos.size() / 2] * 1000;
    if (qEnvironmentVariableIsSet("SAIDA_BENCH_TEMPOS")) {
        QStringList ms;
        for (double t : tempos)
            ms << QString::number(t * 1000, 'f', 1);
        qInfo().noquote() << "tempos" << ms.join(QLatin1Char(' '));
    }
}

// A recorded insert of a unit leaves its id, so that the row can go before the statement runs again.
QVariant idDaUnidade(const Query::InstrucaoExecutada &instrucao)
{
    if (!instrucao.texto.contains(QLatin1String("into norta_pcp.lote_entrada"), Qt::CaseInsensitive))
        return {};
    for (qsizetype i = 0; i < instrucao.nomes.size(); ++i)
        if (instrucao.nomes.at(i).compare(QLatin1String(":id_lote_entrada"), Qt::CaseInsensitive) == 0)
            return instrucao.valores.at(i);
    return {};
}

bool executa(QSqlDatabase &banco, std::map<QString, QSqlQuery> &preparadas, const Query::InstrucaoExecutada &instrucao)
{
    if (instrucao.texto == QLatin1String("BEGIN"))
        return banco.transaction();
    if (instrucao.texto == QLatin1String("COMMIT"))
        return banco.commit();
    if (instrucao.texto == QLatin1String("ROLLBACK"))
        return banco.rollback();
    auto [onde, nova] = preparadas.try_emplace(instrucao.texto, banco);
    QSqlQuery &q = onde->second;
    if (nova && !q.prepare(instrucao.texto))
        return false;
    for (qsizetype i = 0; i < instrucao.valores.size(); ++i) {
        if (instrucao.porNome)
            q.bindValue(instrucao.nomes.at(i), instrucao.valores.at(i));
        else
            q.bindValue(static_cast<int>(i), instrucao.valores.at(i));
    }
    if (!q.exec())
        return false;
    if (q.isSelect()) {
        const int colunas = q.record().count();
        while (q.next())
            for (int c = 0; c < colunas; ++c)
                benchmark::DoNotOptimize(q.value(c));
    }
    return true;
}

// The bare work of the box the terminal's run recorded, on the connection given: its statements
// through raw QSqlQuery and its bytes written to a new file.
class ReproducaoBruta {
public:
    explicit ReproducaoBruta(QSqlDatabase conexao) : banco(conexao), apaga(banco)
    {
        // What a statement needs on the server (an anonymous block's function) exists before the
        // run, as on the terminal's connections after their first box.
        for (const Query::InstrucaoExecutada &instrucao : instrucoesDaCaixa) {
            if (const QVariant id = idDaUnidade(instrucao); id.isValid())
                unidades << id;
            if (!instrucao.preparacao.isEmpty())
                QSqlQuery(banco).exec(instrucao.preparacao); // unprepared: ":x" in a body is no placeholder
        }
        apaga.prepare(QStringLiteral("delete from norta_pcp.lote_entrada where id_lote_entrada = $1::numeric"));
    }

    // The time of one box after the server idled `ocioso`; none when a statement failed.
    std::optional<double> umaCaixa(std::chrono::milliseconds ocioso, const std::function<void(int)> &espera = {})
    {
        for (const QVariant &id : unidades) { // the recorded unit is written again by its insert
            apaga.bindValue(0, id);
            apaga.exec();
        }
        QFile::remove(arquivo); // created again by the box, as the terminal's printer file is
        if (espera)
            espera(static_cast<int>(ocioso.count()));
        else
            std::this_thread::sleep_for(ocioso);
        const auto inicio = Relogio::now();
        for (std::size_t i = 0; i < instrucoesDaCaixa.size(); ++i) {
            const auto antes = Relogio::now();
            if (!executa(banco, preparadas, instrucoesDaCaixa[i])) {
                qWarning().noquote() << "statement failed:" << instrucoesDaCaixa[i].texto.left(160);
                return std::nullopt;
            }
            duracoes[i].push_back(std::chrono::duration<double, std::milli>(Relogio::now() - antes).count());
        }
        QFile saida(arquivo);
        saida.open(QIODevice::WriteOnly);
        saida.write(bytesDaEtiqueta);
        saida.close();
        return std::chrono::duration<double>(Relogio::now() - inicio).count();
    }

    // Each statement's median time over the boxes, for the timeline.
    void mostraDuracoes()
    {
        for (std::size_t i = 0; i < duracoes.size(); ++i) {
            if (duracoes[i].empty())
                continue;
            std::sort(duracoes[i].begin(), duracoes[i].end());
            qInfo().noquote() << "bruta" << QString::number(duracoes[i][duracoes[i].size() / 2], 'f', 2)
                              << instrucoesDaCaixa[i].texto.simplified().left(90);
        }
    }

private:
    QSqlDatabase banco;
    QSqlQuery apaga;
    QVariantList unidades;
    std::map<QString, QSqlQuery> preparadas;
    const QString arquivo = pasta().filePath(QStringLiteral("bruta.prn"));
    std::vector<std::vector<double>> duracoes{instrucoesDaCaixa.size()}; // of each statement, per box
};

void CicloTerminal(benchmark::State &estado)
{
    QTcpServer balanca;
    balanca.listen(QHostAddress::LocalHost, 0);
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET ip_porta = %1 "
                                       "WHERE id_parametro_balanca_item = 71")
                            .arg(balanca.serverPort()));
    InteracaoRoteirizada operador;
    QStringList textosModais;
    for (int i = 0; i < 20; ++i)
        operador.passosModais << [&textosModais](QDialog &d) {
            for (const QLabel *l : d.findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    textosModais << l->text();
            return 1;
        };
    const QString arquivo = pasta().filePath(QStringLiteral("terminal.prn"));
    auto login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
    login->show();
    login->sessao.Q_DireitosUsuarioEstorno.Open();
    login->DBLookupComboBox2->setKeyValue(16);
    login->DBLookupComboBox2CloseUp();
    login->sessao.portaImpressora = arquivo;
    auto terminal = std::make_unique<TF_ImpressaoEtiquetas>(login->sessao, login.get());
    terminal->show();
    terminal->B_Producao->click();
    QTcpSocket *cliente = nullptr;
    if (!aguarda([&] { return balanca.hasPendingConnections(); }, 5000)) {
        estado.SkipWithError("the terminal did not connect to the scale");
        return;
    }
    cliente = balanca.nextPendingConnection();
    terminal->Edit2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(terminal->Edit2, QStringLiteral("1020"));
    QTest::keyClick(terminal->Edit2, Qt::Key_Return);
    terminal->CheckBox2->setChecked(true);
    Terminal &t = terminal->terminal();
    Gravacao gravacao;
    const auto rastreia = [&gravacao](bool ligado) {
        if (ligado)
            Query::defineRastreio([&gravacao](const Query::InstrucaoExecutada &i) { gravacao.anota(i); });
        else
            Query::defineRastreio({});
    };
    // One box: the time from the frame that made the label to its last byte, or none when no label came.
    const auto umaCaixa = [&]() -> std::optional<std::pair<Relogio::time_point, Relogio::time_point>> {
        // The box taken off: the scale moves at zero, then the run and the pause of the last box end.
        aguarda([&] { return !t.requisicao().v_gera_etiqueta; }, 5000);
        QFile::remove(arquivo);
        for (int i = 0; i < kQuadrosCaixaTirada; ++i) { // as a scale sends them
            cliente->write(quadro(false, 0));
            cliente->flush();
            QTest::qWait(kIntervaloQuadrosMs);
        }
        VigiaArquivo vigia(arquivo, tamanhoEtiqueta());
        // Stable frames every 100 ms, as a scale sends them; the time runs from the frame that
        // made the label, the last one written before its last byte.
        std::vector<Relogio::time_point> envios;
        for (int i = 0; i < 30 && !vigia.visto(); ++i) {
            envios.push_back(Relogio::now());
            cliente->write(quadro(true, 8200));
            cliente->flush();
            aguarda([&] { return vigia.visto(); }, kIntervaloQuadrosMs, true);
        }
        if (!vigia.visto()) {
            QFile escrito(arquivo);
            escrito.open(QIODevice::ReadOnly);
            qWarning() << "printer file:" << escrito.readAll();
            for (const Mensagem &m : operador.mensagens)
                qWarning() << "shown:" << m.texto;
            qWarning() << "dialogs:" << operador.modaisExibidos << textosModais;
            return std::nullopt;
        }
        auto inicio = envios.front();
        for (const auto envio : envios)
            if (envio <= vigia.instante())
                inicio = envio;
        return std::make_pair(inicio, vigia.instante());
    };
    // The statements the bare replay runs are recorded on a box of their own, after a first one,
    // outside the timed ones: recording takes the processor on the terminal's path only.
    std::optional<std::pair<Relogio::time_point, Relogio::time_point>> gravada;
    for (const bool gravar : {false, true}) {
        gravacao.instrucoes.clear();
        rastreia(gravar);
        gravada = umaCaixa();
        rastreia(false);
        if (!gravada) {
            estado.SkipWithError("no label in the printer file");
            return;
        }
    }
    instrucoesDaCaixa = gravacao.entre(gravada->first, gravada->second);
    {
        QFile escrito(arquivo);
        if (escrito.open(QIODevice::ReadOnly))
            bytesDaEtiqueta = escrito.readAll();
    }
    // The timeline is a diagnosis: its boxes carry the recording's cost.
    const bool linhaDoTempo = qEnvironmentVariableIsSet("SAIDA_BENCH_LINHA_DO_TEMPO");
    const int linhaDoTempoMs = qEnvironmentVariableIntValue("SAIDA_BENCH_LINHA_DO_TEMPO");
    rastreia(linhaDoTempo);
    // Each box is followed by the bare work of the recorded one, after the same idle time: the
    // two run under the machine's same conditions, which drift over a run's minutes.
    ReproducaoBruta bruta(BancoTeste::banco().conexao());
    std::vector<double> tempos;
    std::vector<double> temposBrutos;
    for (auto _ : estado) {
        gravacao.instrucoes.clear();
        const auto caixa = umaCaixa();
        if (!caixa) {
            estado.SkipWithError("no label in the printer file");
            break;
        }
        const auto [inicio, fim] = *caixa;
        tempos.push_back(std::chrono::duration<double>(fim - inicio).count());
        estado.SetIterationTime(tempos.back());
        if (linhaDoTempo && tempos.back() * 1000 >= linhaDoTempoMs) {
            const QMutexLocker travado(&gravacao.trava);
            for (const Gravacao::Anotada &a : gravacao.instrucoes)
                qInfo().noquote() << QString::number(std::chrono::duration<double, std::milli>(a.quando - inicio).count(),
                                                     'f', 2)
                                  << (a.daInterface ? "interface" : "geracao  ")
                                  << a.instrucao.texto.simplified().left(90);
            qInfo() << "ultimo byte" << std::chrono::duration<double, std::milli>(fim - inicio).count();
        }
        aguarda([&] { return !t.requisicao().v_gera_etiqueta; }, 5000);
        // The terminal's own timers go on while the server idles.
        const std::optional<double> tempoBruto = bruta.umaCaixa(std::chrono::milliseconds(kOciosoEntreCaixasMs),
                                                                [](int ms) { QTest::qWait(ms); });
        if (!tempoBruto) {
            estado.SkipWithError("a recorded statement failed when run again");
            break;
        }
        temposBrutos.push_back(*tempoBruto);
    }
    Query::defineRastreio({});
    mediana(estado, tempos);
    if (!tempos.empty() && !temposBrutos.empty()) {
        estado.counters["bruta_ms"] = medianaDe(temposBrutos) * 1000;
        estado.counters["razao"] = medianaDe(tempos) / medianaDe(temposBrutos);
    }
    estado.counters["instrucoes"] = static_cast<double>(instrucoesDaCaixa.size());
    aguarda([&] { return !t.requisicao().v_gera_etiqueta; }, 5000);
    terminal.reset();
    login.reset();
}

// The bare work of the box the terminal's run recorded, on its own.
void EtiquetaBruta(benchmark::State &estado)
{
    if (instrucoesDaCaixa.empty()) {
        estado.SkipWithError("no statements recorded: run CicloTerminal first (same filter)");
        return;
    }
    ReproducaoBruta bruta(BancoTeste::banco().conexao());
    std::vector<double> tempos;
    for (auto _ : estado) {
        const std::optional<double> tempo = bruta.umaCaixa(std::chrono::milliseconds(estado.range(0)));
        if (!tempo) {
            estado.SkipWithError("a recorded statement failed when run again");
            return;
        }
        tempos.push_back(*tempo);
        estado.SetIterationTime(tempos.back());
    }
    mediana(estado, tempos);
    if (qEnvironmentVariableIsSet("SAIDA_BENCH_LINHA_DO_TEMPO"))
        bruta.mostraDuracoes();
}

// The terminal's opening over a login on the line: the window created and shown until F1 is
// available.
void AberturaTerminal(benchmark::State &estado)
{
    InteracaoRoteirizada operador;
    auto login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
    login->show();
    login->sessao.Q_DireitosUsuarioEstorno.Open();
    login->DBLookupComboBox2->setKeyValue(16);
    login->DBLookupComboBox2CloseUp();
    login->sessao.portaImpressora = pasta().filePath(QStringLiteral("abertura.prn"));
    std::vector<double> tempos;
    for (auto _ : estado) {
        const auto inicio = Relogio::now();
        auto terminal = std::make_unique<TF_ImpressaoEtiquetas>(login->sessao, login.get());
        terminal->show();
        if (!aguarda([&] { return terminal->isVisible() && terminal->B_Producao->isEnabled(); }, 5000)) {
            estado.SkipWithError("the terminal did not open");
            break;
        }
        tempos.push_back(std::chrono::duration<double>(Relogio::now() - inicio).count());
        estado.SetIterationTime(tempos.back());
        terminal.reset();
        QCoreApplication::processEvents();
    }
    mediana(estado, tempos);
}

} // namespace

BENCHMARK(CicloTerminal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(1);
BENCHMARK(EtiquetaBruta)
    ->ArgName("ocioso_ms")
    ->Arg(kOciosoEntreCaixasMs)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(AberturaTerminal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "TERMINAL-BENCH");
    QApplication app(argc, argv);
    BancoTeste::cria();
    BancoTeste::executa(QString::fromUtf8(kPlanta).replace(QStringLiteral(":porta"), QStringLiteral("0")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BancoTeste::destroi();
    return 0;
}
