#include "terminal/pesagem/pesagem.h"

#include "host/u_norta.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/lote/lotes.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/visaopesagem.h"
#include "terminal/preetiqueta/preetiqueta.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

Pesagem::Pesagem(Terminal &terminal, VisaoPesagem &visao) : t(terminal), visao(visao) { }

void Pesagem::Habilita_Desabilita_Botoes(bool situacao)
{
    if (situacao) {
        visao.liberaEntrada(informaPecas(), porCodigoBarras());
        t.linha().ajustaEstornos();
        t.dadosPesagem.AbortaProcesso = false;
        return;
    }
    const QString &origem = t.dadosLinha.Origem;
    visao.travaEntrada(t.dadosPesagem.replicar != 0 || origem == QLatin1String("P") || origem == QLatin1String("E"));
    t.dadosPesagem.AbortaProcesso = true;
}

// The product is read by a barcode reader rather than typed.
bool Pesagem::porCodigoBarras()
{
    return t.sessao.linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).AsFloat() == 0
        && t.sessao.linha(QStringLiteral("IDENTIFICA_PRODUTO_PRODUZIR")).AsString() == QLatin1String("B");
}

// The line asks for the pieces, unless the product's internal labels count them.
bool Pesagem::informaPecas()
{
    return t.sessao.linha(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 1
        && !t.produto.vProdutoExigeLeituraEtiqueta;
}

void Pesagem::B_ProducaoClick()
{
    if (!visao.producaoHabilitada())
        return;
    if (!visao.pesagemAutomaticaMarcada())
        visao.ligaChaveBalanca();
    const bool reprocessando = t.modo.reprocessa;
    t.modo.Operacao = QStringLiteral("PR");
    t.modo.producao = true;
    t.produto.codigo_produto_new.clear();
    t.produto.id_item_tabela_pcp_new.clear();
    t.lotes().BuscaLote();
    t.balanca().iniciaCaptura();
    static const QStringList origensQuePesam{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("E"),
                                             QStringLiteral("M"), QStringLiteral("I")};
    if (origensQuePesam.contains(t.sessao.v_origem)) {
        visao.abreEntradaProducao(informaPecas(), porCodigoBarras());
        t.linha().ajustaEstornos();
    }
    if (reprocessando) { // production start ends a reprocessing run
        t.modo.iniciaProducao();
        t.linha().ajustaEstornos();
    }
    visao.entraEmProducao();
    if (t.sessao.possuiEtapas())
        t.progresso().atualizaGradeProdutos();
    if (t.balanca().parametroPeriferico.protocoloBalancaPrix == 1 && !visao.pesoPadraoMarcado()
        && !visao.textoProduto().isEmpty())
        visao.aguardaPesagem();
    t.preEtiqueta().HabilitaLeituraPreEtiqueta();
}

// Filled by the weighing cycle.
void Pesagem::VerificaQuantidadeProduzida() { }

// The request/reply scale's read command; the rest of the confirmation comes with the print cycle.
void Pesagem::BitBtn31Click(bool doPacote)
{
    const bool pedeLeitura
        = t.balanca().parametroPeriferico.protocoloBalancaPrix == 1 && !visao.pesoPadraoMarcado() && !doPacote;
    if (pedeLeitura)
        t.balanca().solicitaLeitura();
}

void Pesagem::CheckBox1Click()
{
    t.dadosPesagem.replicar = visao.multiplasEtiquetasMarcada() ? 1 : 0;
}

void Pesagem::retomaPesagem()
{
    if (t.sessao.pesoDeArquivo())
        return;
    t.dadosPesagem.pesagemAtiva = true;
    t.balanca().limpaBuffersBalanca();
}

void Pesagem::AdrockDateTimeEdit1PropertiesChange()
{
    t.dadosPesagem.pesagemAtiva = false;
    t.balanca().limpaBuffersBalanca();
}

void Pesagem::AdrockDateTimeEdit1Exit()
{
    retomaPesagem();
    const QDateTime servidor = DataHoraServidor();
    if (visao.dataImpressao() > servidor.date()) {
        MessageDlg(QCoreApplication::translate("Pesagem", " Data Não Pode Ser Maior Que A Atual !"),
                   TipoMensagem::mtError, mbOK);
        visao.defineDataImpressao(servidor.date());
        Abort();
    }
}
