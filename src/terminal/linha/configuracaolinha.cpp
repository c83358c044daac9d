/*
 * Loads the production parameters of the line's company and brings the session, the weighing state
 * and the window into line with the chosen production line. Opening Q_Parametros runs a handler
 * that derives the movement species, and the methods that read its fields depend on abreParametros
 * having run for the current company. A line change reopens the parameters, takes the new origin
 * from the session, starts the weighing state over and then applies origin, scales and rights. A
 * process change follows a shorter path and keeps the parameters already open.
 */
#include "terminal/linha/configuracaolinha.h"

#include "host/u_norta.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/leitores/leitores.h"
#include "terminal/linha/visaolinha.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/parada/controleparada.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/preetiqueta/preetiqueta.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

namespace {

// The LEFT JOIN keeps the company's row even when norta_pec.parametros has none for it;
// habilitado_ue then reads 0. Both times of day come as zero-padded HH24:MI text, the form
// diaDeProducao needs to compare them as strings. hora_transacao is the database clock at the
// moment of opening, so it ages while the query stays open.
const char *const SQL_PARAMETROS = R"(SELECT /*PRG# 4902*/ nvl(t.Producao, '') PRODUCAO,
       nvl(t.REPROCESSAMENTO, '') REPROCESSAMENTO,
       nvl(t.RECLASSIFICACAO, '') RECLASSIFICACAO,
       t.miudos, t.desossa, t.tipo_mov_industrializado, t.atualiza_tara_embalagem,
       t.imprime_lote_abate_testeira, t.sql_carne_com_osso,
       TO_CHAR(t.hora_inicio_dia, 'HH24:MI') hora_inicio_dia,
       TO_CHAR(SYSDATE, 'HH24:MI') hora_transacao,
       t.informar_layout_reprocesso, t.impressao_automatica_producao, t.impressao_automatica_miudos,
       t.impressao_automatica_tendal, t.utiliza_estocagem_producao, t.utiliza_estocagem_miudos,
       t.tara_carretilha, t.tara_gancheira, t.desmontar_pallet_ler_etq_exp,
       nvl(po.habilitado_ue, 0) habilitado_ue,
       t.utiliza_controle_paradas, t.id_motivo_estorno,
       nvl(t.limite_tempo_estorno_etiqueta, 5) limite_tempo_estorno_etiqueta,
       t.utiliza_coleta_amostra_lote, t.quantidade_segunda_via, t.confirmar_produto_saida_prod
  FROM norta_pcp.parametros t
  LEFT JOIN norta_pec.parametros po ON po.codigo_empresa = t.codigo_empresa
 WHERE t.codigo_empresa = :codigo_empresa)";

// The inner join gives no row for a company without an entry in parametro_numero_etiqueta.
const char *const SQL_PARAMETRO_NUMERO_ETIQUETA = R"(SELECT /*PRG# 4902*/ p.*, e.sif, p.imprime_empresa
  FROM norta_pcp.parametro_numero_etiqueta p
  JOIN norta_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
 WHERE p.codigo_empresa = :codigo_empresa)";

// Tells the two origins, D and E, for which reiniciaComoNaAbertura leaves the confirm button as it
// is.
bool ehDesossaOuEmbutidos(const QString &tipo)
{
    return tipo == QLatin1String("D") || tipo == QLatin1String("E");
}

} // namespace

// Only the statements are prepared here; nothing opens before a company is known. The handler
// captures this object, so it must not be moved or destroyed while Q_Parametros can still be
// opened.
ConfiguracaoLinha::ConfiguracaoLinha(Terminal &terminal, VisaoLinha &visao) : t(terminal), visao(visao)
{
    Q_Parametros.setSQL(QString::fromUtf8(SQL_PARAMETROS));
    Q_Parametros.AfterOpen = [this](Query &) { Q_ParametrosAfterOpen(); };
    Q_ParametroNumeroEtiqueta.setSQL(QString::fromUtf8(SQL_PARAMETRO_NUMERO_ETIQUETA));
}

// Closing before binding makes the query run again, which refreshes the time of day as well as the
// company's settings.
void ConfiguracaoLinha::abreParametros(double codigoEmpresa)
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa);
    Q_Parametros.Open();
}

