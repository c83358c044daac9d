/*
 * Prints labels already recorded a second time and reopens a recorded unit for reprocessing. The
 * second copy and the reprint of the last label both ask for a password, check a permission of the
 * user typed there, find a box number, load its unit into Q_Produto and hand a request built by
 * pedidoDeCopia to the label engine. Reprocessing skips the password, keeps the unit's id as the
 * previous lot and feeds its product code into product entry. The steps share numero_caixa,
 * Q_Produto and the dialogs detalhe and senha, so the number must be set and the unit opened
 * before a request is built. Each action holds weighing back while it runs and resumes it near its
 * end.
 */
#include "terminal/segundavia/segundavia.h"

#include "dialogs/tf_impressaoetiquetasdetalhe.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_mensagempadrao.h"
#include "dialogs/tf_verificasenha.h"
#include "labels/tetiqueta.h"
#include "labels/tgeraetiquetatesteira.h"
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/estorno/consultaunidade.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/leitores/leitores.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/log.h"
#include "terminal/lote/lotes.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/segundavia/visaosegundavia.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScopeGuard>

#include <utility>

namespace {

// The station's production labels of the order (any order for 0), newest first; of two labels
// made in the same second the later unit.
const char *const SQL_ULTIMA_ETIQUETA = R"(SELECT /*PRG# 4902*/ l.id_lote_entrada,
       NVL(l.numero_caixa, '0') ultima_etiqueta, l.id_item_tabela_pcp, l.id_tabela_pcp, l.data_etiqueta
  FROM norta_pcp.lote_entrada l
  JOIN norta_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
  JOIN norta_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
 WHERE l.producao = 1
   AND lp.codigo_empresa = :CODIGO_EMPRESA
   AND (l.id_tabela_pcp = :ID_TABELA_PCP OR :ID_TABELA_PCP = 0)
   AND t.origem = :ORIGEM
   AND l.nome_terminal = :NOME_TERMINAL
 ORDER BY l.data_etiqueta DESC, l.id_lote_entrada DESC)";

// The second copy and the reprint of the last label have separate permissions on the employee
// record. Both statements go through permite, so each must keep one result column and the single
// parameter USUARIO.
const char *const SQL_PERMITE_SEGUNDA_VIA
    = "SELECT /*PRG #6312*/ PERMITE_IMPRESSAO_2_VIA FROM NORTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO";
const char *const SQL_PERMITE_REIMPRESSAO
    = "SELECT /*PRG #6312*/ PERMITE_REIMPRESSAO_ETIQUETAS FROM NORTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO";

const char *const SQL_CONTA_SEGUNDA_VIA
    = "SELECT /*PRG# 4902*/ COUNT(*) qtd_segunda_via FROM norta_pcp.segunda_via WHERE id_lote_entrada = "
      ":id_lote_entrada";

QString entreAspas(const QString &numero)
{
    return QLatin1Char('"') + numero.trimmed() + QLatin1Char('"');
}

} // namespace

SegundaVia::SegundaVia(Terminal &terminal, VisaoSegundaVia &visao) : t(terminal), visao(visao)
{
    // Q_Produto is prepared once here; the three actions then only reopen it through
    // ConsultaUnidade::abre with another box number.
    ConsultaUnidade::prepara(Q_Produto);
    Q_UltimaEtiqueta.setObjectName(QStringLiteral("Q_UltimaEtiqueta"));
    Q_UltimaEtiqueta.setSQL(QString::fromUtf8(SQL_ULTIMA_ETIQUETA));
}

// Defined here, where the dialog headers are included, because a unique_ptr can only delete a
// complete type.
SegundaVia::~SegundaVia() = default;

bool SegundaVia::PermiteSegundaVia(const QString &usuario)
{
    return permite(SQL_PERMITE_SEGUNDA_VIA, usuario);
}

bool SegundaVia::PermiteReimpressao(const QString &usuario)
{
    return permite(SQL_PERMITE_REIMPRESSAO, usuario);
}

// Grants only when the user has a row and its column is exactly 1; an unknown user is refused like
// one without the permission.
bool SegundaVia::permite(const char *sql, const QString &usuario)
{
    Query q;
    q.setSQL(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("USUARIO")).setAsString(usuario);
    q.Open();
    return !q.IsEmpty() && q.Fields(0).AsFloat() == 1;
}

// Second copy (F10).

