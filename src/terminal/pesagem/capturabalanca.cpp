/*
 * Keeps the station's scale list, the peripheral record of the chosen scale and the connection its
 * frames come through. carregaBalancas fills the query and the record; iniciaCaptura then connects
 * the chosen scale and arms weighing, and cmbBalancaClick connects again when another is picked.
 * Both take the scale from the current row of qryBalanca. A timer tick compares the connection
 * with the previous tick to drop stale readings and to bring a network scale back.
 * parametroPeriferico is shared by these steps and overwritten while the port list is built, so
 * the order of loading matters.
 */
#include "terminal/pesagem/capturabalanca.h"

#include "host/u_norta.h"
#include "peripherals/rotinas.h"
#include "peripherals/tbalanca.h"
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/interacao.h"
#include "terminal/leitores/leitores.h"
#include "terminal/log.h"
#include "terminal/pesagem/visaobalanca.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

namespace {

// The station's scale items, the default first. INDICE numbers the station's distinct ports
// (a port, or a network address), serial ports first.
const char *const SQL_BALANCA
    = R"(SELECT /*PRG# 4902*/ PB.DESCRICAO_BALANCA, PB.ID_BALANCA, PB.ID_PARAMETRO_BALANCA_ITEM, PB.PORTA,
       PB.ID_PARAMETRO_BALANCA, DENSE_RANK() OVER (ORDER BY PB.PORTA, PB.IP_PORTA, PB.IP) - 1 INDICE,
       PB.PADRAO, P.CODIGO_EMPRESA, B.NOME_MODELO_BALANCA
  FROM NORTA_PCP.PARAMETRO_BALANCA_ITEM PB
  JOIN NORTA_PCP.BALANCA B ON PB.ID_BALANCA = B.ID_BALANCA
  JOIN NORTA_PCP.PARAMETRO_BALANCA P ON PB.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.ESTACAO = :NOME_ESTACAO
 ORDER BY PB.PADRAO DESC)";

// One row per distinct port of the station, in the order of INDICE above.
const char *const SQL_LISTA_BALANCA
    = R"(SELECT /*PRG# 4902*/ ROW_NUMBER() OVER (ORDER BY PB.PORTA) - 1 INDICE, PB.PORTA,
       MIN(PB.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM
  FROM NORTA_PCP.PARAMETRO_BALANCA_ITEM PB
  JOIN NORTA_PCP.PARAMETRO_BALANCA P ON PB.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.ESTACAO = :NOME_ESTACAO
 GROUP BY PB.PORTA
 ORDER BY PB.PORTA)";

// A dropped network scale is tried again every six lamp ticks (three seconds).
constexpr int kTiquesEntreReconexoes = 6;

// The component becomes a child of `dono`, which deletes it with its other children.
template <typename Componente>
Componente *cria(const char *nome, QObject *dono)
{
    auto *c = new Componente(dono);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// Code 0 stands for no character and gives an empty string, not a string holding a NUL.
QString caractere(int codigo)
{
    return codigo == 0 ? QString() : QString(QChar(codigo));
}

} // namespace

CapturaBalanca::CapturaBalanca(Terminal &terminal, VisaoBalanca &visao, QObject *dono)
    : objBalanca(std::make_unique<TBalanca>()), t(terminal), visao(visao), dono(dono)
{
    qryBalanca.setSQL(QString::fromUtf8(SQL_BALANCA));
    Q_ListaBalanca.setSQL(QString::fromUtf8(SQL_LISTA_BALANCA));
    // This port is just the starting one: ConectaBalanca later points ComPortBalanca at an entry
    // of FListaDeBalanca, while the packet and socket components stay the same.
    ComPortBalanca = cria<PortaSerial>("ComPortBalanca", dono);
    ComDataPacketBalanca = cria<PacoteDados>("ComDataPacketBalanca", dono);
    ComDataPacketBalanca->IncludeStrings = true; // the readers look for the start and end characters
    ssClientBalanca = cria<ClienteSocket>("ssClientBalanca", dono);
}

CapturaBalanca::~CapturaBalanca() = default;

// Follows the current row of qryBalanca, so the cursor must be on the chosen item before the call.
void CapturaBalanca::carregaParametrosDoItem()
{
    parametroPeriferico = CarregaParametrizacaoPeriferico(
        int(t.sessao.empresaDaLinha()), NomeEstacao(),
        qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger());
}