// Turns the movement types of the parameters into species codes. The production type is mandatory
// and its absence stops the operation with a message; the other two may be empty.
void ConfiguracaoLinha::Q_ParametrosAfterOpen()
{
    const QString movimento = Q_Parametros.FieldByName(QStringLiteral("PRODUCAO")).AsString();
    if (movimento.isEmpty()) {
        MessageDlg(QCoreApplication::translate(
                       "ConfiguracaoLinha",
                       "É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!"),
                   TipoMensagem::mtError, mbOK);
        Abort();
    }
    // An empty type gives an empty species without a lookup in TIPO_MOVIMENTACAO.
    auto especie = [](const QString &tipo) {
        return tipo.isEmpty()
            ? QString()
            : BuscaValorCampo(QStringLiteral("NORTA_MAT.TIPO_MOVIMENTACAO"), QStringLiteral("CODIGO_ESPECIE"),
                              QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"), tipo)
                  .toString();
    };
    // All three are assigned on each opening, so no species of the previous company survives a
    // line change.
    EstadoLinha &linha = t.dadosLinha;
    linha.v_especieMovimento = especie(movimento);
    linha.v_especieReprocessamento = especie(Q_Parametros.FieldByName(QStringLiteral("REPROCESSAMENTO")).AsString());
    linha.v_especieReclassificacao = especie(Q_Parametros.FieldByName(QStringLiteral("RECLASSIFICACAO")).AsString());
}

// Looks the session's origin up in a fixed table and applies the row that matches. An origin
// outside the table changes nothing here, neither the name shown nor Origem. Q_Parametros must be
// open, because the movement type is read from it.
void ConfiguracaoLinha::ajustaOrigem(bool aoTrocarLinha)
{
    struct OrigemDaLinha {
        const char *tipo;
        const char *nome;
        const char *origem;
    };
    static const OrigemDaLinha origens[] = {{"D", QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "Desossa"), "P"},
                                            {"E", QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "Embutidos"), "E"},
                                            {"M", QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "Miúdos"), "M"},
                                            {"I", QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "Industrializados"), "I"},
                                            {"T", QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "Tendal"), "T"}};
    const QString tipo = t.sessao.v_origem;
    for (const OrigemDaLinha &o : origens) {
        if (tipo != QLatin1String(o.tipo))
            continue;
        visao.mostraOrigem(o.nome);
        t.dadosLinha.Origem = QString::fromLatin1(o.origem);
        if (!aoTrocarLinha)
            visao.defineLegendaProducao(QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "<F1> Pr&odução"));
        else if (tipo == QLatin1String("E"))
            visao.defineLegendaProducao(QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "F1-Embutidos"));
        visao.habilitaReimpressoes();
        ajustaEstornos();
        t.dadosLinha.tipo_movimento = Q_Parametros.FieldByName(QStringLiteral("PRODUCAO")).AsFloat();
    }
}

// Permission T enables reversing any label as well as the last one, U only the last one, and any
// other value neither.
void ConfiguracaoLinha::ajustaEstornos()
{
    const QString permissao = t.sessao.permissaoEstorno();
    visao.habilitaEstornos(permissao == QLatin1String("T"),
                           permissao == QLatin1String("T") || permissao == QLatin1String("U"));
}

// Locks the option before asking, so a user without a FUNCIONARIO row keeps it locked. The name is
// compared without regard to case.
void ConfiguracaoLinha::ajustaPesoPadraoPermitido()
{
    visao.travaPesoPadrao();
    Query q;
    q.SQL << "SELECT /*PRG# 4902*/ UTILIZA_PESO_PADRAO FROM NORTA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = "
             "UPPER(:USERNAME)";
    q.ParamByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
    q.Open();
    if (!q.IsEmpty())
        visao.exibePesoPadrao(q.FieldByName(QStringLiteral("UTILIZA_PESO_PADRAO")).AsFloat() == 1);
}

