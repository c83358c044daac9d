/*
 * Drives the entry of a product at the weighing terminal, from the code in the product field to
 * the record that sets pieces, weight limits, lot, standard weight and print date. Typed codes,
 * EAN-13 scans, internal labels, the search and the order label put a product into the field and
 * lead to Edit2Exit, which finds the order, loads the record and applies it. The old and new
 * values in t.produto are shared by these steps: Edit2Enter notes the old ones, and produtoMudou
 * compares them to decide whether to reload. Writing the field can run Edit2Change, which suspends
 * weighing and may start the reader timer, so the order of the calls matters. Refusals go through
 * recusa, which makes the next entry count as new.
 */
#include "terminal/produto/produtoterminal.h"

#include "terminal/grf/pacotesgrf.h"

#include "common/tf_pesquisaglobal5.h"
#include "dialogs/tf_impressaoetiquetaconferencia.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "peripherals/leituracodigos.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "terminal/leitores/leitores.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/log.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/parada/controleparada.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/leituraquadros.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/preetiqueta/preetiqueta.h"
#include "terminal/produto/consultasproduto.h"
#include "terminal/produto/visaoproduto.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <QColor>
#include <QCoreApplication>
#include <QScopeGuard>

#include <utility>

using namespace LeituraCodigos;

namespace {

// Only marked for translation here, because a constant is initialised before a translator can be
// installed; lePorcionado translates it when it is shown. The context has to stay
// "ProdutoTerminal" in both places, or the translation is not found.
const char *const kPorcionadoInvalido
    = QT_TRANSLATE_NOOP("ProdutoTerminal", "Código de Barras de Porcionados inválido!");

// Origin "T" has its own path for pieces, weight limits and dates. An empty origin is not "T" and
// takes the production path.
bool ehTendal(const QString &origem)
{
    return origem == QLatin1String("T");
}

} // namespace

// Sets the statements but opens none, so the queries are closed until the first product or label
// is read. That is why so many methods here test Active() before they read a field.
ProdutoTerminal::ProdutoTerminal(Terminal &terminal, VisaoProduto &visao) : t(terminal), visao(visao)
{
    // The text is set once; later reads change only the parameters.
    Q_DetalhesProduto.setSQL(ConsultasProduto::detalhesProduto());
    qEtq.setSQL(ConsultasProduto::etiquetasLidas());
    qEtq.CachedUpdates = true; // never written back
    Q_BuscaOP.setSQL(ConsultasProduto::buscaOP());
}

// The parameters stay bound after the call, which lets AdrockSpinEdit1Change reread the same
// record with a plain Close and Open. An empty or non-numeric idItem is bound as 0.
void ProdutoTerminal::reabreDetalhesProduto(double ordemProducao, const QString &idItem, const QString &codigoProduto)
{
    Q_DetalhesProduto.Close();
    Q_DetalhesProduto.ParamByName(QStringLiteral("ordem_producao")).setAsFloat(ordemProducao);
    Q_DetalhesProduto.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(idItem.toDouble());
    Q_DetalhesProduto.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto);
    Q_DetalhesProduto.ParamByName(QStringLiteral("origem")).setAsString(t.dadosLinha.Origem);
    Q_DetalhesProduto.Open();
}

// Empty while no product record was read (a scale or lot change before the first product).
QString ProdutoTerminal::campo(const QString &nome)
{
    return Q_DetalhesProduto.Active() ? Q_DetalhesProduto.FieldByName(nome).AsString() : QString();
}

// The longer the description, the smaller the type: 30 characters give 24, 31 to 40 give 21, and
// 41 or more give 18.
int ProdutoTerminal::tamanhoFonteDescricao(int caracteres)
{
    if (caracteres <= 30)
        return 24;
    return caracteres <= 40 ? 21 : 18;
}

// With a gross weight of 20, origin T gives 18 to 38 and ignores the limits passed in. Otherwise
// each limit falls back by itself when it is zero or negative: 0 and 0 give 14 to 34, and a
// minimum of 15 with no maximum gives 15 to 34.
ProdutoTerminal::LimitesPeso ProdutoTerminal::limitesPeso(bool tendal, double pesoBruto, double limiteMinimo,
                                                          double limiteMaximo)
{
    if (tendal)
        return {pesoBruto * 0.9, pesoBruto * 1.9};
    return {limiteMinimo <= 0 ? pesoBruto * 0.7 : limiteMinimo, limiteMaximo <= 0 ? pesoBruto * 1.7 : limiteMaximo};
}

// ---- The field's events --------------------------------------------------------------------

void ProdutoTerminal::Edit2Enter()
{
    // Entering the field takes the snapshot that Edit2Exit compares with: what stands in the field
    // now becomes the old product.
    ProdutoAtual &p = t.produto;
    p.codigoEAN13Lido.clear();
    // An internal label scanned earlier must not colour how the next keys are read.
    internas.v_utilizaQRCODE = false;
    const QString digitado = visao.textoProduto();
    // An empty field is noted as "0", the value Edit2Exit also treats as no product.
    p.codigo_produto_old = digitado.isEmpty() ? QStringLiteral("0") : digitado;
    // The piece count has its own old and new pair, so that aplicaDetalhesProducao can tell a new
    // product from a reload of the same one.
    p.codigo_produto_old_pecas = p.codigo_produto_old;
    if (Q_DetalhesProduto.Active() && !Q_DetalhesProduto.IsEmpty() && !ehTendal(t.dadosLinha.Origem))
        t.ordem().LocalizaOrdemProducao(p.codigo_produto_old);
}

void ProdutoTerminal::Edit2Change()
{
    // No weight may be taken while the product is being changed; Edit2Exit turns weighing on again
    // once the entry has gone through.
    t.dadosPesagem.pesagemAtiva = false;
    visao.desmarcaDataFixa();
    if (t.balanca().parametroPeriferico.trocarProdBalancaZerada == 1) {
        visao.desligaConfirmacao(); // a new product needs a new weighing
        t.dadosPesagem.leituras.Nova_Pesagem = false;
    }
    // Readings still in the buffer belong to the product that was there before.
    t.balanca().limpaBuffersBalanca();
    // Each change starts the timer again, so it runs out only when a scan stops halfway.
    if (ProdutoPorCodigoBarras())
        visao.ligaLeitorUSB(true);
}

void ProdutoTerminal::Edit2KeyDown(int tecla)
{
    t.dadosPesagem.teclaPressionada = tecla;
    // In bar code mode the Enter that the reader sends closes the code; the digits were collected
    // by Edit2KeyPress in codigoEAN13Lido and not taken from the field.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && ProdutoPorCodigoBarras()) {
        LocalizaProdutoEAN13(t.produto.codigoEAN13Lido);
        visao.ligaLeitorUSB(false); // after the product written into the field restarted it
    }
}