void SegundaVia::B_SegundaViaClick()
{
    // The mode starts before the enabled test, so terminaSegundaVia at the end has its matching
    // start even when the button is disabled and nothing is chosen.
    t.modo.iniciaSegundaVia();
    if (visao.segundaViaHabilitada()) {
        // The guard is set up before pausaPesagem borrows the reader, which works because it reads
        // leitorEmprestado only when the block ends. The exchange clears the flag, so a later run
        // cannot give back a reader it did not borrow.
        const auto devolveLeitor
            = qScopeGuard([this] { t.leitores().devolveLeitor(std::exchange(leitorEmprestado, false)); });
        const bool reconecta = pausaPesagem();
        try {
            if (senhaConfirmada()) {
                // The user typed in the dialog counts, who may differ from the session's user it
                // was preset with. The dialog must therefore live until this test and is released
                // only afterwards.
                if (PermiteSegundaVia(senha->Usuario->text()))
                    escolheEImprimeCopia();
                else
                    ladoTerminal.mensagemEtiquetas().exibe(QCoreApplication::translate(
                        "SegundaVia",
                        "Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões "
                        "no cadastro de funcionário!"));
            }
        } catch (...) {
            senha.reset();
            throw;
        }
        senha.reset();
        // Only a serial scale that was open before the pause is connected again, with the
        // parameter the scale object still holds.
        if (reconecta) {
            t.dadosPesagem.pesagemAtiva = true;
            t.balanca().ConectaBalanca(t.balanca().parametroPeriferico);
        }
    }
    t.pesagem().retomaPesagem();
    t.modo.terminaSegundaVia();
}

// Weighing stops and the scale's port closes while the copy is chosen; true when it was open.
bool SegundaVia::pausaPesagem()
{
    CapturaBalanca &balanca = t.balanca();
    // Read before the port is closed below, since this value tells the caller whether to
    // reconnect.
    const bool portaAberta = balanca.ComPortBalanca && balanca.ComPortBalanca->Connected();
    if (portaAberta || balanca.ssClientBalanca->Active())
        t.dadosPesagem.pesagemAtiva = false;
    if (portaAberta)
        balanca.ComPortBalanca->Close();
    leitorEmprestado = t.leitores().emprestaLeitor();
    return portaAberta;
}

// The dialog stays in senha after it closes, because the callers still read the typed user from
// it; each of them resets it when done.
bool SegundaVia::senhaConfirmada()
{
    senha = std::make_unique<TF_VerificaSenha>(visao.donoDialogoSegundaVia());
    senha->Usuario->setText(t.sessao.current_user);
    ExibeModal(*senha);
    return senha->Conectou;
}

void SegundaVia::escolheEImprimeCopia()
{
    t.pesagem().Habilita_Desabilita_Botoes(false);
    // The buttons disabled above must come back whether the dialog is cancelled, the copy prints
    // or something throws, so restauraAposCopia runs on both paths. It also destroys detalhe, from
    // which imprimeCopia still reads the reason, so it cannot run earlier.
    try {
        criaDetalhe(QCoreApplication::translate("SegundaVia", "Segunda Via"));
        detalhe->empresaLinha = t.sessao.empresaDaLinha();
        if (ExibeModal(*detalhe) == mrOk) {
            // Confirming the dialog without a number prints nothing and shows no message.
            numero_caixa = numeroEscolhido();
            if (!numero_caixa.isEmpty())
                imprimeCopia();
        }
    } catch (...) {
        restauraAposCopia();
        throw;
    }
    restauraAposCopia();
}

void SegundaVia::imprimeCopia()
{
    // Product, layout and language of the copy come from Q_Produto, so the record opened by
    // product entry is closed first.
    t.entradaProduto().Q_DetalhesProduto.Close();
    ConsultaUnidade::abre(Q_Produto, numero_caixa);
    // Only an ATIVO recorded as 0 blocks the copy; a null one passes. The same rule is in
    // recusaLayoutInativo, with another message.
    if (!Q_Produto.IsEmpty() && Q_Produto.FieldByName(QStringLiteral("ATIVO")).AsFloat() == 0
        && !Q_Produto.FieldByName(QStringLiteral("ATIVO")).IsNull()) {
        MessageDlg(QCoreApplication::translate(
                       "SegundaVia",
                       "Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba "
                       "Geral!"),
                   TipoMensagem::mtWarning, mbOK);
        Abort();
    }
    if (Q_Produto.IsEmpty()) {
        ladoTerminal.mensagemEtiquetas().exibe(
            QCoreApplication::translate("SegundaVia", "Número de Etiqueta inexistente!"));
        return;
    }
    // Over the limit the copy still prints while the unit is not marked as copied (its last copy
    // did not print).
    if (limiteAtingido() && Q_Produto.FieldByName(QStringLiteral("SEGUNDA_VIA")).AsFloat() != 0)
        return;
    TEtiqueta etiqueta = pedidoDeCopia();
    etiqueta.idLoteEntrada = Q_Produto.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    etiqueta.idMotivoSegundaVia = detalhe->Edit3->text().trimmed().toDouble();
    etiqueta.nomeTerminal = t.dadosLinha.nomeTerminal;
    entregaAoMotor(etiqueta);
}

