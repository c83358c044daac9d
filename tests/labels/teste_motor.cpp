// The generation thread as the terminal starts it: box numbers from the sequence, labels printed
// in order, the terminal's status bar, progress bar, grids and confirmation panel refreshed from
// the user-interface thread, stopping on request, abandoning on a silent abort, the printing lock
// between port runs, and the worker's statements on a server session of its own.
#include "labels/tgeraetiquetatesteira.h"
#include "platform/db/query.h"
#include "suporte/consulta.h"
#include "suportemotor.h"

#include <QEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>

using namespace motor;

namespace {

class ContaExibicoes : public QObject {
public:
    int exibicoes = 0;
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            ++exibicoes;
        return false;
    }
};

// The controls a terminal hands over with a request, and what the run did to them.
struct ControlesTerminal {
    QStatusBar status;
    QProgressBar progresso;
    QWidget painel;
    ContaExibicoes painelExibido;
    QStringList textosStatus;
    QList<int> posicoes;

    ControlesTerminal()
    {
        QObject::connect(&status, &QStatusBar::messageChanged, [this](const QString &texto) {
            if (!texto.isEmpty())
                textosStatus << texto;
        });
        QObject::connect(&progresso, &QProgressBar::valueChanged, [this](int valor) { posicoes << valor; });
        painel.installEventFilter(&painelExibido);
    }
    void liga(TEtiqueta &e)
    {
        e.BarraStatus = &status;
        e.BarraProgressao = &progresso;
        e.pnlConfirmaPesagem = &painel;
    }
};

// A terminal's dataset: counts its openings.
struct ConsultaContada {
    Query consulta;
    int aberturas = 0;
    explicit ConsultaContada(const QString &sql)
    {
        consulta.setSQL(sql);
        consulta.AfterOpen = [this](Query &) { ++aberturas; };
    }
};

QString caixa(const char *numero)
{
    return QStringLiteral("^XA^FDCX %1^FS^XZ").arg(QLatin1String(numero));
}

class MotorEtiqueta : public ::testing::Test {
protected:
    static void SetUpTestSuite() { semeiaBanco(); }
    void SetUp() override
    {
        preparaSessao();
        BancoTeste::executa(QStringLiteral("select setval('norta_pcp.sq_numero_caixa', 500)"));
    }
    static double ultimoSequencial()
    {
        return conta(QStringLiteral("select last_value from norta_pcp.sq_numero_caixa"));
    }
    TEtiqueta pedido(int etiquetas = 1) const
    {
        TEtiqueta e = pedidoImpressao(porta.arquivo());
        e.qtdEtiquetas = etiquetas;
        return e;
    }
    static void executa(const TEtiqueta &e) { ASSERT_TRUE(esperaFim(TGeraEtiquetaTesteira::CriarEtq(e))); }

    PortaGravada porta;
    OperadorGravado operador;
};