bool ProdutoTerminal::Edit2KeyPress(QChar tecla)
{
    // recebeCaractere sees each key first, as it collects the digits of a scan; a key it does not
    // let through is withheld from the field. The return value of this method says whether the
    // field may have the key, and the Enter itself is never passed on.
    if (!recebeCaractere(tecla, ProdutoPorCodigoBarras(), t.produto.codigoEAN13Lido, internas))
        return false;
    if (tecla != QLatin1Char('\r'))
        return true;
    QString &buffer = internas.codigoProtudoEtiquetaInterna;
    // A complete internal label carries its own product, so it decides the product instead of the
    // text in the field.
    if (etiquetaInternaCompleta(buffer)) {
        const QString produto = produtoDaEtiquetaInterna(buffer).value_or(QString());
        const QList<TEtiquetaInterna> &lidas = internas.etiquetaInterna;
        // The products are compared as numbers, so leading zeros make no difference: "00123"
        // equals 123. The first label read sets the product for the whole box.
        if (!lidas.isEmpty() && produto.toDouble() != lidas.first().codigoProduto) {
            ExibeMensagemPadrao(
                QCoreApplication::translate("ProdutoTerminal", "Etiqueta pertence ao produto (") + produto
                    + QCoreApplication::translate("ProdutoTerminal", "), diferente do produto da produção!"),
                20, false);
            // The field goes back to the product of the labels already read, and the rejected
            // label is dropped.
            visao.defineTextoProduto(QString::number(lidas.first().codigoProduto, 'f', 0));
            buffer.clear();
            return false;
        }
        // Edit2Exit has to run while the buffer is still full: the change test and the conference
        // dialog both look for the complete label in it. The buffer is cleared afterwards because
        // some exits return before finalizaEntrada does so.
        visao.defineTextoProduto(produto);
        Edit2Exit();
        buffer.clear();
        return false;
    }
    // Moving to the piece count leaves the product field; when it cannot take the focus, the exit
    // is run directly.
    if (!visao.focaPecas())
        Edit2Exit();
    return false;
}

// Tells whether products are identified by bar code, which needs "B" in
// IDENTIFICA_PRODUTO_PRODUZIR and a zero LOCALIZA_OP_SAID_PROD_CODBARRA. It is not a pure
// question: each call also sets the read-only state of the field again.
bool ProdutoTerminal::ProdutoPorCodigoBarras()
{
    const bool porCodigo = t.sessao.linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).AsFloat() == 0
        && t.sessao.linha(QStringLiteral("IDENTIFICA_PRODUTO_PRODUZIR")).AsString() == QLatin1String("B");
    const bool leitorSerial = t.balanca().parametroPeriferico.TipoLeitor == QLatin1String("S");
    // In bar code mode the field is locked when a serial reader fills it or the product uses
    // pre-weighing. Outside that mode a pre-weighing product leaves the field as it stands.
    if (porCodigo)
        visao.produtoSomenteLeitura(leitorSerial || t.dadosPesagem.vUtilizaPrePesagem, true);
    else if (!t.dadosPesagem.vUtilizaPrePesagem)
        visao.produtoSomenteLeitura(false, false);
    return porCodigo;
}

// The argument may be t.produto.codigoEAN13Lido itself, passed by reference from Edit2KeyDown.
// That member must therefore keep its value until the last use of codigo.
void ProdutoTerminal::LocalizaProdutoEAN13(const QString &codigo)
{
    if (codigo.isEmpty())
        return;
    ProdutoAtual &p = t.produto;
    QString produto;
    // A code whose check digit is wrong was misread: no product has it.
    if (ean13Valido(codigo)) {
        Query q;
        q.setSQL(ConsultasProduto::produtoPorEan13());
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(t.sessao.empresaDaLinha());
        q.ParamByName(QStringLiteral("PADRAO")).setAsString(QStringLiteral("13"));
        q.ParamByName(QStringLiteral("CODIGO_EAN")).setAsString(codigo);
        q.Open();
        produto = q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    }
    // A misread code and a valid code that no product has end in the same refusal.
    if (!produto.isEmpty()) {
        // The old code is dropped when the field was empty or the code differs, so that
        // produtoMudou sees a change. The same code scanned again over its product keeps both
        // values equal and causes no reload by itself.
        if (visao.textoProduto().isEmpty())
            p.codigoEAN13LidoOld.clear();
        visao.defineTextoProduto(produto);
        if (p.codigoEAN13LidoOld != codigo)
            p.codigoEAN13LidoOld.clear();
        p.codigoEAN13Lido = codigo;
        Edit2Exit();
        // Noted only after the exit, which compares the code read with the old one; set earlier,
        // the two would look the same.
        p.codigoEAN13LidoOld = codigo;
    } else {
        // With the field empty, the Edit2Exit below takes its no-product path and clears the
        // description and the piece count.
        visao.defineTextoProduto(QString());
        desliga();
        F_ImpressaoEtiquetasMensagem->exibe(
            QCoreApplication::translate("ProdutoTerminal",
                                        "Produto não localizado. Verifique o código GTIN-13 informado."),
            15);
        visao.limpaLegendasProduto();
        Edit2Exit();
        visao.focaProduto();
        p.codigoEAN13LidoOld.clear();
    }
    // Emptied last, because codigo may refer to this very string.
    p.codigoEAN13Lido.clear();
}

// A partial scan that did not end with Enter is dropped, with the digits collected from it, so
// that the next scan starts clean. The timer stops last: emptying the field would start it again.
void ProdutoTerminal::TimerLeitorUSBTimer()
{
    if (ProdutoPorCodigoBarras()) {
        // With the old product empty, the next code counts as a changed product even if it is the
        // same one.
        t.produto.codigo_produto_old.clear();
        t.produto.codigoEAN13LidoOld.clear();
        t.produto.codigoEAN13Lido.clear();
        visao.defineTextoProduto(QString());
    }
    visao.ligaLeitorUSB(false);
}

void ProdutoTerminal::SpeedButton1Click()
{
    // While a pre-label is in use the product is its own, and the search may not replace it.
    if (t.dadosPesagem.vPreEtiquetasID > 0) {
        ExibeMensagemPadrao(
            QCoreApplication::translate("ProdutoTerminal", "Produto informado pelo processo de Pré-Etiqueta"), 15,
            false);
        return;
    }
    visao.focaProduto();
    QVariantMap valores{{QStringLiteral("codigo_empresa"), t.sessao.empresaDaLinha()},
                        {QStringLiteral("id_linha_producao"), t.sessao.idLinha()}};
    // A line without stages searches with process 0, which the statement reads as any process.
    const bool porProcesso = t.sessao.possuiEtapas();
    valores.insert(QStringLiteral("id_processo"), porProcesso ? t.sessao.idProcesso().toDouble() : 0.0);
    QVariant escolhido;
    F_PesquisaGlobal5->Open(ConsultasProduto::pesquisaProduto(), 1, escolhido, QString(), pgWordSearch, 0, 2, valores);
    // Nothing was chosen, so the field keeps its product.
    if (escolhido.isNull())
        return;
    visao.defineTextoProduto(escolhido.toString());
    // Writing the field may have started the reader timer; left running, it would run out and
    // erase the product just chosen.
    visao.ligaLeitorUSB(false);
    Edit2Exit();
}