void CapturaBalanca::carregaBalancas()
{
    empresa = t.sessao.empresaDaLinha();
    qryBalanca.Close();
    qryBalanca.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(NomeEstacao());
    qryBalanca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    qryBalanca.Open();
    // An empty list disables production and warns the operator, but the rest of the load still
    // runs.
    if (qryBalanca.IsEmpty())
        MessageBoxAtencao(QCoreApplication::translate(
            "CapturaBalanca", "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
    visao.habilitaProducao(!qryBalanca.IsEmpty());
    // The query sorts by PADRAO descending, so the first row is the station's default scale.
    qryBalanca.First();
    visao.escolheBalanca(qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value());
    // The chosen item's record first: the choice is shown or hidden by it, not by the last one's.
    carregaParametrosDoItem();
    ExibeSelecaoBalanca();
    ComDataPacketBalanca->StartString = caractere(parametroPeriferico.CaracterInicio);
    ComDataPacketBalanca->StopString = caractere(parametroPeriferico.CaracterFim);
    // Without a serial port the load stops here: the serial reader is not opened, the port list is
    // not built, and `parametrizado` tells the frame readers so through their context.
    if (parametroPeriferico.TerminalSemPortaSerial) {
        visao.exibeLiga(false);
        parametrizado = false;
        return;
    }
    t.leitores().AbreLeitorSerial();
    visao.exibeLiga(t.sessao.pesoDeArquivo());
    parametrizado = true;
    // Kept last because its loop overwrites parametroPeriferico; the lines above still need the
    // chosen item's record.
    MontaListaBalancas();
}

void CapturaBalanca::MontaListaBalancas()
{
    // The list is built once in the object's life. Later calls keep the same connection objects,
    // so pointers to them such as ComPortBalanca stay valid across a reload of the scales.
    if (listaMontada)
        return;
    listaMontada = true;
    Q_ListaBalanca.Close();
    Q_ListaBalanca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(int(t.sessao.empresaDaLinha()));
    Q_ListaBalanca.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(NomeEstacao());
    Q_ListaBalanca.Open();
    for (Q_ListaBalanca.First(); !Q_ListaBalanca.Eof(); Q_ListaBalanca.Next()) {
        // The record left behind is the last row's, until the next reload.
        parametroPeriferico = CarregaParametrizacaoPeriferico(
            int(t.sessao.empresaDaLinha()), NomeEstacao(),
            Q_ListaBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger());
        // The list is addressed by position through INDICE, so entries must be appended in the
        // query's order. ConectaBalanca reaches a network scale through ssClientBalanca, not
        // through the entry made here.
        if (parametroPeriferico.balancaComunicacao == QLatin1String("S"))
            FListaDeBalanca << new PortaSerial(dono);
        else if (parametroPeriferico.balancaComunicacao == QLatin1String("I"))
            FListaDeBalanca << new ClienteSocket(dono);
    }
}

// Returns null both for a position outside the list and for one that holds a network connection.
// With two serial ports followed by a network one, indices 0 and 1 give a port, while 2, 3 and -1
// give null.
PortaSerial *CapturaBalanca::PortaBalancaPorIndice(int indice) const
{
    return qobject_cast<PortaSerial *>(FListaDeBalanca.value(indice));
}

void CapturaBalanca::ExibeSelecaoBalanca()
{
    // The second flag is false for exactly one scale item; zero items or two both make it true.
    visao.exibeSelecaoBalanca(!parametroPeriferico.TerminalSemPortaSerial, qryBalanca.RecordCount() != 1);
}

// Copies the loaded record into the generic reader, so it must run after carregaParametrosDoItem;
// otherwise the frames would be cut with the previous scale's positions.
void CapturaBalanca::ConfiguraObjBalanca()
{
    const TParametrizacaoPeriferico &p = parametroPeriferico;
    TBalanca &b = *objBalanca;
    b.setPosicaoCaracterEstabilizacao(p.PosicoesInicioEstab);
    b.setCaracterPesoEstavel(p.CaracterEstab);
    b.setPosicaoInicioPeso(p.PosicoesInicioPeso);
    b.setTamanhoPeso(p.TamanhoString);
    b.setCasasDecimaisPeso(p.NumeroDecimais);
    b.setUtilizaEstabilizacaoBalanca(p.UtilizaEstabilizacaoBalanca);
    b.setQuantidadeVerificacoesPeso(p.QuantidadeVerificacaoPeso);
    b.setUtilizaProtocoloPrt1(p.protocoloBalancaPrix == 1);
    b.setTamanhoBuffer(p.TamanhoBuffer);
    b.setCaracterInicioString(p.CaracterInicio);
}

// `p` is a copy: what the connection learns (the item, a detected port) stays out of the terminal's record.
void CapturaBalanca::ConectaBalanca(TParametrizacaoPeriferico p)
{
    // One kind of connection is in use at a time: choosing a serial scale closes the network
    // client, and choosing a network scale closes the current serial port.
    if (p.balancaComunicacao == QLatin1String("S")) {
        FecharPorta(ssClientBalanca);
        PortaSerial *porta = PortaBalancaPorIndice(qryBalanca.FieldByName(QStringLiteral("INDICE")).AsInteger());
        if (!porta) {
            // Nothing to read from: the previous scale's port closes and the lamp goes off.
            qCWarning(lcTerminal) << "nenhuma porta serial na posição da balança escolhida";
            FecharPorta(ComPortBalanca);
            ComPortBalanca = nullptr;
            return;
        }
        ComPortBalanca = porta;
        ComDataPacketBalanca->setComPort(porta);
        ComDataPacketBalanca->StartString = caractere(p.CaracterInicio);
        ComDataPacketBalanca->StopString = caractere(p.CaracterFim);
        // Two scale items can share a port, so it may already be open with another item's
        // settings. Closing it first lets it reopen with those of `p`.
        if (porta->Connected())
            porta->Close();
        AbrirPortaBalanca(porta, p);
        // The item's id is filled in before the detection call, which receives this copy of the
        // record.
        p.id_parametro_balanca_item = qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value();
        DetectarPortaBalanca(p, *porta);
    } else if (p.balancaComunicacao == QLatin1String("I") && !ssClientBalanca->Active()) {
        FecharPorta(ComPortBalanca);
        AbrirPortaBalanca(ssClientBalanca, p);
        ConexaoBalancaAtiva(*ssClientBalanca);
    }
}

void CapturaBalanca::iniciaCaptura()
{
    // Must come before the record is loaded: the first build of the list leaves
    // parametroPeriferico on its last row, and the connection below would use the wrong scale's
    // settings.
    MontaListaBalancas();
    // Detached while the record changes, so bytes from the earlier port are not read with the new
    // scale's parameters. ConectaBalanca attaches the new port.
    ComDataPacketBalanca->setComPort(nullptr);
    carregaParametrosDoItem();
    if (!parametroPeriferico.TerminalSemPortaSerial) {
        if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
            ConfiguraObjBalanca();
        ConectaBalanca(parametroPeriferico);
        if (!t.leitores().ComPortLeitor->Connected())
            t.leitores().AbreLeitorSerial();
    }
    // Weighing is armed even on a terminal without a serial port, where the connection steps above
    // are skipped.
    t.dadosPesagem.leituras.Nova_Pesagem = true;
    t.dadosPesagem.pesagemAtiva = true;
}

// Repeats the connection steps of iniciaCaptura for the newly picked item but does not arm
// weighing, so pesagemAtiva keeps its value. On a terminal without a serial port it returns with
// the packet component detached.
void CapturaBalanca::cmbBalancaClick()
{
    ComDataPacketBalanca->setComPort(nullptr);
    carregaParametrosDoItem();
    if (parametroPeriferico.TerminalSemPortaSerial)
        return;
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        ConfiguraObjBalanca();
    ConectaBalanca(parametroPeriferico);
    // A request/reply scale sends nothing until asked, so with a product entered and standard
    // weight off the screen waits for a reading. In the other cases the display is zeroed.
    const bool aguardaLeitura = parametroPeriferico.protocoloBalancaPrix == 1 && !visao.pesoPadraoMarcado()
        && !visao.textoProduto().isEmpty();
    if (aguardaLeitura)
        visao.aguardaPesagem();
    else
        visao.zeraPesagem();
    t.entradaProduto().ConfiguraPesoPadrao(false);
}

void CapturaBalanca::Timer1Timer()
{
    // ComPortBalanca is null after a choice that found no serial port, so it is tested before use.
    const bool serial = ComPortBalanca && ComPortBalanca->Connected() && ComDataPacketBalanca;
    const bool acesa = serial || ssClientBalanca->Active();
    visao.acendeStatusBalanca(acesa);
    // Acts on the change from lit to dark, so the readings are dropped once per disconnection and
    // not at every dark tick. balancaAcesa must therefore be updated after this test.
    if (balancaAcesa && !acesa && t.dadosPesagem.pesagemAtiva)
        esqueceLeituras();
    balancaAcesa = acesa;
    reconectaRede();
}

// The weight on display is no longer read: confirming it would record a box nobody is weighing
// now. Weighing starts over with the scale's next frames.
void CapturaBalanca::esqueceLeituras()
{
    qCWarning(lcTerminal) << "balança desconectada durante a pesagem";
    MemoriaLeitura &leituras = t.dadosPesagem.leituras;
    leituras.nPeso1 = leituras.nPeso2 = leituras.nPeso3 = 0;
    visao.mostraBalancaDesconectada();
}

// A network scale that dropped (switched off, cable pulled) is connected again while weighing,
// quietly: the lamp tells the operator, and nothing waits.
void CapturaBalanca::reconectaRede()
{
    const bool rede
        = parametroPeriferico.balancaComunicacao == QLatin1String("I") && !parametroPeriferico.TerminalSemPortaSerial;
    // A socket still looking up or connecting is not in UnconnectedState, so an attempt under way
    // resets the count and is not interrupted by another Open.
    if (!rede || !t.dadosPesagem.pesagemAtiva
        || ssClientBalanca->Socket().state() != QAbstractSocket::UnconnectedState) {
        tiquesSemRede = 0;
        return;
    }
    // The count goes from 1 to 5 and returns; the sixth tick finds 6, resets it and opens the
    // socket.
    if (++tiquesSemRede < kTiquesEntreReconexoes)
        return;
    tiquesSemRede = 0;
    qCInfo(lcTerminal) << "balança de rede" << parametroPeriferico.balancaIP << "desconectada: conectando de novo";
    ssClientBalanca->Host = parametroPeriferico.balancaIP;
    ssClientBalanca->Port = parametroPeriferico.balancaIpPorta;
    ssClientBalanca->Open();
}

void CapturaBalanca::solicitaLeitura()
{
    // Marks a new weighing even when no port is connected; in that case no command is written.
    t.dadosPesagem.leituras.Nova_Pesagem = true;
    if (PortaSerial *porta = ComDataPacketBalanca->ComPort(); porta && porta->Connected())
        porta->Write(QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
}

// Trimmed and upper-cased because LeituraQuadros compares it with upper-case names: " Toledo "
// becomes "TOLEDO".
QString CapturaBalanca::modeloBalanca()
{
    return qryBalanca.FieldByName(QStringLiteral("NOME_MODELO_BALANCA")).AsString().trimmed().toUpper();
}

void CapturaBalanca::limpaBuffersBalanca()
{
    if (ComPortBalanca && ComPortBalanca->Connected())
        ComPortBalanca->ClearBuffer(true, true);
}

// Closes the listed connections but keeps their objects, so a later ConectaBalanca can open them
// again.
void CapturaBalanca::fechaConexoes()
{
    ComDataPacketBalanca->setComPort(nullptr);
    for (QObject *conexao : std::as_const(FListaDeBalanca))
        FecharPorta(conexao);
}

// Final release: objBalanca is null afterwards and ConfiguraObjBalanca dereferences it, so no
// scale may be configured after this call.
void CapturaBalanca::liberaConexoes()
{
    objBalanca.reset();
    ComDataPacketBalanca->setComPort(nullptr);
    for (QObject *conexao : std::as_const(FListaDeBalanca)) {
        if (auto *porta = qobject_cast<PortaSerial *>(conexao); porta && porta->Connected())
            porta->Close();
        // Cleared before the delete, or the next timer tick would call Connected() on a destroyed
        // port.
        if (conexao == ComPortBalanca)
            ComPortBalanca = nullptr;
        // Deleting a QObject also removes it from its parent, so `dono` does not delete it a
        // second time.
        delete conexao;
    }
    FListaDeBalanca.clear();
}
