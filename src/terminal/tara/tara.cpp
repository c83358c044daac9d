/*
 * Keeps the tare of the box current and derives from it the weights of standard-weight mode.
 * Atualiza_Tara reads packaging and classification, has CalculoTara add them up, stores the parts
 * in `estado` and shows them through `visao`. The container comes in by way of
 * CalculaTaraRecipiente, which stores its total in `estado` and then calls Atualiza_Tara. For a
 * new product, ConfiguraRecipienteIndustrial has to come before RecuperaUltimoRecipiente, which
 * depends on the panel and the list it prepares.
 */
#include "terminal/tara/tara.h"

#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/log.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/calculotara.h"
#include "terminal/tara/consultastara.h"
#include "terminal/tara/visaotara.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

namespace {

double numero(Query &consulta, const QString &coluna)
{
    return consulta.FieldByName(coluna).AsFloat();
}

// Qt reports the main Enter key and the keypad's as two different keys.
bool ehEnter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

// The statements are set once; later calls only change parameters and reopen. The AfterOpen hook
// makes each opening of Q_Tara refresh the packaging captions, so no caller has to.
Tara::Tara(Terminal &terminal, VisaoTara &visao) : t(terminal), visao(visao)
{
    Q_Tara.setSQL(ConsultasTara::tara());
    Q_Tara.AfterOpen = [this](Query &) { Q_TaraAfterOpen(); };
    Q_RecipienteIndustrial.setSQL(ConsultasTara::recipientesIndustriais());
}

// The tare is brought up to date before the mode is looked at, because the standard weight
// proposed on entering adds `estado.p_tara` to the net weight.
void Tara::CheckBox5Click()
{
    Atualiza_Tara();
    if (visao.pesoPadraoMarcado()) {
        visao.entraPesoPadrao();
        AtualizaPesoPadrao();
        // The weighing flag is cleared only where no weight file is used; with a file it stays as
        // it was.
        if (!t.sessao.pesoDeArquivo())
            t.dadosPesagem.pesagemAtiva = false;
        visao.focaPesoPadrao();
        return;
    }
    visao.saiPesoPadrao(!t.balanca().parametroPeriferico.protocoloBalancaPrix);
    t.pesagem().retomaPesagem();
    t.linha().marcaPesagemAutomaticaDaOrigem();
}

// The tare of the box for the product entered, its order item and its pieces. A negative total
// refuses the action in progress and leaves the captions as they were.
void Tara::Atualiza_Tara()
{
    EstadoTara &e = estado;
    // Cleared first so that without a product open the captions show zeros, not the last product's
    // tare. vTaraTotalRecipiente is left alone because it is an input here, set by
    // CalculaTaraRecipiente.
    e.p_pesoCarretilha = e.p_pesoGancheira = e.peso_embalagem_externa = e.tara_embalagem = 0;
    e.taraAgregada = e.peso_embalagem_agregado = e.p_tara = 0;
    // Closed even when no product is open, so no row of the previous product stays readable.
    Q_Tara.Close();
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    if (detalhes.Active()) {
        abreTara();
        CalculoTara::Embalagem embalagem;
        embalagem.plastica = numero(Q_Tara, QStringLiteral("UTILIZA_EMBALAGEM_PLASTICA")) == 1;
        embalagem.pesoPlastica = numero(Q_Tara, QStringLiteral("PESO_EMBALAGEM_PLASTICA"));
        embalagem.pesoEmbalagem = numero(Q_Tara, QStringLiteral("PESO_EMBALAGEM"));
        embalagem.taraEmbalagem = numero(Q_Tara, QStringLiteral("TARA_EMBALAGEM"));
        embalagem.taraEmbalagemItem = numero(Q_Tara, QStringLiteral("TARA_EMBALAGEM_PRG"));
        embalagem.taraTotal = numero(Q_Tara, QStringLiteral("TARA_TOTAL"));
        CalculoTara::Classificacao classificacao;
        classificacao.comOsso
            = detalhes.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString() == QLatin1String("CCO");
        // Trolley and hook rack count only for class CCO, so the company's parameters are opened
        // only for it, and only if nothing has opened them yet.
        if (classificacao.comOsso) {
            Query &parametros = t.linha().Q_Parametros;
            if (!parametros.Active())
                t.linha().abreParametros(t.sessao.empresaDaLinha());
            classificacao.utilizaGancheira = numero(detalhes, QStringLiteral("UTILIZA_GANCHEIRA")) == 1;
            classificacao.carretilhaEmpresa = numero(parametros, QStringLiteral("TARA_CARRETILHA"));
            classificacao.carretilhaProduto = numero(detalhes, QStringLiteral("TARA_CARRETILHA"));
            classificacao.gancheiraEmpresa = numero(parametros, QStringLiteral("TARA_GANCHEIRA"));
            classificacao.gancheiraProduto = numero(detalhes, QStringLiteral("TARA_GANCHEIRA"));
        }
        // Example: packaging 0.5 without a bag, trolley 2, no hook rack and container with rods
        // 1.2 give a tare of 3.7.
        const CalculoTara::Tara r = CalculoTara::calcula(embalagem, classificacao, e.vTaraTotalRecipiente);
        e.vUtilizaEmbalagemPlastica = embalagem.plastica ? 1 : 0;
        e.peso_embalagem_externa = r.embalagemExterna;
        e.tara_embalagem = r.taraEmbalagem;
        e.peso_embalagem_agregado = r.embalagemAgregada;
        e.taraAgregada = r.taraAgregada;
        e.p_pesoCarretilha = r.carretilha;
        e.p_pesoGancheira = r.gancheira;
        e.p_tara = r.tara;
        // A negative total can come from the bag's deduction: base 0.1, box 0.4 and bag 0.05 give
        // 0.1 - 0.35 = -0.25. The test stands before the captions are written, so a refused value
        // is not shown.
        if (e.p_tara < 0) {
            qCInfo(lcTerminal) << "tara negativa recusada:" << e.p_tara;
            MessageDlg(QCoreApplication::translate("Tara",
                                                   "O valor da tara não pode ser menor que zero! Verifique no "
                                                   "cadastro do produto os pesos das embalagens e taras cadastradas!"),
                       TipoMensagem::mtWarning, mbOK);
            Abort();
        }
    } else {
        // Q_Tara was not opened on this path, so its AfterOpen did not clear the packaging
        // captions.
        visao.mostraEmbalagens(std::nullopt);
    }
    visao.propoeTaraDialogo(e.peso_embalagem_externa);
    visao.mostraTaras(e.p_pesoCarretilha, e.p_pesoGancheira, e.p_tara);
}

// The pieces are bound only while they can be typed; otherwise the last count bound stays.
void Tara::abreTara()
{
    if (const std::optional<int> pecas = visao.pecasEditaveis())
        Q_Tara.ParamByName(QStringLiteral("p_qtd_pc")).setAsFloat(*pecas);
    // The product of the record open: the field may hold a portioned label's code instead.
    Q_Tara.ParamByName(QStringLiteral("codigo_produto"))
        .setAsString(t.entradaProduto().Q_DetalhesProduto.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
    // With no order open, or an empty one, the id is bound as 0. When no item has that id the
    // statement still returns the product, and its own packaging counts.
    Query &ordens = t.ordem().Q_OrdemProducao;
    const QVariant item = ordens.Active() && !ordens.IsEmpty()
        ? ordens.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).Value()
        : QVariant();
    Q_Tara.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(item.toDouble());
    Q_Tara.Open();
}

// Runs inside Q_Tara.Open, before Atualiza_Tara reads the same row. A product without a row gets
// empty captions.
void Tara::Q_TaraAfterOpen()
{
    if (Q_Tara.IsEmpty()) {
        visao.mostraEmbalagens(std::nullopt);
        return;
    }
    visao.mostraEmbalagens(VisaoTara::Embalagens{
        numero(Q_Tara, QStringLiteral("PESO_EMBALAGEM")), numero(Q_Tara, QStringLiteral("PESO_EMBALAGEM_PLASTICA")),
        numero(Q_Tara, QStringLiteral("EMBALAGEM_INDIVIDUAL")), numero(Q_Tara, QStringLiteral("EMBALAGEM_COLETIVA"))});
}

// The standard weight proposed for the product: a portioned label's own weights, or the
// product's standard net weight with the tare on top, which the operator may type over.
void Tara::AtualizaPesoPadrao()
{
    if (!visao.pesoPadraoMarcado() || !t.entradaProduto().Q_DetalhesProduto.Active())
        return;
    ProdutoAtual &produto = t.produto;
    // The label brings its own net weight, so only the gross is worked out, and it is written back
    // to the label in `t.produto`. Example: net 2 with tare 0.15 gives gross 2.15.
    if (produto.leituraEtiquetaPorcionado) {
        TEtiquetaPorcionado &etiqueta = produto.etiquetaPorcionado;
        etiqueta.pesoBruto = etiqueta.pesoLiquido + estado.p_tara;
        visao.propoePesoPadrao(etiqueta.pesoBruto, etiqueta.pesoLiquido, false);
        return;
    }
    const double liquido = BuscaPesoLiquidoPadrao(
        t.entradaProduto().Q_DetalhesProduto.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
    visao.propoePesoPadrao(liquido + estado.p_tara, liquido, true);
}

// The product's standard net weight; 0 without one, and when it cannot be read.
double Tara::BuscaPesoLiquidoPadrao(const QString &codigoProduto)
{
    // A failed read is logged and not passed on, so the mode can still be used. The proposal is
    // then the tare alone as gross and 0 as net, for the operator to type over.
    try {
        Query consulta;
        consulta.setSQL(ConsultasTara::pesoLiquidoPadrao());
        consulta.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigoProduto);
        consulta.Open();
        return consulta.IsEmpty() ? 0 : numero(consulta, QStringLiteral("PESO_LIQUIDO"));
    } catch (const std::exception &erro) {
        qCWarning(lcTerminal) << "peso líquido padrão ilegível:" << codigoProduto << erro.what();
        return 0;
    }
}

// Confirmation is off while the weight is being typed; ndtPesoPadraoExit decides whether it comes
// back.
void Tara::ndtPesoPadraoEnter()
{
    visao.desligaConfirmacao();
}

// A typed standard weight of 0 leaves the confirmation off.
void Tara::ndtPesoPadraoExit()
{
    const double digitado = visao.pesoPadraoDigitado();
    if (digitado != 0)
        visao.ligaConfirmacao();
    else
        visao.desligaConfirmacao();
    // Peso_Gravar keeps its earlier value unless the mode is on and the weight typed is above 0.
    if (!visao.pesoPadraoMarcado() || digitado <= 0)
        return;
    // Only the fields that pesoDigitado reads are filled in from `estado`. If it comes to use
    // another one, that must be copied here too, or it will count as 0.
    CalculoTara::Tara tara;
    tara.tara = estado.p_tara;
    tara.embalagemAgregada = estado.peso_embalagem_agregado;
    tara.taraAgregada = estado.taraAgregada;
    const CalculoTara::PesosPadrao pesos
        = CalculoTara::pesoDigitado(digitado, tara, estado.vUtilizaEmbalagemPlastica == 1);
    // The net is what gets recorded: 10 typed with a tare of 0.25 stores 9.75.
    t.dadosPesagem.Peso_Gravar = pesos.liquido;
    visao.mostraPesos(pesos.bruto, pesos.liquido, false);
}

// Enter does the same work as leaving the field. Running it again on the real exit does no harm,
// since the weights are recomputed from the text and the tare.
void Tara::ndtPesoPadraoKeyPress(int tecla)
{
    if (ehEnter(tecla))
        ndtPesoPadraoExit();
}

// The container panel is for products packed on industrial containers.
void Tara::ConfiguraRecipienteIndustrial()
{
    Query produto;
    produto.setSQL(ConsultasTara::recipienteDoProduto());
    produto.ParamByName(QStringLiteral("codigo_produto")).setAsString(visao.textoProduto().trimmed());
    produto.Open();
    // A product code that is not found counts as one without containers.
    const bool usa = !produto.IsEmpty() && numero(produto, QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")) == 1;
    visao.exibePainelRecipiente(usa);
    if (!usa) {
        // Cleared so that the rod tare of the previous product cannot enter a later sum.
        estado.vtaraVara = 0;
        return;
    }
    // Reopening reads the containers again and starts from the lowest code, the one proposed when
    // today's units give none.
    Q_RecipienteIndustrial.Close();
    Q_RecipienteIndustrial.Open();
    estado.vtaraVara = numero(produto, QStringLiteral("TARA_VARA"));
}

// The container and rods of the product's last unit made today on the line, else the first
// container.
void Tara::RecuperaUltimoRecipiente()
{
    if (!visao.painelRecipienteVisivel())
        return;
    Query ultimo;
    ultimo.setSQL(ConsultasTara::ultimoRecipiente());
    ultimo.ParamByName(QStringLiteral("codigo_produto")).setAsString(visao.textoProduto().trimmed());
    ultimo.ParamByName(QStringLiteral("id_linha_producao")).setAsFloat(t.sessao.idLinha());
    ultimo.Open();
    // The newest unit may have been made without a container. The rods are then left as they are
    // and the list stays on its current row.
    if (!ultimo.IsEmpty() && !ultimo.FieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).IsNull()) {
        visao.defineVaras(numero(ultimo, QStringLiteral("QTDE_VARA")));
        // Moves the list's current row, from which CalculaTaraRecipiente later takes the weight
        // and id, so the combo and the calculation agree on the container.
        Q_RecipienteIndustrial.Locate(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"),
                                      ultimo.FieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).Value());
    }
    visao.escolheRecipiente(Q_RecipienteIndustrial.FieldByName(QStringLiteral("CODIGO")).Value());
}