// ---- Leaving the field ---------------------------------------------------------------------

void ProdutoTerminal::Edit2Exit()
{
    // The steps build on each other: the order is found first, then the record of its item is
    // loaded and applied, then tare, destination and print date follow from that record. A return
    // in between leaves the entry unfinished, and weighing stays off.
    ProdutoAtual &p = t.produto;
    QString codigo = visao.textoProduto();
    p.codigo_produto_new = p.codigo_produto_new_pecas = codigo;
    // No product: the description, pieces and standard weight are reset, but the closing steps
    // still run.
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        visao.limpaDescricao();
        visao.definePecas(0, false);
        visao.habilitaSaldoProducao(false);
        visao.desabilitaPesoPadrao();
        finalizaEntrada();
        return;
    }
    // The operator kept the labels already read, and the previous product is back in the field.
    if (!confirmaCancelarEtiquetasLidas(codigo))
        return;
    // Resets the flag on each way out from here, exceptions included. ConfiguraPesoPadrao reads
    // it, and a stale true would make a later call act as if a product had just been entered.
    const auto fimDaEntrada = qScopeGuard([this] { mudouNestaEntrada = false; });
    // The order of a portioned label is the order of the product it carries.
    if (ehPorcionado(codigo)) {
        if (!lePorcionado(codigo))
            return;
        // From here on the code is the product found inside the label, while the field still shows
        // the label.
        codigo = p.codigo_produto_new;
    } else {
        p.leituraEtiquetaPorcionado = false;
    }
    // Kept because the order search may write another product into the field; a difference
    // afterwards means that the nested entry has done the work and this one must stop.
    const QString digitado = visao.textoProduto();
    if (!localizaOrdemDoProduto(codigo))
        return;
    // The order search put the product of an EAN code into the field and entered it already.
    if (!visao.textoProduto().isEmpty() && visao.textoProduto() != digitado)
        return;
    // Judged once, after the order search, since the order item takes part in the comparison. An
    // unchanged product skips the reload, but tare, standard weight, destination and date are
    // refreshed all the same.
    mudouNestaEntrada = produtoMudou(codigo);
    if (mudouNestaEntrada && visao.entradaProdutoAberta()) {
        preparaProdutoNovo();
        // Both checks show their own refusal and come before the load, so a refused product never
        // reaches the record.
        if (!verificaEanEPrePesagem() || !verificaBloqueio())
            return;
        carregaDetalhes();
        aplicaDetalhes();
        // Runs after aplicaDetalhes, which has by then copied the lot of the order item into the
        // lot state.
        t.lotes().BuscaLote();
    }
    t.tara().Atualiza_Tara();
    t.tara().AtualizaPesoPadrao();
    // Has to come before ConfiguraDataImpressao, which reads the two flags it sets: piece control
    // and the slaughter date as production date.
    leDestinoAbate();
    ConfiguraDataImpressao();
    // A portioned label confirms the standard weight as if the operator had left that field, and
    // with automatic weighing marked the box is weighed at once.
    if (p.leituraEtiquetaPorcionado) {
        t.tara().ndtPesoPadraoExit();
        if (visao.pesagemAutomaticaMarcada())
            t.pesagem().BitBtn31Click(false);
    }
    // Ends the pause that Edit2Change began. When the weight comes from a file, weighing is not
    // activated here.
    if (!t.sessao.pesoDeArquivo())
        t.dadosPesagem.pesagemAtiva = true;
    mudouNestaEntrada = false; // what follows is the same for every exit
    finalizaEntrada();
}

// Another product drops the internal labels read for this one, when the operator agrees.
bool ProdutoTerminal::confirmaCancelarEtiquetasLidas(const QString &codigo)
{
    // Returns false only when the operator answers no. The same product, or no label read, needs
    // no question.
    ProdutoAtual &p = t.produto;
    const bool lidas = qEtq.Active() && qEtq.RecordCount() > 0;
    // A complete internal label in the buffer is let through unasked, because Edit2KeyPress has
    // already compared its product with that of the labels read.
    if (codigo == p.codigo_produto_old || etiquetaInternaCompleta(internas.codigoProtudoEtiquetaInterna) || !lidas)
        return true;
    if (MessageDlg(QCoreApplication::translate("ProdutoTerminal",
                                               "Essa operação cancela todas as etiqueta lidas, deseja continuar?"),
                   TipoMensagem::mtConfirmation, mbYes | mbNo)
        == mrNo) {
        // Field and new code both return to the old product, so that the two agree again.
        visao.defineTextoProduto(p.codigo_produto_old);
        p.codigo_produto_new = p.codigo_produto_old;
        return false;
    }
    visao.definePecas(0, false);
    // The list and the query hold the same labels and have to be emptied together, or the next
    // conference dialog would start from the dropped ones.
    internas.etiquetaInterna.clear();
    reabreEtiquetasLidas();
    return true;
}

// On success the label's data stay in t.produto, where the piece count, standard weight and print
// date pick them up. An unreadable label is refused and ends the entry.
bool ProdutoTerminal::lePorcionado(const QString &codigo)
{
    // The namespace is spelled out because the bare name would find this method and not the reader
    // function.
    const auto etiqueta = LeituraCodigos::lePorcionado(codigo);
    if (!etiqueta) {
        recusa(QCoreApplication::translate("ProdutoTerminal", kPorcionadoInvalido), 15);
        visao.escolheOrdem(0);
        return false;
    }
    // Stays set until Edit2Exit meets a code that is not a portioned label.
    t.produto.leituraEtiquetaPorcionado = true;
    t.produto.etiquetaPorcionado = *etiqueta;
    t.produto.codigo_produto_new = QString::number(etiqueta->codigoProduto);
    return true;
}

// Returns false when no order was found, after telling the operator, unless the process is being
// aborted.
bool ProdutoTerminal::localizaOrdemDoProduto(const QString &codigo)
{
    ProdutoAtual &p = t.produto;
    t.ordem().LocalizaOrdemProducao(codigo);
    const double ordem = t.ordem().idOrdemAtual();
    // Written out with no decimals or exponent: the default format keeps six digits and would turn
    // 1234567 into 1.23457e+06.
    p.id_tabela_pcp_new = QString::number(ordem, 'f', 0);
    t.parada().setIdTabelaPCP(ordem);
    // An order id of 0 stands for no order.
    if (ordem == 0) {
        if (!t.dadosPesagem.AbortaProcesso)
            MessageDlg(QCoreApplication::translate(
                           "ProdutoTerminal",
                           "Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por "
                           "Favor verifique!"),
                       TipoMensagem::mtError, mbOK);
        return false;
    }
    if (t.sessao.possuiEtapas())
        t.progresso().atualizaGradeProdutos();
    // A product that did not come from a scan takes over the last code, so that the EAN comparison
    // in produtoMudou finds no difference and the product alone decides.
    if (p.codigoEAN13Lido.isEmpty())
        p.codigoEAN13Lido = p.codigoEAN13LidoOld;
    return true;
}

