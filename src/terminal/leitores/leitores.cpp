/*
 * Turns what a serial barcode reader sends into a product entry on the terminal. Each packet
 * passes through fila to trataPacote, which resets the product on screen, keeps the trimmed code
 * in DadosEntrada and has it looked up as a barcode or typed into the product field. The port can
 * also be lent: emprestaLeitor closes it and its result goes back to devolveLeitor.
 */
#include "terminal/leitores/leitores.h"

#include "peripherals/rotinas.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/manipulador.h"
#include "terminal/leitores/visaoleitores.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/terminal.h"

#include <QScopeGuard>

Leitores::Leitores(Terminal &terminal, VisaoLeitores &visao, QObject *dono)
    : t(terminal), visao(visao), fila([this](const QString &pacote) { trataPacote(pacote); })
{
    ComPortLeitor = new PortaSerial(dono);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComPortLeitor->Port = QStringLiteral("COM2");
    DataPacketLeitor = new PacoteDados(dono);
    DataPacketLeitor->setObjectName(QStringLiteral("DataPacketLeitor"));
    // The lambda holds this, so the connection is kept for the destructor to cut; a later packet
    // would otherwise reach a destroyed object.
    ligacao = conecta(DataPacketLeitor, &PacoteDados::Packet, DataPacketLeitor,
                      [this](const QString &pacote) { DataPacketLeitorPacket(pacote); });
}

// The port and its packet belong to the window, which outlives this object by a little.
Leitores::~Leitores()
{
    QObject::disconnect(ligacao);
}

const TParametrizacaoPeriferico &Leitores::parametros()
{
    return t.balanca().parametroPeriferico;
}

bool Leitores::leitorSerial()
{
    return parametros().TipoLeitor == QLatin1String("S");
}

void Leitores::AbreLeitorSerial()
{
    // Both conditions are read again at each call, so a reopening follows the station's current
    // parameters.
    if (!leitorSerial() || parametros().TerminalSemPortaSerial != 0)
        return;
    AbrirPortaLeitor(ComPortLeitor, *DataPacketLeitor, parametros());
}

void Leitores::fechaLeitor()
{
    FecharPorta(ComPortLeitor);
}

bool Leitores::emprestaLeitor()
{
    if (!leitorSerial())
        return false;
    // Read before closing, since afterwards the port could no longer tell whether it had been
    // open.
    const bool aberto = ComPortLeitor->Connected();
    fechaLeitor();
    return aberto;
}

void Leitores::devolveLeitor(bool estavaAberto)
{
    if (estavaAberto)
        executaHandler([this] { AbreLeitorSerial(); });
}

void Leitores::DataPacketLeitorPacket(const QString &pacote)
{
    fila.recebe(pacote);
}

// Every packet empties the product and switches the scale file off; one of blanks only has the
// reader's buffers cleared besides.
void Leitores::trataPacote(const QString &pacote)
{
    visao.chaveBalanca(false);
    visao.defineTextoProduto(QString());
    visao.limpaDescricao();
    visao.zeraPecas();
    DadosEntrada = pacote.trimmed();
    // Tests the raw packet, not the trimmed code: three spaces go on to the buffer clearing, while
    // a packet of no characters stops here.
    if (pacote.isEmpty())
        return;
    DescartaNulosLeitor();
    // Runs on every way out from here, an exception included, so no code is left over for the next
    // packet.
    const auto limpa = qScopeGuard([this] {
        LimpaLeitor();
        DadosEntrada.clear();
    });
    ProcessaLeituraCodigo();
}

void Leitores::ProcessaLeituraCodigo()
{
    if (DadosEntrada.isEmpty() || !visao.entradaProdutoAberta())
        return;
    ProdutoTerminal &produto = t.entradaProduto();
    if (produto.ProdutoPorCodigoBarras()) {
        t.produto.codigo_produto_old.clear();
        produto.LocalizaProdutoEAN13(DadosEntrada);
        visao.ligaLeitorUSB(false);
        return;
    }
    // Edit2Exit is given no code, so the field has to hold it first.
    visao.defineTextoProduto(DadosEntrada.trimmed());
    produto.Edit2Exit();
}

void Leitores::DescartaNulosLeitor()
{
    if (leitorSerial())
        DescartaNulosPortaLeitor(ComPortLeitor);
}

void Leitores::LimpaLeitor()
{
    if (leitorSerial())
        LimpaPortaLeitor(ComPortLeitor);
}