// The company's limit of second copies per label, against the copies the unit has had.
bool SegundaVia::limiteAtingido()
{
    Query copias;
    copias.setSQL(QString::fromUtf8(SQL_CONTA_SEGUNDA_VIA));
    copias.ParamByName(QStringLiteral("id_lote_entrada"))
        .setAsFloat(Q_Produto.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat());
    // COUNT(*) returns a row even for a unit never copied, so the field is read without an IsEmpty
    // test.
    copias.Open();
    const double quantidade = copias.Fields(0).AsFloat();
    const double limite = t.linha().Q_Parametros.FieldByName(QStringLiteral("QUANTIDADE_SEGUNDA_VIA")).AsFloat();
    // With a limit of 2, a unit copied once passes (2 > 1) and one copied twice is stopped (2 > 2
    // is false). A limit of 0 stops the first copy already.
    if (limite > quantidade)
        return false;
    // The message appears as soon as the limit is reached, also when imprimeCopia goes on to print
    // because SEGUNDA_VIA is 0.
    ladoTerminal.mensagemEtiquetas().exibe(
        QCoreApplication::translate("SegundaVia", "A quantidade permitida de 2° Via para etiqueta ")
            + entreAspas(numero_caixa) + QCoreApplication::translate("SegundaVia", " foi atingida. Limite: ")
            + FloatToStr(limite),
        15);
    return true;
}

void SegundaVia::restauraAposCopia()
{
    detalhe.reset();
    t.pesagem().Habilita_Desabilita_Botoes(true);
    const QString tipo = t.sessao.linha(QStringLiteral("TIPO_PROCESSO")).AsString();
    // The flag is false for process types D and E and true for any other value, an empty one
    // included; imprimeUltima applies the same rule.
    visao.fechaEntradaAposCopia(tipo != QLatin1String("D") && tipo != QLatin1String("E"));
}

// The last label again (F8).

void SegundaVia::B_UltimaEtiquetaClick()
{
    // The scale's frames wait for the whole reprint, whatever happens in it.
    CapturaBalanca &balanca = t.balanca();
    // The port is remembered before it is detached, as it is the only way back for Reanexa below.
    PortaSerial *portaDosQuadros = balanca.ComDataPacketBalanca->ComPort();
    balanca.ComDataPacketBalanca->setComPort(nullptr);
    // Declared before the other guards, so it is destroyed last: the reader is returned and the
    // password dialog freed before the frames reach the scale again. It also covers the early
    // returns, where the confirmation is disabled too.
    struct Reanexa {
        CapturaBalanca &balanca;
        PortaSerial *porta;
        VisaoSegundaVia &visao;
        ~Reanexa()
        {
            balanca.ComDataPacketBalanca->setComPort(porta);
            visao.desabilitaConfirmacao();
        }
    } reanexa{balanca, portaDosQuadros, visao};
    if (!visao.ultimaEtiquetaHabilitada())
        return;
    // Frees the password dialog on every way out, including a cancelled password and a refused
    // permission.
    struct Libera {
        std::unique_ptr<TF_VerificaSenha> &senha;
        ~Libera() { senha.reset(); }
    } libera{senha};
    if (!senhaConfirmada())
        return;
    if (!PermiteReimpressao(senha->Usuario->text())) {
        ExibeMensagemPadrao(QCoreApplication::translate(
                                "SegundaVia",
                                "Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro "
                                "de Funcionários, aba \"Produção\"!"),
                            24, true);
        Abort();
    }
    // The reader is borrowed only after password and permission have passed, so the refusals above
    // have nothing to give back.
    const bool leitorAberto = t.leitores().emprestaLeitor();
    const auto devolveLeitor = qScopeGuard([this, leitorAberto] { t.leitores().devolveLeitor(leitorAberto); });
    if (balanca.ComPortBalanca && balanca.ComPortBalanca->Connected() && balanca.ssClientBalanca->Active())
        t.dadosPesagem.pesagemAtiva = false;
    t.modo.iniciaUltimaEtiqueta();
    t.pesagem().Habilita_Desabilita_Botoes(false);
    // imprimeUltima takes the number from this member, so the search has to come first.
    numero_caixa = ultimaEtiqueta();
    imprimeUltima();
    t.pesagem().retomaPesagem();
}

