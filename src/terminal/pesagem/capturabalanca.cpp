#include "terminal/pesagem/capturabalanca.h"

#include "host/u_norta.h"
#include "peripherals/rotinas.h"
#include "peripherals/tbalanca.h"
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/interacao.h"
#include "terminal/leitores/leitores.h"
#include "terminal/pesagem/visaobalanca.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

namespace {

// The station's scale items, the default first. INDICE numbers the station's distinct ports.
const char *const SQL_BALANCA = R"(SELECT /*PRG# 4902*/ PB.DESCRICAO_BALANCA, PB.ID_BALANCA, PB.ID_PARAMETRO_BALANCA_ITEM, PB.PORTA,
       PB.ID_PARAMETRO_BALANCA, DENSE_RANK() OVER (ORDER BY PB.PORTA, PB.IP_PORTA, PB.IP) - 1 INDICE,
       PB.PADRAO, P.CODIGO_EMPRESA, B.NOME_MODELO_BALANCA
  FROM NORTA_PCP.PARAMETRO_BALANCA_ITEM PB
  JOIN NORTA_PCP.BALANCA B ON PB.ID_BALANCA = B.ID_BALANCA
  JOIN NORTA_PCP.PARAMETRO_BALANCA P ON PB.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.ESTACAO = :NOME_ESTACAO
 ORDER BY PB.PADRAO DESC)";

template <typename Componente>
Componente *cria(const char *nome, QObject *dono)
{
    auto *c = new Componente(dono);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QString caractere(int codigo)
{
    return codigo == 0 ? QString() : QString(QChar(codigo));
}

} // namespace

CapturaBalanca::CapturaBalanca(Terminal &terminal, VisaoBalanca &visao, QObject *dono)
    : objBalanca(std::make_unique<TBalanca>()), t(terminal), visao(visao)
{
    qryBalanca.setSQL(QString::fromUtf8(SQL_BALANCA));
    ComPortBalanca = cria<PortaSerial>("ComPortBalanca", dono);
    ComDataPacketBalanca = cria<PacoteDados>("ComDataPacketBalanca", dono);
    ssClientBalanca = cria<ClienteSocket>("ssClientBalanca", dono);
}

CapturaBalanca::~CapturaBalanca() = default;

void CapturaBalanca::carregaBalancas()
{
    empresa = t.sessao.empresaDaLinha();
    qryBalanca.Close();
    qryBalanca.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(NomeEstacao());
    qryBalanca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    qryBalanca.Open();
    if (qryBalanca.IsEmpty())
        MessageBoxAtencao(QStringLiteral("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
    visao.habilitaProducao(!qryBalanca.IsEmpty());
    qryBalanca.First();
    const QVariant item = qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value();
    visao.escolheBalanca(item);
    ExibeSelecaoBalanca();
    parametroPeriferico = CarregaParametrizacaoPeriferico(int(empresa), NomeEstacao(), item.toInt());
    ComDataPacketBalanca->StartString = caractere(parametroPeriferico.CaracterInicio);
    ComDataPacketBalanca->StopString = caractere(parametroPeriferico.CaracterFim);
    if (parametroPeriferico.TerminalSemPortaSerial) {
        visao.exibeLiga(false);
        parametrizado = false;
        return;
    }
    t.leitores().AbreLeitorSerial();
    visao.exibeLiga(t.sessao.pesoDeArquivo());
    parametrizado = true;
    MontaListaBalancas();
}

void CapturaBalanca::limpaBuffersBalanca()
{
    if (ComPortBalanca->Connected())
        ComPortBalanca->ClearBuffer(true, true);
}

void CapturaBalanca::fechaConexoes()
{
    ComDataPacketBalanca->setComPort(nullptr);
    for (QObject *conexao : std::as_const(FListaDeBalanca))
        FecharPorta(conexao);
}

void CapturaBalanca::liberaConexoes()
{
    objBalanca.reset();
    ComDataPacketBalanca->setComPort(nullptr);
    for (QObject *conexao : std::as_const(FListaDeBalanca)) {
        if (auto *porta = qobject_cast<PortaSerial *>(conexao); porta && porta->Connected())
            porta->Close();
        delete conexao;
    }
    FListaDeBalanca.clear();
}

// Filled by scale capture.
void CapturaBalanca::ExibeSelecaoBalanca() {}
void CapturaBalanca::MontaListaBalancas() {}
