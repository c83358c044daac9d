/*
 * Takes weight text from three sources (serial packets, network chunks and a file) and turns it
 * into displayed weights and confirmations. Serial and network frames go through despacha, which
 * picks the reader by routine type or scale model; the file has its own reader in leArquivo. The
 * paths meet in aplica, which shows the result, stores the weight to record and may trigger the
 * automatic confirmation. The readers keep their memory between frames in dadosPesagem.leituras,
 * shared with CapturaBalanca, which clears its weights when the scale drops.
 */
#include "terminal/pesagem/leituraquadros.h"

#include "peripherals/leiturapeso.h"
#include "peripherals/tbalanca.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/log.h"
#include "terminal/lote/lotes.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/pesagem/visaoleitura.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QThread>

LeituraQuadros::LeituraQuadros(Terminal &terminal, VisaoLeitura &visao) : t(terminal), visao(visao) { }

// In standard-weight mode the weight is typed, and with a weight file only the file counts.
bool LeituraQuadros::ignoraQuadros() const
{
    return visao.pesoPadraoMarcado() || t.sessao.pesoDeArquivo();
}

// Taken afresh for every reading, because the product, the tare and the automatic switch can
// change between frames. The weight limit is 0 while the product details query is closed.
ContextoLeitura LeituraQuadros::contexto()
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    ContextoLeitura c;
    c.pesagemAtiva = t.dadosPesagem.pesagemAtiva;
    c.produtoEscolhido = visao.produtoEscolhido();
    c.detalhesAbertos = detalhes.Active();
    c.limitePeso = detalhes.Active() ? detalhes.FieldByName(QStringLiteral("LIMITE_PESO")).AsFloat() : 0;
    c.validaPesoMinimoMaximo = t.lotes().estado.validaPesoMinimoMaximo;
    c.parametrizado = t.balanca().parametrizado;
    c.automatica = visao.pesagemAutomaticaMarcada();
    c.tara = t.tara().estado.p_tara;
    c.taraAgregada = t.tara().estado.taraAgregada;
    c.embalagemPlastica = t.tara().estado.vUtilizaEmbalagemPlastica == 1;
    return c;
}

void LeituraQuadros::despacha(const QString &quadro)
{
    CapturaBalanca &balanca = t.balanca();
    const TParametrizacaoPeriferico &p = balanca.parametroPeriferico;
    const ContextoLeitura ctx = contexto();
    MemoriaLeitura &m = t.dadosPesagem.leituras;
    if (p.TipoRotinaBalanca == QLatin1String("G")) {
        if (!ctx.pesagemAtiva)
            return; // the scale's pause is for frames that are read
        // Blocks the calling thread for the configured number of milliseconds before the frame is
        // read.
        if (p.TempoEspera > 0)
            QThread::msleep(p.TempoEspera);
        try {
            aplica(LeituraBalanca::LeituraGenerica(*balanca.objBalanca, quadro, ctx, m));
        } catch (const EAbort &) {
            // EAbort is passed on so a deliberate abort is not reported as an error; other
            // exceptions end in the message below and do not leave this method.
            throw;
        } catch (...) {
            MessageDlg(QCoreApplication::translate("LeituraQuadros", "Erro na Rotina de Pesagem Genérica. Erro:")
                           + textoDaExcecao(),
                       TipoMensagem::mtError, mbOK);
        }
        return;
    }
    // A model that matches none of these names has its frame dropped without a message.
    const QString modelo = balanca.modeloBalanca();
    if (modelo == QLatin1String("LIDER"))
        aplica(LeituraBalanca::LeituraLider(quadro, p, ctx, m));
    else if (modelo == QLatin1String("TOLEDO"))
        aplica(LeituraBalanca::LeituraToledo(quadro, p, ctx, m));
    else if (modelo == QLatin1String("LIBRATEK"))
        aplica(LeituraBalanca::LeituraLibraTek(quadro, p, ctx, m));
    else if (modelo == QLatin1String("DIGITRON"))
        aplica(LeituraBalanca::LeituraDigitron(quadro, p, ctx, m));
}

// The order matters: the net weight is stored and the button set before the confirmation is fired,
// so the confirmation works on this frame's weight. A result that shows nothing leaves Peso_Gravar
// as it was, and a decision other than the two tested leaves the button alone.
void LeituraQuadros::aplica(const ResultadoLeitura &r)
{
    if (r.mostra) {
        visao.mostraPesos(r.bruto, r.liquido, r.formatoLider);
        t.dadosPesagem.Peso_Gravar = r.liquido;
    }
    if (r.decisao == DecisaoLeitura::Desabilita)
        visao.desligaConfirmacao();
    else if (r.decisao == DecisaoLeitura::Confirma)
        visao.ligaConfirmacao();
    if (r.disparaConfirmacao)
        ConfirmaPesagemEstabilizada();
}