QString SegundaVia::ultimaEtiqueta()
{
    // The SQL was set in the constructor; closing, binding and opening again is enough to search
    // with the current order, line and terminal.
    Q_UltimaEtiqueta.Close();
    Q_UltimaEtiqueta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(t.sessao.empresaDaLinha());
    Q_UltimaEtiqueta.ParamByName(QStringLiteral("ID_TABELA_PCP")).setAsFloat(t.ordem().idOrdemAtual());
    Q_UltimaEtiqueta.ParamByName(QStringLiteral("NOME_TERMINAL")).setAsString(t.dadosLinha.nomeTerminal);
    Q_UltimaEtiqueta.ParamByName(QStringLiteral("ORIGEM")).setAsString(t.dadosLinha.Origem);
    Q_UltimaEtiqueta.Open();
    // The first row is the newest label. An empty result means the station has none for the order;
    // a unit recorded without a box number comes back as "0" from the NVL and is looked up like
    // any other number.
    return Q_UltimaEtiqueta.IsEmpty()
        ? QString()
        : Q_UltimaEtiqueta.FieldByName(QStringLiteral("ULTIMA_ETIQUETA")).AsString().trimmed();
}

void SegundaVia::imprimeUltima()
{
    // With no label to print, only the production button is enabled again and the product record
    // stays open.
    if (numero_caixa.isEmpty()) {
        ladoTerminal.mensagemEtiquetas().exibe(QCoreApplication::translate("SegundaVia", "Etiqueta Inexistente!"));
        visao.habilitaBotaoProducao();
        return;
    }
    t.entradaProduto().Q_DetalhesProduto.Close();
    ConsultaUnidade::abre(Q_Produto, numero_caixa);
    // Can run before the IsEmpty test because it ignores an empty result, which leaves the "não
    // localizada" message to the lines below.
    recusaLayoutInativo();
    if (Q_Produto.IsEmpty()) {
        ExibeMensagemPadrao(QCoreApplication::translate("SegundaVia", "Etiqueta ") + entreAspas(numero_caixa)
                                + QCoreApplication::translate("SegundaVia", " não localizada !"),
                            24, true);
        return;
    }
    // No copy limit is checked here, and no unit id, reason or terminal name is added as
    // imprimeCopia does; the request holds just what pedidoDeCopia fills.
    entregaAoMotor(pedidoDeCopia());
    t.pesagem().Habilita_Desabilita_Botoes(true);
    const QString tipo = t.sessao.linha(QStringLiteral("TIPO_PROCESSO")).AsString();
    visao.fechaEntradaAposCopia(tipo != QLatin1String("D") && tipo != QLatin1String("E"));
}

// Reprocessing (F7).

void SegundaVia::B_ReprocessamentoClick()
{
    CapturaBalanca &balanca = t.balanca();
    if ((balanca.ComPortBalanca && balanca.ComPortBalanca->Connected()) || balanca.ssClientBalanca->Active())
        t.dadosPesagem.pesagemAtiva = false;
    if (visao.reprocessamentoHabilitado()) {
        // The operation is already RP when the lot is searched, and the reprocessing mode starts
        // only after that search.
        t.modo.Operacao = QStringLiteral("RP");
        t.lotes().BuscaLote();
        t.modo.iniciaReprocessamento();
        visao.bloqueiaParaReprocessamento();
        try {
            criaDetalhe(QCoreApplication::translate("SegundaVia", "Informe o Número da Etiqueta...."));
            if (ExibeModal(*detalhe) == mrOk) {
                leUnidadeReprocessada();
            } else {
                // A cancelled dialog must not leave the id of a unit read earlier, or it would
                // stay as the previous lot; 0 stands for none.
                t.produto.id_lote_anterior = 0;
                habilitaSeProdutoAberto();
            }
        } catch (...) {
            // detalhe is released on both paths, but not before leUnidadeReprocessada returns,
            // because that method reads the number and the product code from it.
            detalhe.reset();
            throw;
        }
        detalhe.reset();
    }
    t.pesagem().retomaPesagem();
}