// Besides the code, a different order item, a different EAN or a complete internal label counts as
// a change. Product 100 entered again under another item of the order is therefore reloaded, since
// its limits and dates may differ.
bool ProdutoTerminal::produtoMudou(const QString &codigo)
{
    const ProdutoAtual &p = t.produto;
    return codigo != p.codigo_produto_old || p.id_item_tabela_pcp_new != p.id_item_tabela_pcp_old
        || p.codigoEAN13Lido != p.codigoEAN13LidoOld || etiquetaInternaCompleta(internas.codigoProtudoEtiquetaInterna);
}

// Containers of the product, the balance button and, with automatic weighing on a weight file,
// the scale switched on.
void ProdutoTerminal::preparaProdutoNovo()
{
    t.tara().ConfiguraRecipienteIndustrial();
    // Copied now, because finalizaEntrada empties the buffer at the end of the entry.
    internas.codigoProtudoEtiquetaInternaOLD = internas.codigoProtudoEtiquetaInterna;
    // The last container has to be recovered before its tare is worked out.
    t.tara().RecuperaUltimoRecipiente();
    t.tara().CalculaTaraRecipiente();
    t.lotes().estado.qtdePecaLoteOld = 0;
    if (visao.pesagemAutomaticaMarcada() && t.balanca().parametrizado && t.sessao.pesoDeArquivo())
        visao.ligaChaveBalanca();
    visao.habilitaSaldoProducao(!ehTendal(t.dadosLinha.Origem));
}

bool ProdutoTerminal::verificaEanEPrePesagem()
{
    Query q;
    q.setSQL(ConsultasProduto::eanEPrePesagem());
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(t.produto.codigo_produto_new);
    q.Open();
    // No row means that the product has no EAN, as the statement joins the two.
    if (q.IsEmpty()) {
        recusa(QCoreApplication::translate("ProdutoTerminal",
                                           "É necessário configurar o código EAN no Cadastro de Produto!"),
               15);
        visao.escolheOrdem(0);
        return false;
    }
    // ProdutoPorCodigoBarras uses this flag to decide whether the field may be typed into.
    t.dadosPesagem.vUtilizaPrePesagem = q.FieldByName(QStringLiteral("UTILIZA_PRE_PESAGEM")).AsFloat() == 1;
    return true;
}

// Only "B" blocks; a product without blocking history passes.
bool ProdutoTerminal::verificaBloqueio()
{
    Query q;
    q.setSQL(ConsultasProduto::bloqueioMaterial());
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(t.produto.codigo_produto_new);
    q.Open();
    if (q.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("B"))
        return true;
    recusa(QCoreApplication::translate("ProdutoTerminal", "O Produto informado está bloqueado. Verifique!"), 15);
    return false;
}

// The order found again and the product record of its item; lots, standard weight and language.
void ProdutoTerminal::carregaDetalhes()
{
    ProdutoAtual &p = t.produto;
    OrdemProducao &ordem = t.ordem();
    ordem.LocalizaOrdemProducao(p.codigo_produto_new);
    // The item of the order just located is preferred; the noted item id serves when the order
    // query has no row.
    const QString item = ordem.Q_OrdemProducao.Active() && !ordem.Q_OrdemProducao.IsEmpty()
        ? ordem.Q_OrdemProducao.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString()
        : p.id_item_tabela_pcp_new;
    // The steps below read this record, so it has to be open before the lot panel and the standard
    // weight are configured.
    reabreDetalhesProduto(ordem.idOrdemAtual(), item, p.codigo_produto_new);
    t.lotesAbate().ConfiguraPainelLoteAbate();
    t.lotesAbate().CarregaLotesAbateOrdem(ordem.idOrdemAtual());
    ConfiguraPesoPadrao(true);
    p.idioma_padrao = Q_DetalhesProduto.FieldByName(QStringLiteral("ID_IDIOMA")).AsFloat();
    // Without a serial port no scale can be read through one, so the terminal needs a product that
    // permits a standard weight.
    if (t.balanca().parametroPeriferico.TerminalSemPortaSerial == 1
        && Q_DetalhesProduto.FieldByName(QStringLiteral("PERMITE_PESO_PADRAO")).AsFloat() == 0)
        recusa(QCoreApplication::translate(
                   "ProdutoTerminal",
                   "Este terminal está configurado para não usar porta serial. É necessário informar um produto "
                   "que permita peso padrão!!!"),
               10);
}

void ProdutoTerminal::aplicaDetalhes()
{
    // No record for this product, item and origin: the operator is offered another order and
    // nothing is applied.
    if (Q_DetalhesProduto.IsEmpty()) {
        produtoForaDaOrdem();
        return;
    }
    // Origins for which a product has to have packaging.
    static const QStringList comEmbalagem{QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("M"),
                                          QStringLiteral("I")};
    if (comEmbalagem.contains(t.sessao.v_origem)
        && Q_DetalhesProduto.FieldByName(QStringLiteral("ID_EMBALAGEM")).IsNull()) {
        if (t.sessao.pesoDeArquivo() && t.balanca().parametrizado)
            desliga();
        F_ImpressaoEtiquetasMensagem->exibe(
            QCoreApplication::translate("ProdutoTerminal",
                                        "Este produto não possui embalagem! Favor rever o cadastro!"),
            13);
        visao.limpaLegendasProduto();
        visao.focaProduto();
    }
    if (ehTendal(t.dadosLinha.Origem))
        aplicaDetalhesTendal();
    else
        aplicaDetalhesProducao();
    // Comes last, because the labels confirmed in the dialog replace the piece count set just
    // above.
    t.produto.vProdutoExigeLeituraEtiqueta = LeEtiquetasInternas(true);
}

void ProdutoTerminal::aplicaDetalhesProducao()
{
    ProdutoAtual &p = t.produto;
    const QString descricao = campo(QStringLiteral("DESCRICAO"));
    visao.mostraDescricao(descricao, tamanhoFonteDescricao(static_cast<int>(descricao.size())));
    // Only another product resets the count, so a number the operator entered survives a reload of
    // the same product.
    if (p.codigo_produto_new_pecas != p.codigo_produto_old_pecas)
        definePecasDoProduto();
    // May end the whole entry by Abort, before limits and dates are touched.
    aplicaLoteDaOrdem();
    const LimitesPeso limites
        = limitesPeso(false, Q_DetalhesProduto.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(),
                      Q_DetalhesProduto.FieldByName(QStringLiteral("LIMITE_MINIMO_PESO")).AsFloat(),
                      Q_DetalhesProduto.FieldByName(QStringLiteral("LIMITE_MAXIMO_PESO")).AsFloat());
    p.peso_minimo = limites.minimo;
    p.peso_maximo = limites.maximo;
    visao.mostraLimitesPeso(p.peso_minimo, p.peso_maximo);
    // Reads the dates of the record just loaded.
    DefineDataImpressao();
}