void LeituraQuadros::ComDataPacketBalancaPacket(const QString &pacote)
{
    LeituraPeso::AjustaSeparadorDecimal();
    if (ignoraQuadros())
        return;
    despacha(pacote);
    // With this protocol the frame is the reply to solicitaLeitura, so its arrival carries on the
    // confirmation the operator began.
    if (t.balanca().parametroPeriferico.protocoloBalancaPrix == 1)
        t.pesagem().BitBtn31Click(true);
}

// Network chunks are assembled into frames first; a frame no longer holds its start character.
void LeituraQuadros::ssClientBalancaRead(const QByteArray &dados)
{
    if (ignoraQuadros())
        return;
    TBalanca &balanca = *t.balanca().objBalanca;
    balanca.setUltimaLeituraBalanca(QDateTime::currentDateTime());
    // Latin-1 gives one character per byte, so configured character positions match the bytes
    // sent. A blank result means there is no frame to read yet.
    const QString quadro = balanca.geraStringLeitura(QString::fromLatin1(dados));
    if (!quadro.trimmed().isEmpty())
        despacha(quadro);
}

void LeituraQuadros::ConfirmaPesagemEstabilizada()
{
    const bool automatica = visao.pesagemAutomaticaMarcada();
    if (automatica)
        visao.chaveBalanca(false); // the weighing timer waits while the label is made
    // The produced quantity is checked in manual weighing too; what follows is for automatic
    // weighing.
    if (t.dadosLinha.Origem != QLatin1String("T") && t.produto.generica == 0)
        t.pesagem().VerificaQuantidadeProduzida();
    if (!automatica)
        return;
    t.pesagem().BitBtn31Click(false);
    // Switched back on only when the station has its scale parameters loaded.
    if (t.balanca().parametrizado)
        visao.chaveBalanca(true);
}

void LeituraQuadros::Liga()
{
    visao.ligaTemporizadorArquivo(true);
    LeituraBalanca::LigaArquivo(t.dadosPesagem.leituras);
    visao.desligaConfirmacao();
    // A file left from before the switch was turned on would be taken for a new weight. Failing to
    // delete it is only logged.
    if (QFile::exists(t.sessao.arquivo_balanca) && !QFile::remove(t.sessao.arquivo_balanca))
        qCDebug(lcTerminal) << "arquivo de peso não apagado ao ligar:" << t.sessao.arquivo_balanca;
}

void LeituraQuadros::Desliga()
{
    visao.ligaTemporizadorArquivo(false);
}

void LeituraQuadros::Timer2Timer()
{
    const QString caminho = t.sessao.arquivo_balanca;
    // Until a product is entered the file is neither read nor deleted, so its weight waits for the
    // product.
    if (visao.textoProduto().trimmed().isEmpty() || !QFile::exists(caminho))
        return;
    // The other program writes the file again: it is deleted whatever the reading did, tried
    // three times, so a file that fails is not read again at every tick.
    const auto apaga = qScopeGuard([&caminho] {
        for (int tentativa = 0; tentativa < 3 && QFile::exists(caminho); ++tentativa)
            QFile::remove(caminho);
    });
    // leArquivo's QFile closes when that call returns, before the guard deletes the file; Windows
    // may refuse to delete a file that is still open.
    leArquivo(caminho);
}

void LeituraQuadros::leArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcTerminal) << "arquivo de peso ilegível:" << caminho << arquivo.errorString();
        return;
    }
    // Positions count from the line's first character: only the line end is removed.
    QString linha = QString::fromLatin1(arquivo.readLine());
    // A line "  12,50\r\n" loses its last two characters and keeps its leading spaces, which count
    // as positions.
    while (linha.endsWith(QLatin1Char('\n')) || linha.endsWith(QLatin1Char('\r')))
        linha.chop(1);
    if (!t.dadosPesagem.verifica_tara)
        t.tara().Atualiza_Tara();
    ContextoLeitura ctx = contexto();
    // The file reading uses the tare shown on screen in place of the stored one, so it is read
    // after the refresh above.
    ctx.tara = visao.taraMostrada();
    const ResultadoLeitura r = LeituraBalanca::LeituraArquivo(linha, t.balanca().modeloBalanca(), t.sessao.v_origem,
                                                              ctx, t.dadosPesagem.leituras);
    aplica(r);
}