void SegundaVia::leUnidadeReprocessada()
{
    numero_caixa = numeroEscolhido();
    ConsultaUnidade::abre(Q_Produto, numero_caixa);
    recusaLayoutInativo();
    if (Q_Produto.IsEmpty()) {
        ExibeMensagemPadrao(QCoreApplication::translate("SegundaVia", "Etiqueta ") + entreAspas(numero_caixa)
                                + QCoreApplication::translate("SegundaVia", " não localizada/disponível !"),
                            24, true);
        t.produto.id_lote_anterior = 0;
        habilitaSeProdutoAberto();
        return;
    }
    // Stored before Edit2Exit runs below, so that product entry already finds the previous lot
    // set.
    t.produto.id_lote_anterior = Q_Produto.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    visao.abreEntradaReprocessamento(!t.produto.vProdutoExigeLeituraEtiqueta, t.pesagem().porCodigoBarras());
    // The code comes from the dialog's own query, not from Q_Produto, so that query must still be
    // open on the chosen label.
    const QString produto = detalhe->Q_Etiqueta->FieldByName(QStringLiteral("COD_PRODUTO")).AsString();
    visao.defineTextoProduto(produto);
    // Called directly so that the product is loaded as if the operator had typed the code and left
    // the field.
    t.entradaProduto().Edit2Exit();
}

void SegundaVia::habilitaSeProdutoAberto()
{
    // While product entry is closed the buttons stay as they are, since there is no entry to go
    // back to.
    if (visao.entradaProdutoAberta())
        t.pesagem().Habilita_Desabilita_Botoes(true);
}

// Shared steps.

void SegundaVia::criaDetalhe(const QString &titulo)
{
    detalhe = std::make_unique<TF_ImpressaoEtiquetasDetalhe>(ladoTerminal, visao.donoDialogoSegundaVia());
    detalhe->setWindowTitle(titulo);
}

// The label chosen in the detail dialog: a pre-label's unit, or the number typed or read.
QString SegundaVia::numeroEscolhido()
{
    if (detalhe->CheckBox3->isChecked())
        return detalhe->Q_Etiqueta->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
    return detalhe->Edit1->text().trimmed();
}

void SegundaVia::recusaLayoutInativo()
{
    // An empty result is left to the caller, which has its own message for a number not found.
    if (Q_Produto.IsEmpty())
        return;
    const Campo &ativo = Q_Produto.FieldByName(QStringLiteral("ATIVO"));
    // A unit whose ATIVO is null passes, as does any value but 0; only a layout expressly marked
    // inactive is refused.
    if (ativo.IsNull() || ativo.AsFloat() != 0)
        return;
    MessageDlg(
        QCoreApplication::translate("SegundaVia", "Layout (")
            + Q_Produto.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsString()
            + QCoreApplication::translate(
                "SegundaVia", ") encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!"),
        TipoMensagem::mtWarning, mbOK);
    Abort();
}

// A print of the unit as recorded: nothing weighed, validated or recorded, the copy marked.
TEtiqueta SegundaVia::pedidoDeCopia()
{
    // Needs Q_Produto open on the unit and numero_caixa set; both callers refuse an empty result
    // before coming here.
    TEtiqueta etiqueta;
    etiqueta.geraLoteEntrada = etiqueta.validaTesteira = etiqueta.atualizaPrateleira = false;
    etiqueta.usaSpoolImpressora = false;
    etiqueta.seta2ViaImpressa = true;
    etiqueta.qtdEtiquetas = 1;
    const QString produto = Q_Produto.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    etiqueta.imprimeTesteira = t.requisicao().ImprimirEtiqueta(produto);
    etiqueta.numeroCaixa = numero_caixa;
    etiqueta.portaImpressora = t.sessao.portaImpressora.trimmed();
    // A layout recorded with the unit brings its own secondary layout along. When it is null or
    // empty, the main one goes as 0 and the secondary is asked of the label request, so the two
    // never come from different sources.
    const Campo &layout = Q_Produto.FieldByName(QStringLiteral("ID_LAYOUT_EXP"));
    if (!layout.IsNull() && !layout.AsString().isEmpty()) {
        etiqueta.idLayoutImpressao = layout.AsFloat();
        etiqueta.idLayoutImpressaoSecundaria
            = Q_Produto.FieldByName(QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO")).AsFloat();
    } else {
        etiqueta.idLayoutImpressao = 0;
        etiqueta.idLayoutImpressaoSecundaria = t.requisicao().buscaLayoutImpressaoSecundario();
    }
    const Campo &idioma = Q_Produto.FieldByName(QStringLiteral("ID_IDIOMA"));
    // A language that is null or an empty text goes as 0 rather than being converted.
    etiqueta.idIdioma = idioma.IsNull() || idioma.AsString().isEmpty() ? 0.0 : idioma.AsFloat();
    return etiqueta;
}

void SegundaVia::entregaAoMotor(const TEtiqueta &etiqueta)
{
    qCInfo(lcTerminal) << "label printed again: box" << etiqueta.numeroCaixa;
    // The result of CriarEtq is kept in the label request object, where it replaces that of the
    // previous label.
    t.requisicao().v_gera_etiqueta = TGeraEtiquetaTesteira::CriarEtq(etiqueta);
}