// An empty factory code is accepted unless the company's label parameters have IMPRIME_EMPRESA
// equal to 1. The code and the company both come from the session's current line, so the line must
// already have changed when this runs.
void ConfiguracaoLinha::verificaCodigoFabrica()
{
    t.dadosLinha.vEmpresaEtiqueta = t.sessao.linha(QStringLiteral("CODIGO_FABRICA")).AsString();
    Q_ParametroNumeroEtiqueta.Close();
    Q_ParametroNumeroEtiqueta.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(t.sessao.empresaDaLinha());
    Q_ParametroNumeroEtiqueta.Open();
    if (t.dadosLinha.vEmpresaEtiqueta.isEmpty()
        && Q_ParametroNumeroEtiqueta.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsFloat() == 1) {
        MessageDlg(
            QCoreApplication::translate(
                "ConfiguracaoLinha", "É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!"),
            TipoMensagem::mtError, mbOK);
        Abort();
    }
}

// Takes the date from the server, not from the station's clock. It does not touch pesagemAtiva,
// which reiniciaComoNaAbertura switches off itself.
void ConfiguracaoLinha::reiniciaModoOperacao()
{
    visao.reiniciaEntrada(DataHoraServidor().date(), UsuarioBanco());
    t.modo.reinicia();
    t.dadosPesagem.ler_peso = false;
    t.dadosPesagem.numero_caixa.clear();
}

void ConfiguracaoLinha::marcaPesagemAutomaticaDaOrigem()
{
    if (t.balanca().parametroPeriferico.protocoloBalancaPrix) {
        visao.marcaPesagemAutomatica(false);
        return;
    }
    const QString tipo = t.sessao.v_origem;
    const char *coluna = tipo == QLatin1String("T")                  ? "IMPRESSAO_AUTOMATICA_TENDAL"
        : (tipo == QLatin1String("M") || tipo == QLatin1String("I")) ? "IMPRESSAO_AUTOMATICA_MIUDOS"
                                                                     : "IMPRESSAO_AUTOMATICA_PRODUCAO";
    visao.marcaPesagemAutomatica(Q_Parametros.FieldByName(QString::fromLatin1(coluna)).AsFloat() == 1);
}

void ConfiguracaoLinha::AjustaProcessoLinha()
{
    visao.ajustaPaineisDaLinha(t.sessao.possuiEtapas(),
                               t.sessao.linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).AsInteger() == 1);
}

// The production day: before the day's start hour (server time) it is still the previous day.
QDate ConfiguracaoLinha::diaDeProducao(const QDate &servidor, const QString &horaTransacao,
                                       const QString &horaInicioDia)
{
    // Zero-padded texts sort in time order, so a string comparison is enough. With a start of
    // 05:00, 03:20 on the 10th belongs to the 9th, while 05:00 itself already belongs to the 10th.
    // An empty start hour keeps the server's date.
    if (!horaInicioDia.isEmpty() && horaTransacao < horaInicioDia)
        return servidor.addDays(-1);
    return servidor;
}

QDate ConfiguracaoLinha::diaProducao()
{
    // Reopened on purpose: HORA_TRANSACAO is fixed when the query opens, and an old value could
    // fall on the wrong side of the start hour. The species are derived again as a side effect,
    // and a missing production type stops this call too.
    abreParametros(t.sessao.empresaDaLinha());
    return diaDeProducao(DataHoraServidor().date(),
                         Q_Parametros.FieldByName(QStringLiteral("HORA_TRANSACAO")).AsString(),
                         Q_Parametros.FieldByName(QStringLiteral("HORA_INICIO_DIA")).AsString());
}

void ConfiguracaoLinha::DBLookupComboBox2Enter()
{
    visao.limpaProduto();
}

void ConfiguracaoLinha::cmbProcessoDetalheEnter()
{
    visao.limpaProduto();
}