void ProdutoTerminal::aplicaDetalhesTendal()
{
    ProdutoAtual &p = t.produto;
    // ORIGEM of the record is that of the product's line, while the query filter prefers the
    // origin of the order. A product of another line can therefore arrive here and is reported.
    if (campo(QStringLiteral("ORIGEM")) != QLatin1String("T")) {
        F_ImpressaoEtiquetasMensagem->exibe(
            QCoreApplication::translate("ProdutoTerminal",
                                        "Este Produto não pertence à Linha de Produto Carne com Osso!"),
            11);
        visao.focaProduto();
    } else {
        const QString descricao = campo(QStringLiteral("DESCRICAO"));
        visao.mostraDescricao(descricao, tamanhoFonteDescricao(static_cast<int>(descricao.size())));
        // An internal label fixes the count at 1; otherwise the packaging quantity is offered
        // where the line asks for pieces, and 1 elsewhere.
        if (exigeEtiquetaInterna())
            visao.definePecas(1, false);
        else if (t.sessao.linha(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 1)
            visao.definePecas(Q_DetalhesProduto.FieldByName(QStringLiteral("QUANTIDADE_EMBALAGEM")).AsInteger(), true);
        else
            visao.definePecas(1, false);
    }
    // The zeros are not used: for origin T both limits follow from the gross weight alone.
    const LimitesPeso limites
        = limitesPeso(true, Q_DetalhesProduto.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), 0, 0);
    p.peso_minimo = limites.minimo;
    p.peso_maximo = limites.maximo;
    visao.mostraLimitesPeso(p.peso_minimo, p.peso_maximo);
}

// The first source that applies wins: internal labels, the portioned label, the slaughter lot,
// then the line's setting. The count starts at 1 for internal labels until the dialog returns the
// real number, and at 0 for a slaughter lot.
void ProdutoTerminal::definePecasDoProduto()
{
    const ProdutoAtual &p = t.produto;
    if (exigeEtiquetaInterna()) {
        visao.definePecas(1, false);
    } else if (p.leituraEtiquetaPorcionado) {
        visao.definePecas(p.etiquetaPorcionado.quantidadePeca, false);
    } else if (Q_DetalhesProduto.FieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).AsFloat() == 1
               && visao.painelLoteAbateVisivel()) {
        visao.definePecas(0, false);
    } else if (t.sessao.linha(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 1) {
        const int minimo = Q_DetalhesProduto.FieldByName(QStringLiteral("QTD_MINIMA_PECAS")).AsInteger();
        const int maximo = Q_DetalhesProduto.FieldByName(QStringLiteral("QTD_MAXIMA_PECAS")).AsInteger();
        // The item's limits decide only when both are positive and equal: 6 and 6 give 6, while 4
        // and 8, or a limit of 0, fall back to the packaging quantity.
        const bool daEmbalagem = minimo <= 0 || maximo <= 0 || minimo != maximo;
        visao.definePecas(
            daEmbalagem ? Q_DetalhesProduto.FieldByName(QStringLiteral("QUANTIDADE_EMBALAGEM")).AsInteger() : maximo,
            true);
    } else {
        visao.definePecas(1, false);
    }
}

// The order item's lot, unless the operator chose one himself.
void ProdutoTerminal::aplicaLoteDaOrdem()
{
    EstadoLote &lote = t.lotes().estado;
    // A lot the operator picked is kept, and an item without a lot leaves the lot state alone.
    if (Q_DetalhesProduto.FieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).IsNull()
        || lote.gerandoCaixaEmLoteEspecificadoPeloUsuario)
        return;
    lote.parametro_lote = Q_DetalhesProduto.FieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).AsFloat();
    lote.operacao_lote = campo(QStringLiteral("OPERACAO_LOTE"));
    const QString numero = campo(QStringLiteral("NUMERO_LOTE"));
    // Lot numbers are looked up within the company of the line.
    const QVariant descricao = BuscaValorCampo(
        QStringLiteral("NORTA_PCP.PARAMETRO_LOTE"), QStringLiteral("DESCRICAO"), QStringLiteral("NUMERO_LOTE"), numero,
        QStringLiteral("CODIGO_EMPRESA = %1").arg(t.sessao.empresaDaLinha(), 0, 'f', 0));
    // The number is shown before its description is checked, so the operator sees which lot the
    // error speaks of.
    visao.mostraLote(numero, QString());
    if (descricao.isNull() || descricao.toString().isEmpty()) {
        ExibeMensagemPadrao(
            QCoreApplication::translate("ProdutoTerminal",
                                        "Parametro Lote Inválido!\rVerifique se a Descrição esta informada no Lote: ")
                + numero,
            18, true);
        // Leaves by exception and ends the entry: a lot without a description may not go on to
        // weighing.
        Abort();
    }
    visao.mostraLote(numero, descricao.toString());
}

void ProdutoTerminal::produtoForaDaOrdem()
{
    // The scale is switched off before the question, so that nothing is weighed while it waits for
    // an answer.
    if (t.sessao.pesoDeArquivo() && t.balanca().parametrizado)
        desliga();
    visao.limpaDescricao();
    visao.definePecas(0, false);
    visao.habilitaSaldoProducao(false);
    visao.desabilitaPesoPadrao();
    const int resposta = F_ImpressaoEtiquetasMensagem->exibe(
        QCoreApplication::translate("ProdutoTerminal",
                                    "Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?"),
        13, QColor(), true);
    // Closed whatever the answer, so that the next order search does not use rows of the order
    // just rejected.
    t.ordem().Q_Prioridade_OP.Close();
    t.ordem().Q_OrdemProducaoDefault.Close();
    if (resposta == mrYes)
        t.ordem().LocalizaProximaOrdem();
    else
        visao.focaProduto();
}

// Piece traceability and the slaughter date as production date follow the order's destination.
void ProdutoTerminal::leDestinoAbate()
{
    // Both flags are reset first, so an early return or an empty result leaves them off and not at
    // the value of the previous product.
    t.dadosPesagem.utilizaControlePC = false;
    t.dadosPesagem.DataProducaoDataAbate = false;
    // The destination matters only to items whose operation is "P".
    if (!Q_DetalhesProduto.Active() || campo(QStringLiteral("OPERACAO")) != QLatin1String("P"))
        return;
    try {
        Query q;
        const bool semOrdemVenda = Q_DetalhesProduto.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).IsNull();
        q.setSQL(semOrdemVenda ? ConsultasProduto::destinoMercadoInterno() : ConsultasProduto::destinoOrdemVenda());
        // Only the sales order statement has this parameter.
        if (!semOrdemVenda)
            q.ParamByName(QStringLiteral("ID_ORDEM_VENDA"))
                .setAsFloat(Q_DetalhesProduto.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat());
        q.Open();
        if (q.IsEmpty())
            return;
        // The destination asks for piece control, but the line can switch it off.
        t.dadosPesagem.utilizaControlePC = q.FieldByName(QStringLiteral("UTILIZA_CONTROLE_PECA")).AsFloat() == 1
            && t.sessao.linha(QStringLiteral("DESATIVAR_CONTROLE_PC_PRODUZ")).AsFloat() == 0;
        t.dadosPesagem.DataProducaoDataAbate = q.FieldByName(QStringLiteral("DATA_PRODUCAO_DATA_ABATE")).AsFloat() == 1;
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &erro) {
        qCDebug(lcTerminal) << "destino de abate não lido:" << erro.what();
    }
}