TEST_F(MotorEtiqueta, TresEtiquetasNumeradasDaSequenciaEmOrdem)
{
    ControlesTerminal controles;
    ConsultaContada resumo(QStringLiteral("select 1 X from dual"));
    ConsultaContada rastreabilidade(QStringLiteral("select 1 X from dual"));
    TEtiqueta e = pedido(3);
    controles.liga(e);
    e.Q_Resumo = &resumo.consulta;
    e.Q_Rastreabilidade = &rastreabilidade.consulta;

    executa(e);

    EXPECT_EQ(PortaGravada::textos(), (QStringList{caixa("00000501007"), caixa("00000502007"), caixa("00000503007")}))
        << mostra(PortaGravada::textos());
    EXPECT_EQ(PortaGravada::enviados().first().porta, porta.arquivo());
    EXPECT_EQ(
        controles.textosStatus,
        (QStringList{QStringLiteral("Etiquetas : 1 de 3"), QStringLiteral("Etiquetas Impressas: 1 de 3"),
                     QStringLiteral("Etiquetas Impressas: 2 de 3"), QStringLiteral("Etiquetas Impressas: 3 de 3")}));
    EXPECT_EQ(controles.progresso.maximum(), 3);
    EXPECT_EQ(controles.posicoes, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(controles.painelExibido.exibicoes, 3);
    EXPECT_FALSE(controles.painel.isVisible());
    EXPECT_EQ(resumo.aberturas, 3);
    EXPECT_EQ(rastreabilidade.aberturas, 3);
    EXPECT_TRUE(operador.vistas.isEmpty());
}

TEST_F(MotorEtiqueta, NumeroInformadoFicaSoNaPrimeiraEtiqueta)
{
    TEtiqueta e = pedido(3);
    e.numeroCaixa = QStringLiteral("CAIXA-7");
    executa(e);
    EXPECT_EQ(PortaGravada::textos(), (QStringList{caixa("CAIXA-7"), caixa("00000501007"), caixa("00000502007")}))
        << mostra(PortaGravada::textos());
}

class CaixaIsenta : public MotorEtiqueta, public ::testing::WithParamInterface<const char *> { };

TEST_P(CaixaIsenta, FicaEmTodasAsEtiquetasSemGastarASequencia)
{
    TEtiqueta e = pedido(2);
    e.numeroCaixa = QString::fromLatin1(GetParam());
    executa(e);
    EXPECT_EQ(PortaGravada::textos(), (QStringList{caixa(GetParam()), caixa(GetParam())}))
        << mostra(PortaGravada::textos());
    EXPECT_EQ(ultimoSequencial(), 500);
}

INSTANTIATE_TEST_SUITE_P(Grafias, CaixaIsenta, ::testing::Values("ISENTO", "isento", "IsEnTo"));

struct CasoLinha {
    double linha;
    const char *numero;
};

class NumeroDaLinha : public MotorEtiqueta, public ::testing::WithParamInterface<CasoLinha> { };

// The factory code is read again from the line; a company without label-number parameters
// numbers boxes without it.
TEST_P(NumeroDaLinha, CodigoDeFabricaEParametrosDaEmpresaDaLinha)
{
    TEtiqueta e = pedido();
    e.idLinhaProducao = GetParam().linha;
    e.codigoFabricaCodBar = QStringLiteral("99");
    executa(e);
    EXPECT_EQ(PortaGravada::textos(), QStringList{caixa(GetParam().numero)}) << mostra(PortaGravada::textos());
    EXPECT_EQ(ultimoSequencial(), 501);
}

INSTANTIATE_TEST_SUITE_P(Linhas, NumeroDaLinha,
                         ::testing::Values(CasoLinha{kLinha, "00000501007"}, CasoLinha{812, "00000501"}));

// A factory code that is not a number gives no box number: no unit is recorded or labelled
// without one, and the operator hears why.
TEST_F(MotorEtiqueta, CaixaSemNumeroParaAGeracao)
{
    ControlesTerminal controles;
    TEtiqueta e = pedido(2);
    e.idLinhaProducao = 811;
    controles.liga(e);
    executa(e);
    EXPECT_TRUE(PortaGravada::textos().isEmpty()) << mostra(PortaGravada::textos());
    ASSERT_EQ(operador.vistas.size(), 1);
    EXPECT_EQ(
        operador.vistas[0].texto,
        QStringLiteral("Não foi possível gerar o número da caixa!\nVerifique a sequência de números de caixa, os "
                       "parâmetros de número de etiqueta da empresa e o código de fábrica da linha de produção."));
    EXPECT_EQ(operador.vistas[0].fonte, 20);
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(controles.textosStatus, QStringList{QStringLiteral("Etiquetas : 1 de 2")})
        << mostra(controles.textosStatus);
}

struct CasoBanco {
    const char *nome;
    bool imprime;
};

class BancoDaGeracao : public MotorEtiqueta, public ::testing::WithParamInterface<CasoBanco> { };

// The run's statements go to the database its request names (blank: the terminal's); one that
// does not exist ends the run before its first label, and the operator is told why.
TEST_P(BancoDaGeracao, NomeDoBancoDoPedido)
{
    ControlesTerminal controles;
    TEtiqueta e = pedido();
    e.dataBaseName = QString::fromLatin1(GetParam().nome);
    controles.liga(e);
    executa(e);
    EXPECT_EQ(PortaGravada::textos().size(), GetParam().imprime ? 1 : 0);
    EXPECT_EQ(controles.textosStatus.size(), GetParam().imprime ? 2 : 0);
    if (GetParam().imprime) {
        EXPECT_TRUE(operador.vistas.isEmpty());
    } else {
        ASSERT_EQ(operador.vistas.size(), 1);
        EXPECT_TRUE(operador.vistas[0].texto.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira!")));
        EXPECT_TRUE(operador.vistas[0].texto.contains(QStringLiteral("OUTRO_BANCO")));
    }
}

INSTANTIATE_TEST_SUITE_P(Nomes, BancoDaGeracao,
                         ::testing::Values(CasoBanco{"", true}, CasoBanco{" DATA_BASE ", true},
                                           CasoBanco{"OUTRO_BANCO", false}));

// A control closed with its dialog while the run goes on is left alone from then on.
TEST_F(MotorEtiqueta, ControleDestruidoDuranteAGeracaoNaoEhTocado)
{
    auto *status = new QStatusBar;
    auto *progresso = new QProgressBar;
    QStringList textosStatus;
    QObject::connect(status, &QStatusBar::messageChanged, [&](const QString &texto) {
        if (texto.isEmpty())
            return;
        textosStatus << texto;
        if (texto == QLatin1String("Etiquetas Impressas: 1 de 2")) {
            status->deleteLater();
            progresso->deleteLater();
        }
    });
    TEtiqueta e = pedido(2);
    e.BarraStatus = status;
    e.BarraProgressao = progresso;
    executa(e);
    EXPECT_EQ(PortaGravada::textos().size(), 2);
    EXPECT_EQ(textosStatus,
              (QStringList{QStringLiteral("Etiquetas : 1 de 2"), QStringLiteral("Etiquetas Impressas: 1 de 2")}))
        << mostra(textosStatus);
}

TEST_F(MotorEtiqueta, QuantidadeZeroFazUmaEtiqueta)
{
    ControlesTerminal controles;
    TEtiqueta e = pedido(0);
    controles.liga(e);
    executa(e);
    EXPECT_EQ(PortaGravada::textos(), QStringList{caixa("00000501007")}) << mostra(PortaGravada::textos());
    EXPECT_EQ(controles.textosStatus,
              (QStringList{QStringLiteral("Etiquetas : 1 de 1"), QStringLiteral("Etiquetas Impressas: 1 de 1")}))
        << mostra(controles.textosStatus);
    EXPECT_EQ(controles.progresso.maximum(), 1);
}

TEST_F(MotorEtiqueta, PedidoSemControlesNemConsultasImprime)
{
    executa(pedido());
    EXPECT_EQ(PortaGravada::textos(), QStringList{caixa("00000501007")}) << mostra(PortaGravada::textos());
    EXPECT_TRUE(operador.vistas.isEmpty());
}

TEST_F(MotorEtiqueta, InterrupcaoNaSegundaDeCincoTerminaASegundaEPara)
{
    ControlesTerminal controles;
    TEtiqueta e = pedido(5);
    controles.liga(e);
    QPointer<TGeraEtiquetaTesteira> geracao;
    bool andamentoVisto = false;
    QObject::connect(&controles.status, &QStatusBar::messageChanged, [&](const QString &texto) {
        if (texto == QLatin1String("Etiquetas Impressas: 2 de 5") && geracao) {
            andamentoVisto = !geracao->processoTerminado();
            geracao->Terminate();
        }
    });
    geracao = TGeraEtiquetaTesteira::CriarEtq(e);
    // Read on the worker as it emits `finished`, before the object frees itself. The call captures
    // nothing: Qt frees its call object on this thread, ordered by locks the thread checker cannot
    // see, so the worker must read nothing inside it.
    static std::atomic<TGeraEtiquetaTesteira *> observada;
    static std::atomic<bool> terminadoAoFim;
    observada = geracao.data();
    terminadoAoFim = false;
    QObject::connect(geracao.data(), &QThread::finished,
                     [] { terminadoAoFim = observada.load()->processoTerminado(); });

    ASSERT_TRUE(esperaFim(geracao));

    EXPECT_TRUE(andamentoVisto);
    EXPECT_TRUE(terminadoAoFim);
    EXPECT_EQ(PortaGravada::textos(), (QStringList{caixa("00000501007"), caixa("00000502007")}))
        << mostra(PortaGravada::textos());
    EXPECT_EQ(controles.textosStatus.last(), QStringLiteral("Etiquetas Impressas: 2 de 5"));
    EXPECT_EQ(controles.painelExibido.exibicoes, 2); // the label under way was finished
}

// A layout that does not exist abandons the run after telling the operator: no refresh of that
// label, no further label.
TEST_F(MotorEtiqueta, AbandonoPulaAAtualizacaoDaEtiqueta)
{
    ControlesTerminal controles;
    ConsultaContada resumo(QStringLiteral("select 1 X from dual"));
    TEtiqueta e = pedido(2);
    e.idLayoutImpressao = 8999;
    controles.liga(e);
    e.Q_Resumo = &resumo.consulta;

    executa(e);

    ASSERT_EQ(operador.vistas.size(), 1);
    EXPECT_EQ(operador.vistas[0].texto, QStringLiteral("Verifique a existência do Layout Informado(8999)!"));
    EXPECT_EQ(operador.vistas[0].fonte, 20);
    EXPECT_EQ(controles.textosStatus, QStringList{QStringLiteral("Etiquetas : 1 de 2")})
        << mostra(controles.textosStatus);
    EXPECT_EQ(controles.posicoes, QList<int>{0});
    EXPECT_EQ(controles.painelExibido.exibicoes, 0);
    EXPECT_EQ(resumo.aberturas, 0);
    EXPECT_EQ(ultimoSequencial(), 501); // the first label's number was drawn, the second never
}

struct CasoLayouts {
    double principal;
    double secundario;
    QStringList textos;
    int mensagens;
};

class LayoutsDaEtiqueta : public MotorEtiqueta, public ::testing::WithParamInterface<CasoLayouts> { };

TEST_P(LayoutsDaEtiqueta, SecundarioSoDepoisDoPrincipalImpresso)
{
    const CasoLayouts caso = GetParam();
    ControlesTerminal controles;
    TEtiqueta e = pedido();
    e.numeroCaixa = QStringLiteral("B1");
    e.idLayoutImpressao = caso.principal;
    e.idLayoutImpressaoSecundaria = caso.secundario;
    controles.liga(e);
    executa(e);
    EXPECT_EQ(PortaGravada::textos(), caso.textos) << mostra(PortaGravada::textos());
    EXPECT_EQ(operador.vistas.size(), caso.mensagens);
    // The panel confirms a printed label only.
    EXPECT_EQ(controles.painelExibido.exibicoes, caso.textos.isEmpty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, LayoutsDaEtiqueta,
                         ::testing::Values(CasoLayouts{kLayoutCaixa, 0, {caixa("B1")}, 0},
                                           CasoLayouts{kLayoutCaixa,
                                                       kLayoutSecundario,
                                                       {caixa("B1"), QStringLiteral("^XA^FDSEC B1^FS^XZ")},
                                                       0},
                                           CasoLayouts{kLayoutBindDesconhecido, kLayoutSecundario, {}, 1},
                                           CasoLayouts{kLayoutRegistro,
                                                       kLayoutSecundario,
                                                       {QStringLiteral("^XA^FDSEC B1^FS^XZ")},
                                                       0}));

TEST_F(MotorEtiqueta, PalletQueNaoReabreAvisaEAGeracaoSegue)
{
    ControlesTerminal controles;
    Query pallet;
    pallet.setSQL(QStringLiteral("select * from norta.nao_existe"));
    TEtiqueta e = pedido();
    controles.liga(e);
    e.Q_BuscaPallet = &pallet;
    executa(e);
    ASSERT_EQ(operador.vistas.size(), 1);
    EXPECT_EQ(operador.vistas[0].texto, QStringLiteral("Problemas com a impressão da Etiqueta Pallet!"));
    EXPECT_EQ(operador.vistas[0].fonte, 20);
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(controles.painelExibido.exibicoes, 1);
}

TEST_F(MotorEtiqueta, SaldoVoltaAoProdutoEmQueEstava)
{
    ConsultaContada saldo(QStringLiteral("select 'A' CODIGO_PRODUTO from dual union all select 'B' from dual "
                                         "union all select 'C' from dual order by 1"));
    saldo.consulta.Open();
    ASSERT_TRUE(saldo.consulta.Locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("B")));
    TEtiqueta e = pedido();
    e.Q_SaldoProducao = &saldo.consulta;
    executa(e);
    EXPECT_EQ(saldo.aberturas, 2);
    ASSERT_TRUE(saldo.consulta.Active());
    EXPECT_EQ(saldo.consulta.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(), QStringLiteral("B"));

    // Without rows after reopening, the balance is closed.
    ConsultaContada vazio(QStringLiteral("select 'A' CODIGO_PRODUTO from dual where 1 = 0"));
    e.Q_SaldoProducao = &vazio.consulta;
    executa(e);
    EXPECT_EQ(vazio.aberturas, 1);
    EXPECT_FALSE(vazio.consulta.Active());
}

// Proved on the server: the layout's statement runs in a session other than the terminal's, and
// that session works for the terminal's company.
TEST_F(MotorEtiqueta, InstrucoesDaGeracaoNaoUsamAConexaoDoTerminal)
{
    const double sessaoTerminal = conta(QStringLiteral("select pg_backend_pid() from dual"));
    TEtiqueta e = pedido();
    e.idLayoutImpressao = kLayoutSessao;
    executa(e);
    ASSERT_EQ(PortaGravada::textos().size(), 1);
    const QStringList partes = PortaGravada::textos()
                                   .first()
                                   .remove(QStringLiteral("^XA^FD"))
                                   .remove(QStringLiteral("^FS^XZ"))
                                   .split(QLatin1Char('|'));
    ASSERT_EQ(partes.size(), 2);
    EXPECT_NE(partes[0].toDouble(), sessaoTerminal);
    EXPECT_GT(partes[0].toDouble(), 0);
    EXPECT_EQ(partes[1], QStringLiteral("801"));
    EXPECT_EQ(conta(QStringLiteral("select pg_backend_pid() from dual")), sessaoTerminal);
}

// A spool run takes no printing lock: started while a port run holds it, it runs to its end
// before the port run prints its next label.
TEST_F(MotorEtiqueta, PedidoDeSpoolCorreDuranteUmDePorta)
{
    Query pallet;
    pallet.setSQL(QStringLiteral("select 1 X from dual"));
    bool iniciada = false;
    bool spoolTerminou = false;
    pallet.AfterOpen = [&](Query &) {
        if (std::exchange(iniciada, true))
            return;
        TEtiqueta spool = pedido();
        spool.usaSpoolImpressora = true;
        spool.idLayoutImpressao = kLayoutSecundario;
        spool.numeroCaixa = QStringLiteral("B");
        spoolTerminou = esperaFim(TGeraEtiquetaTesteira::CriarEtq(spool));
    };
    TEtiqueta porta1 = pedido(2);
    porta1.numeroCaixa = QStringLiteral("A");
    porta1.Q_BuscaPallet = &pallet;
    executa(porta1);
    EXPECT_TRUE(spoolTerminou);
    EXPECT_EQ(PortaGravada::textos(),
              (QStringList{caixa("A"), QStringLiteral("^XA^FDSEC B^FS^XZ"), caixa("00000501007")}))
        << mostra(PortaGravada::textos());
}

// The terminal's pallet step, run inside a port run's refresh, starts another port run (the
// pallet label): the user-interface thread does not wait for the lock, and the second run starts
// once the first one has ended.
TEST_F(MotorEtiqueta, DuasGeracoesDePortaNuncaSeSobrepoem)
{
    Query pallet;
    pallet.setSQL(QStringLiteral("select 1 X from dual"));
    QPointer<TGeraEtiquetaTesteira> segunda;
    pallet.AfterOpen = [&](Query &) {
        if (segunda.isNull() && PortaGravada::textos().size() == 1) {
            TEtiqueta etiquetaPallet = pedido();
            etiquetaPallet.idLayoutImpressao = kLayoutSecundario;
            etiquetaPallet.numeroCaixa = QStringLiteral("P");
            segunda = TGeraEtiquetaTesteira::CriarEtq(etiquetaPallet);
        }
    };
    TEtiqueta primeira = pedido(2);
    primeira.numeroCaixa = QStringLiteral("A");
    primeira.Q_BuscaPallet = &pallet;
    const QPointer<TGeraEtiquetaTesteira> geracao = TGeraEtiquetaTesteira::CriarEtq(primeira);
    ASSERT_TRUE(esperaFim(geracao));
    ASSERT_TRUE(esperaFim(segunda));
    EXPECT_EQ(PortaGravada::textos(),
              (QStringList{caixa("A"), caixa("00000501007"), QStringLiteral("^XA^FDSEC P^FS^XZ")}))
        << mostra(PortaGravada::textos());
}

} // namespace