// After a line or process change the terminal starts over as at its opening.
void ConfiguracaoLinha::reiniciaComoNaAbertura()
{
    t.produto.idioma = 0;
    t.dadosPesagem.replicar = t.dadosPesagem.contador_botao = 0;
    visao.limpaLote();
    visao.limpaProduto();
    visao.habilitaSaldoProducao(false);
    reiniciaModoOperacao();
    // A line that does not ask for the piece count gets a count of 1.
    if (t.sessao.linha(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 0)
        visao.definePecas(1);
    t.dadosPesagem.pesagemAtiva = t.dadosPesagem.verifica_tara = false;
    // Both callers assign v_origem before coming here; with the old value this test would judge
    // the line just left.
    if (!ehDesossaOuEmbutidos(t.sessao.v_origem)) // the new line's
        visao.desligaConfirmacao();
}

// A line change leaves the standard weight: unchecking runs the check box's own handler.
void ConfiguracaoLinha::saiDoPesoPadrao()
{
    if (!visao.pesoPadraoMarcado())
        return;
    visao.desligaPesoPadrao();
    t.tara().ndtPesoPadraoExit();
    visao.zeraPesos();
    // Unchecked before the handler is called, so that the handler takes its unchecked path.
    visao.desmarcaPesoPadrao();
    t.tara().CheckBox5Click();
    // The handler of an unchecked box switches the scale on; after a line change it stays off
    // until production starts again.
    visao.desligaPesoPadrao();
}

// Another company has other scales: the connections are closed and the station's are read again.
void ConfiguracaoLinha::ajustaBalancasDaEmpresa()
{
    // For the same company the open connections stay as they are and production is simply enabled.
    if (t.sessao.empresaDaLinha() == t.balanca().empresaDasBalancas()) {
        visao.habilitaProducao(true);
        return;
    }
    t.balanca().fechaConexoes();
    t.leitores().fechaLeitor();
    t.balanca().carregaBalancas();
}

// The order of the steps matters. The parameters are reopened first because the automatic weighing
// and the origin read them, and v_origem is replaced before the restart, which tests it. The
// factory code is checked only after the scales and the standard weight have been settled.
void ConfiguracaoLinha::DBLookupComboBox2CloseUp()
{
    if (visao.pararVisivel())
        t.parada().AlteraLinhaControleParada();
    abreParametros(t.sessao.empresaDaLinha());
    t.ordem().esvaziaListaSeOutraLinha();
    t.sessao.v_origem = t.sessao.linha(QStringLiteral("TIPO_PROCESSO")).AsString();
    // Under protocoloBalancaPrix the method would clear the mark; skipping the call leaves the
    // mark as it is.
    if (!t.balanca().parametroPeriferico.protocoloBalancaPrix)
        marcaPesagemAutomaticaDaOrigem();
    reiniciaComoNaAbertura();
    saiDoPesoPadrao();
    ajustaOrigem(true);
    // ajustaOrigem sets this only for an origin in its table; here it follows the new parameters
    // whatever the origin.
    t.dadosLinha.tipo_movimento = Q_Parametros.FieldByName(QStringLiteral("PRODUCAO")).AsFloat();
    // Cleared a second time because saiDoPesoPadrao may have run the check box handler, which
    // switches the scale on.
    t.dadosPesagem.pesagemAtiva = false;
    ajustaBalancasDaEmpresa();
    ajustaPesoPadraoPermitido();
    verificaCodigoFabrica();
    ajustaEstornos();
    t.lotesAbate().ConfiguraPainelLoteAbate();
    visao.travaLeituraEtiquetaOP();
    if (t.sessao.possuiEtapas())
        t.progresso().atualizaGradeProdutos();
    visao.ocultaCarregarGRF();
    t.preEtiqueta().HabilitaLeituraPreEtiqueta();
}

// Shorter than a line change: the parameters are not reopened, and the scales, the standard weight
// and the factory code are left alone, so production is enabled directly. The order list is
// emptied without asking whether the line is another one.
void ConfiguracaoLinha::cmbProcessoDetalheCloseUp()
{
    t.ordem().esvaziaListaOrdens();
    t.sessao.v_origem = t.sessao.linha(QStringLiteral("TIPO_PROCESSO")).AsString();
    if (!t.balanca().parametroPeriferico.protocoloBalancaPrix)
        marcaPesagemAutomaticaDaOrigem();
    reiniciaComoNaAbertura();
    visao.habilitaProducao(true);
    // With the product details closed, the lot search goes by operation instead of by order item
    // until they are opened again.
    t.entradaProduto().Q_DetalhesProduto.Close();
    visao.travaLeituraEtiquetaOP();
    if (t.sessao.possuiEtapas())
        t.progresso().atualizaGradeProdutos();
}