// What runs after every exit: the slaughter-lot entry, the Prix prompt, the order shown.
void ProdutoTerminal::finalizaEntrada()
{
    // Runs for an empty field too, hence the tests for a product before the steps that need one.
    const bool comProduto = !visao.textoProduto().isEmpty();
    if (comProduto && Q_DetalhesProduto.Active()
        && Q_DetalhesProduto.FieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).AsFloat() == 1
        && visao.painelLoteAbateVisivel()) {
        // Opened only if closed, so a list already loaded keeps its position.
        if (!t.lotesAbate().Q_LoteAbate.Active())
            t.lotesAbate().Q_LoteAbate.Open();
        visao.focaNumeroLote();
    }
    // A marked standard weight needs no weight from the scale, so there is nothing to wait for.
    if (t.balanca().parametroPeriferico.protocoloBalancaPrix == 1 && !visao.pesoPadraoMarcado() && comProduto)
        visao.aguardaPesagem();
    // Cleared only now, since the change test and the conference dialog read the buffer earlier in
    // the entry.
    internas.codigoProtudoEtiquetaInterna.clear();
    t.pacotesGRF().reabreGRF();
    OrdemProducao &ordem = t.ordem();
    // An order already chosen in the window is respected; only an empty choice is filled with the
    // order found. Tare and standard weight are then worked out again for it.
    if (ordem.Q_OrdemProducao.Active() && !ordem.Q_OrdemProducao.IsEmpty() && visao.nenhumaOrdemEscolhida()) {
        visao.escolheOrdem(ordem.Q_OrdemProducao.FieldByName(QStringLiteral("ID_TABELA_PCP")).Value());
        t.tara().Atualiza_Tara();
        t.tara().AtualizaPesoPadrao();
    }
    t.preEtiqueta().HabilitaLeituraPreEtiqueta();
}

// The common end of a rejected product: scale off, message, legends cleared, focus back on the
// field.
void ProdutoTerminal::recusa(const QString &mensagem, int tamanhoFonte)
{
    desliga();
    F_ImpressaoEtiquetasMensagem->exibe(mensagem, tamanhoFonte);
    visao.limpaLegendasProduto();
    visao.focaProduto();
    // Comes after the focus, because entering the field notes its text as the old product. With
    // the old code empty, the same product entered again counts as changed and goes through the
    // checks once more.
    t.produto.codigo_produto_old.clear();
}

void ProdutoTerminal::desliga()
{
    t.quadros().Desliga();
}

bool ProdutoTerminal::exigeEtiquetaInterna()
{
    // False while no record is loaded, so it can be asked at any time.
    return Q_DetalhesProduto.Active() && !Q_DetalhesProduto.IsEmpty()
        && Q_DetalhesProduto.FieldByName(QStringLiteral("EXIGE_ETIQUETA_INTERNA")).AsFloat() == 1;
}

// ---- Standard weight, print date, internal labels ------------------------------------------

bool ProdutoTerminal::LoteSobraPesoPadraoAutomatico()
{
    // True when a product with automatic standard weight (type "A") is being packed into a lot
    // marked loteSobra. ConfiguraPesoPadrao then leaves the standard weight off despite the
    // product's setting.
    return Q_DetalhesProduto.Active()
        && Q_DetalhesProduto.FieldByName(QStringLiteral("PERMITE_PESO_PADRAO")).AsFloat() == 1
        && campo(QStringLiteral("TIPO_PESO_PADRAO")) == QLatin1String("A") && t.lotes().estado.loteSobra == 1;
}

void ProdutoTerminal::ConfiguraPesoPadrao(bool produtoInformado)
{
    // Chooses between three settings: automatic standard weight (type "A"), variable standard
    // weight (type "V"), and none. The first two need an employee with the option, a product that
    // permits it and a lot that is not marked loteSobra.
    Query usuario;
    usuario.setSQL(ConsultasProduto::usuarioPesoPadrao());
    usuario.ParamByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
    usuario.Open();
    const bool prix = t.balanca().parametroPeriferico.protocoloBalancaPrix == 1;
    const bool porcionado = t.produto.leituraEtiquetaPorcionado;
    // Kept to find out at the end whether the box was changed by this call.
    const bool eraPesoPadrao = visao.pesoPadraoMarcado();
    const QString tipo = campo(QStringLiteral("TIPO_PESO_PADRAO"));
    const bool permite = Q_DetalhesProduto.Active()
        && Q_DetalhesProduto.FieldByName(QStringLiteral("PERMITE_PESO_PADRAO")).AsFloat() == 1;
    OpcoesPesoPadrao o;
    bool automaticaPorOrigem = false;
    if (!usuario.IsEmpty() && Q_DetalhesProduto.Active() && !LoteSobraPesoPadraoAutomatico() && permite
        && tipo == QLatin1String("A")) {
        // The box is locked for a portioned label, whose weighing may run by itself; for other
        // products of this type automatic weighing is unmarked.
        o.pesoPadraoMarcado = o.pesoPadraoVisivel = true;
        o.pesoPadraoHabilitado = !porcionado;
        o.automaticaHabilitada = porcionado && !prix;
        if (!porcionado)
            o.automaticaMarcada = false;
        o.multiplasHabilitada = true;
    } else if (!usuario.IsEmpty() && Q_DetalhesProduto.Active() && !LoteSobraPesoPadraoAutomatico() && permite
               && tipo == QLatin1String("V")) {
        // A variable weight hides the fixed box and shows its own; automatic weighing then follows
        // the origin, except with the Prix protocol, which rules it out.
        o.pesoPadraoVisivel = false;
        o.pesoPadraoMarcado = false;
        o.automaticaHabilitada = !prix;
        if (prix)
            o.automaticaMarcada = false;
        else
            automaticaPorOrigem = true;
        o.variavelVisivel = o.variavelMarcado = true;
    } else {
        o.pesoPadraoMarcado = false;
        o.automaticaHabilitada = !prix;
        if (prix)
            o.automaticaMarcada = false;
        else
            automaticaPorOrigem = mudouNestaEntrada && visao.entradaProdutoAberta();
        o.multiplasMarcada = false;
    }
    // Industrialised lines take the automatic weighing of the origin only for a product entered.
    if (automaticaPorOrigem && (t.sessao.v_origem != QLatin1String("I") || produtoInformado))
        o.automaticaMarcada = std::nullopt;
    else
        automaticaPorOrigem = false;
    // Applied before the origin's mark, which is set on top of these options.
    visao.aplicaOpcoesPesoPadrao(o);
    if (automaticaPorOrigem)
        t.linha().marcaPesagemAutomaticaDaOrigem();
    t.pesagem().CheckBox1Click();
    // A box checked or unchecked here runs its handler, as a click would.
    if (visao.pesoPadraoMarcado() != eraPesoPadrao)
        t.tara().CheckBox5Click();
}

