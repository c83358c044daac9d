#include "terminal/pesagem/pesagem.h"

#include "host/u_norta.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/visaopesagem.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

Pesagem::Pesagem(Terminal &terminal, VisaoPesagem &visao) : t(terminal), visao(visao) {}

void Pesagem::Habilita_Desabilita_Botoes(bool situacao)
{
    if (situacao) {
        const bool informaPecas = t.sessao.linha(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 1;
        const bool porCodigoBarras = t.sessao.linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).AsFloat() == 0
            && t.sessao.linha(QStringLiteral("IDENTIFICA_PRODUTO_PRODUZIR")).AsString() == QLatin1String("B");
        visao.liberaEntrada(informaPecas && !t.produto.vProdutoExigeLeituraEtiqueta, porCodigoBarras);
        t.linha().ajustaEstornos();
        t.dadosPesagem.AbortaProcesso = false;
        return;
    }
    const QString &origem = t.dadosLinha.Origem;
    visao.travaEntrada(t.dadosPesagem.replicar != 0 || origem == QLatin1String("P") || origem == QLatin1String("E"));
    t.dadosPesagem.AbortaProcesso = true;
}

// Production mode and the weighing cycle come with the weighing operation.
void Pesagem::B_ProducaoClick() {}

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
        MessageDlg(QStringLiteral(" Data Não Pode Ser Maior Que A Atual !"), TipoMensagem::mtError, mbOK);
        visao.defineDataImpressao(servidor.date());
        Abort();
    }
}