void Tara::CalculaTaraRecipiente()
{
    double peso = 0;
    // Both tests are needed: the list may still be open from an earlier product while the panel is
    // hidden for this one.
    if (Q_RecipienteIndustrial.Active() && visao.painelRecipienteVisivel()) {
        peso = numero(Q_RecipienteIndustrial, QStringLiteral("PESO"));
        // Example: 4 rods of 0.35 and a container of 12.5 give 1.4 for the rods and 13.9 in total.
        const CalculoTara::Recipiente r = CalculoTara::recipiente(visao.varasInformadas(), estado.vtaraVara, peso);
        estado.vTaraTotalRecipiente = r.total;
        estado.vTaraTotalVara = r.varas;
        estado.idRecipienteIndustrial = numero(Q_RecipienteIndustrial, QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"));
        estado.pesoRecipiente = peso;
    } else {
        // Without a container everything goes back to zero, the rods on screen included, so that
        // nothing of the previous one stays in the tare.
        estado.vTaraTotalRecipiente = estado.vTaraTotalVara = 0;
        estado.idRecipienteIndustrial = estado.pesoRecipiente = 0;
        visao.defineVaras(0);
    }
    visao.mostraTaraRecipiente(peso, estado.vTaraTotalVara);
    // Has to come after the totals are stored, because Atualiza_Tara adds vTaraTotalRecipiente to
    // the packaging.
    Atualiza_Tara();
}

void Tara::edtVarasEnter()
{
    CalculaTaraRecipiente();
}

void Tara::edtVarasExit()
{
    CalculaTaraRecipiente();
}

// Enter goes on to the container; where it cannot, the rods are taken as they are.
void Tara::edtVarasKeyPress(int tecla)
{
    // The key is tested first because focaRecipiente moves the focus, which must not happen on
    // other keys.
    if (ehEnter(tecla) && !visao.focaRecipiente())
        edtVarasExit();
}

// The container may have changed while the list was down, so its weight, its id and the whole tare
// are taken again.
void Tara::cmbRecipienteIndustrialCloseUp()
{
    CalculaTaraRecipiente();
}

// Only moves the focus; the tare changes later, through the handlers of the container and rod
// fields.
void Tara::B_TaraClick()
{
    visao.focaRecipiente();
}