void ProdutoTerminal::ConfiguraDataImpressao()
{
    // Decides whether the operator may change the print date and, for portioned labels and
    // slaughter dates, sets that date. It relies on the flags leDestinoAbate has just read.
    ProdutoAtual &p = t.produto;
    visao.exibeRastreabilidade(t.dadosPesagem.utilizaControlePC);
    if (visao.rastreabilidadeVisivel() && Q_DetalhesProduto.Active())
        AtualizaRastreabilidadePecas(p.codigo_produto_new, campo(QStringLiteral("ID_ITEM_TABELA_PCP")));
    Query usuario;
    usuario.setSQL(ConsultasProduto::usuarioAlteraData());
    usuario.ParamByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
    usuario.Open();
    p.permite_alterar_data_impressa
        = usuario.FieldByName(QStringLiteral("PERMITE_ALTERAR_DATA_IMPRESSA")).AsFloat() == 1;
    // Origin T needs no permission from the line; the others do.
    const bool linhaPermite = ehTendal(t.dadosLinha.Origem)
        || t.sessao.linha(QStringLiteral("PERMITE_ALT_DT_IMPRES_SD_PRD")).AsFloat() != 0;
    // Line and employee both have to allow it, and the date must not be dictated by the order, the
    // slaughter or a portioned label.
    const bool habilitada = linhaPermite && !p.data_etiqueta_informada_op && p.permite_alterar_data_impressa
        && !t.dadosPesagem.DataProducaoDataAbate && !p.leituraEtiquetaPorcionado;
    visao.habilitaAlteracaoData(habilitada);
    // The date on a portioned label goes before the slaughter date.
    if (p.leituraEtiquetaPorcionado) {
        visao.fixaDataImpressao(p.etiquetaPorcionado.dataProducao.date());
    } else if (t.dadosPesagem.DataProducaoDataAbate) {
        const QDateTime abate = Q_DetalhesProduto.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime();
        // Without a slaughter date in the record, the server's current date is used and not the
        // terminal's clock.
        visao.defineDataImpressao(abate.isNull() ? DataHoraServidor().date() : abate.date());
    }
}

// The piece counters come with the remaining-pieces statement of the label validations, which
// they share; until then the group shows what it showed.
void ProdutoTerminal::AtualizaRastreabilidadePecas(const QString &, const QString &) { }

void ProdutoTerminal::DefineDataImpressao()
{
    // Works out two dates: the production date, noted in t.produto, and the print date, which the
    // operator may have fixed.
    ProdutoAtual &p = t.produto;
    const bool tendal = ehTendal(t.dadosLinha.Origem);
    visao.permiteAlterarDataPelaLinha(tendal
                                      || t.sessao.linha(QStringLiteral("PERMITE_ALT_DT_IMPRES_SD_PRD")).AsFloat() != 0);
    // A line without a company falls back to the company of the session.
    double empresa = t.sessao.empresaDaLinha();
    if (empresa == 0)
        empresa = EmpresaSessao();
    ConfiguracaoLinha &linha = t.linha();
    linha.abreParametros(empresa);
    // The production day need not be the calendar day: the company's day start and transaction
    // time take part in it.
    QDate producao = ConfiguracaoLinha::diaDeProducao(
        DataHoraServidor().date(), linha.Q_Parametros.FieldByName(QStringLiteral("HORA_TRANSACAO")).AsString(),
        linha.Q_Parametros.FieldByName(QStringLiteral("HORA_INICIO_DIA")).AsString());
    const QDateTime doProduto = Q_DetalhesProduto.FieldByName(QStringLiteral("DATA_PRODUCAO")).AsDateTime();
    // A production date on the order item replaces the calculated one, except for origin T.
    if (!tendal && !doProduto.isNull())
        producao = doProduto.date();
    p.data_producao = producao;
    // A fixed date stays until the product text changes, as Edit2Change unmarks it.
    if (!visao.dataFixa()) {
        QDate data = producao;
        const QDateTime etiqueta = Q_DetalhesProduto.FieldByName(QStringLiteral("DATA_ETIQUETA")).AsDateTime();
        const QDateTime abate = Q_DetalhesProduto.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime();
        // The label date goes first, then the slaughter date if the destination asks for it, then
        // the production date. With label 12, slaughter 10 and production 11 the result is 12;
        // without a label date it is 10 or, with the destination flag off, 11.
        if (!tendal && !etiqueta.isNull())
            data = etiqueta.date();
        else if (!tendal && t.dadosPesagem.DataProducaoDataAbate && !abate.isNull())
            data = abate.date();
        visao.defineDataImpressao(data);
    }
    // Read back from the window, which holds either the fixed date or the one just set.
    t.dadosPesagem.p_data = visao.dataImpressao();
}

void ProdutoTerminal::reabreEtiquetasLidas()
{
    // Closing drops the rows held in memory, and the statement returns none, so the list is empty
    // but ready for Append.
    qEtq.Close();
    qEtq.Open();
}

// The internal labels of the box are read in the conference dialog, starting from those read
// before and from a complete label scanned into the product field; the piece count is the
// number of labels confirmed.
bool ProdutoTerminal::LeEtiquetasInternas(bool solicitar)
{
    // The result says whether the product requires internal labels, not whether they were read: a
    // cancelled dialog returns true as well.
    const bool exige = exigeEtiquetaInterna();
    t.produto.vProdutoExigeLeituraEtiqueta = exige;
    QString &buffer = internas.codigoProtudoEtiquetaInterna;
    // The dialog opens when the caller asks for it or when a complete label is waiting in the
    // buffer.
    if (!exige || !(solicitar || etiquetaInternaCompleta(buffer)))
        return exige;
    reabreEtiquetasLidas();
    // The serial reader lent to the dialog comes back once the dialog has let it go.
    bool leitorEmprestado = false;
    // Declared before the dialog, so it runs after the dialog is destroyed. The flag is captured
    // by reference because the reader is lent only later.
    const auto devolveLeitor = qScopeGuard([this, &leitorEmprestado] { t.leitores().devolveLeitor(leitorEmprestado); });
    TF_ImpressaoEtiquetaConferencia dialogo(*this, visao.donoDialogoProduto());
    dialogo.vIdItemTabelaPCP = campo(QStringLiteral("ID_ITEM_TABELA_PCP")).toDouble();
    // Labels confirmed earlier are put back into the query, so the operator adds to them and does
    // not start over.
    for (const TEtiquetaInterna &lida : std::as_const(internas.etiquetaInterna)) {
        qEtq.Append();
        qEtq.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).setAsString(lida.CODIGO_BARRA);
        qEtq.FieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(lida.codigoProduto);
        qEtq.FieldByName(QStringLiteral("ID")).setAsFloat(lida.id);
        qEtq.Post();
    }
    // The buffered label is used up whatever happens in the dialog, and the focus returns to the
    // product.
    const auto fim = qScopeGuard([this, &buffer] {
        buffer.clear();
        if (visao.entradaProdutoAberta())
            visao.focaProduto();
    });
    // A dialog that ends by an error leaves no label read.
    auto descarta = qScopeGuard([this] { internas.etiquetaInterna.clear(); });
    // The label scanned into the product field is passed on as if it had been typed in the dialog.
    if (etiquetaInternaCompleta(buffer)) {
        dialogo.edtCodBarManual->setText(buffer);
        dialogo.edtCodBarManualExit();
    }
    // No weighing may start behind the open dialog.
    t.dadosPesagem.pesagemAtiva = false;
    leitorEmprestado = t.leitores().emprestaLeitor();
    ExibeModal(dialogo);
    // Without confirmation the guard still stands and empties the list.
    if (!dialogo.vConfirmado)
        return exige;
    // From here the labels are kept, so the guard must not clear them on return.
    descarta.dismiss();
    // One label stands for one piece: five labels confirmed give a count of 5.
    visao.definePecas(qEtq.RecordCount(), false);
    t.pesagem().AdrockSpinEdit1Exit();
    internas.etiquetaInterna.clear();
    // The list is rebuilt from the query, since the dialog may have added labels to it.
    for (qEtq.First(); !qEtq.Eof(); qEtq.Next())
        internas.etiquetaInterna.append({qEtq.FieldByName(QStringLiteral("ID")).AsFloat(),
                                         qEtq.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat(),
                                         qEtq.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).AsString()});
    return exige;
}

// ---- What the conference dialog reads and sets -----------------------------------------------

Query &ProdutoTerminal::etiquetasLidas()
{
    // Hands out the query itself and not a copy, so the rows the dialog adds are those
    // LeEtiquetasInternas counts afterwards.
    return qEtq;
}

QVariant ProdutoTerminal::empresaLinha() const
{
    return t.sessao.empresaDaLinha();
}

void ProdutoTerminal::zeraPecas()
{
    visao.zeraPecas();
}

void ProdutoTerminal::limpaEtiquetaInternaLida()
{
    internas.codigoProtudoEtiquetaInterna.clear();
}

// ---- The production-order label --------------------------------------------------------------

void ProdutoTerminal::edtEtiquetaKeyPress()
{
    // Taking the focus away makes the label field run its exit, where the order is searched.
    visao.focaProduto();
}

void ProdutoTerminal::edtEtiquetaExit()
{
    const QString lida = visao.textoEtiquetaOP();
    if (lida.trimmed().isEmpty())
        return;
    const EtiquetaOrdem etiqueta = leEtiquetaOrdem(lida);
    // Ends by Abort, so nothing after a call to it is run; the order id can be read below without
    // another test for that reason.
    auto naoLocalizada = [this] {
        ExibeMensagemPadrao(
            QCoreApplication::translate("ProdutoTerminal", "Ordem de Produção não Localizada para a Etiqueta Lida!"),
            15, false);
        t.pesagem().Habilita_Desabilita_Botoes(false);
        visao.limpaEtiquetaOP();
        Abort();
    };
    if (!etiqueta.idOrdem)
        naoLocalizada();
    Q_BuscaOP.Close();
    Q_BuscaOP.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(*etiqueta.idOrdem);
    // Process 0 searches the items of all processes of the order.
    Q_BuscaOP.ParamByName(QStringLiteral("id_processo")).setAsFloat(t.sessao.idProcesso().toDouble());
    Q_BuscaOP.ParamByName(QStringLiteral("tipo_etiqueta")).setAsString(etiqueta.tipo);
    Q_BuscaOP.ParamByName(QStringLiteral("codigo_produto")).setAsString(etiqueta.codigoProduto);
    Q_BuscaOP.Open();
    if (Q_BuscaOP.IsEmpty())
        naoLocalizada();
    if (visao.entradaProdutoAberta()) {
        QString produto = Q_BuscaOP.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        // When the order's line has grouped processes, the label stands for the product made from
        // the item found, if there is one.
        if (etiqueta.tipo == QLatin1String("OP")
            && Q_BuscaOP.FieldByName(QStringLiteral("POSSUI_PROCESSO_AGRUPADO")).AsFloat() != 0) {
            Query agrupado;
            agrupado.setSQL(ConsultasProduto::produtoDoProcessoAgrupado());
            agrupado.ParamByName(QStringLiteral("codigo_produto")).setAsString(produto);
            agrupado.Open();
            if (!agrupado.IsEmpty())
                produto = agrupado.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        }
        // The same product is not entered again, which spares a reload.
        if (visao.textoProduto() != produto) {
            visao.defineTextoProduto(produto);
            Edit2Exit();
        }
    }
    // Comes after Edit2Exit, which refreshes the order query. The label's order has to be among
    // its rows, and Locate also moves the query to it.
    const double idOrdem = Q_BuscaOP.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat();
    if (!t.ordem().Q_OrdemProducao.Active()
        || !t.ordem().Q_OrdemProducao.Locate(QStringLiteral("ID_TABELA_PCP"), idOrdem))
        naoLocalizada();
    visao.limpaEtiquetaOP();
}

// ---- Buttons and the piece count -----------------------------------------------------------

void ProdutoTerminal::btnProdutoClick()
{
    if (visao.entradaProdutoAberta())
        visao.focaProduto();
}

void ProdutoTerminal::B_SaldoProducaoClick()
{
    // The balance window works on the loaded record, so it needs both a product in the field and
    // an open query.
    if (!visao.textoProduto().isEmpty() && Q_DetalhesProduto.Active())
        visao.abreSaldoProducao();
}

void ProdutoTerminal::AdrockSpinEdit1Enter()
{
    // The count depends on the product, so without one the operator is sent back to that field.
    if (!visao.textoProduto().isEmpty())
        return;
    ExibeMensagemPadrao(QCoreApplication::translate("ProdutoTerminal",
                                                    "Operação não permitida!\rInforme o produto que será produzido."),
                        15, false);
    visao.focaProduto();
}

void ProdutoTerminal::AdrockSpinEdit1Change()
{
    // A new piece count invalidates a weight already read: weighing stops and the buffered
    // readings are dropped.
    t.dadosPesagem.pesagemAtiva = false;
    t.balanca().limpaBuffersBalanca();
    if (Q_DetalhesProduto.Active()) {
        Q_DetalhesProduto.Close(); // with the values it was opened with
        Q_DetalhesProduto.Open();
    }
}
