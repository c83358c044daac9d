/*
 * Runs a label reversal from the button to the refreshed figures. Both commands check the user's
 * rights, borrow the reader, build the detail dialog, settle on a box number and load its unit
 * into Q_Produto, which the later checks read. The checks on screen come first and EstornoUnidade
 * repeats the decisive ones under a row lock. Whatever prepara changes, restaura puts back, so the
 * paths after a successful prepara end there, including the ones that rethrow. The first command
 * shows the dialog and takes its reason from it, while the second fills the dialog by code and
 * uses the configured reason.
 */
#include "terminal/estorno/estorno.h"

#include "dialogs/tf_impressaoetiquetasdetalhe.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "platform/db/database.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/estorno/consultaunidade.h"
#include "terminal/estorno/estornounidade.h"
#include "terminal/estorno/visaoestorno.h"
#include "terminal/leitores/leitores.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/log.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/pallet/pallet.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace {

// The pallet that holds the box, and how many units it holds.
const char *const SQL_PALLET = R"(SELECT /*PRG# 4902*/ pa.situacao, pa.id_pallet, COUNT(*) qtde
  FROM norta_pcp.pallet pa
  JOIN norta_pcp.lote_entrada l ON l.id_pallet = pa.id_pallet
 WHERE pa.id_pallet IN (SELECT u.id_pallet FROM norta_pcp.lote_entrada u WHERE u.numero_caixa = :numero_caixa)
 GROUP BY pa.situacao, pa.id_pallet)";

// The description goes into the message left on the automatic production record when the reversal
// frees it.
const char *const SQL_MOTIVO = "SELECT /*PRG# 4902*/ DESCRICAO FROM NORTA_PCP.MOTIVO_ESTORNO_PRODUCAO WHERE "
                               "ID_MOTIVO_ESTORNO = :ID_MOTIVO_ESTORNO";

// The line kind that reverses a unit of each origin.
const char *finalOrigem(const QString &origem)
{
    // QT_TRANSLATE_NOOP only marks the text for translation and yields the literal; origemRecusada
    // translates it later, so the "Estorno" context must be the same in both places.
    if (origem == QLatin1String("M"))
        return QT_TRANSLATE_NOOP("Estorno", " deverá ser estornada pelo Miúdos!");
    if (origem == QLatin1String("P"))
        return QT_TRANSLATE_NOOP("Estorno", " deverá ser estornada pela Desossa!");
    if (origem == QLatin1String("E"))
        return QT_TRANSLATE_NOOP("Estorno", " deverá ser estornada pelo Embutidos!");
    if (origem == QLatin1String("I"))
        return QT_TRANSLATE_NOOP("Estorno", " deverá ser estornada pelo Industrializados!");
    if (origem == QLatin1String("T"))
        return QT_TRANSLATE_NOOP("Estorno", " deverá ser estornada pelo Tendal!");
    // Another origin has no text, which origemRecusada takes as a refusal without a message.
    return nullptr;
}

// Both commands show this when formaLeitura comes back empty.
QString mensagemPermissao()
{
    return QCoreApplication::translate(
        "Estorno",
        "ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo "
        "Produção -> Aba Permissões -> Aba Estorno Produção.");
}

} // namespace

Estorno::Estorno(Terminal &terminal, VisaoEstorno &visao) : t(terminal), visao(visao)
{
    // The query is set up once here; abreUnidade then only reopens it for each box number.
    ConsultaUnidade::prepara(Q_Produto);
}

// Defined here because the unique_ptr needs the complete dialog type to delete it, and the header
// only declares that type.
Estorno::~Estorno() = default;

QString Estorno::formaLeitura()
{
    // A closed rights query, one without rows and a blank field all give an empty string, which
    // the callers treat as no permission to reverse.
    Query &direitos = t.sessao.Q_DireitosUsuarioEstorno;
    return direitos.Active() && !direitos.IsEmpty() ? direitos.FieldByName(QStringLiteral("FORMA_LEITURA")).AsString()
                                                    : QString();
}

// Weighing stops, the reader and the scale are let go and every button waits for the reversal.
void Estorno::prepara()
{
    t.dadosPesagem.pesagemAtiva = false;
    // The result is kept so that restaura gives back only a reader that was really lent.
    leitorEmprestado = t.leitores().emprestaLeitor();
    t.modo.iniciaEstorno();
    t.pesagem().Habilita_Desabilita_Botoes(false);
    criaDialogo();
}

void Estorno::criaDialogo()
{
    // The dialog is given ladoTerminal, which is declared before detalhe in the class and so is
    // destroyed after it. Assigning a new dialog deletes the previous one.
    detalhe = std::make_unique<TF_ImpressaoEtiquetasDetalhe>(ladoTerminal, visao.donoDialogoEstorno());
    detalhe->setWindowTitle(QCoreApplication::translate("Estorno", "Estorno de Etiqueta"));
    detalhe->origemChamada = QStringLiteral("ESTORNO_PRODUCAO");
    detalhe->empresaLinha = t.sessao.empresaDaLinha();
}

void Estorno::restaura(bool configuraData)
{
    // Undoes prepara: the reversal mode ends and the dialog goes before the reader it was using is
    // given back.
    t.modo.terminaEstorno();
    detalhe.reset();
    // The exchange clears the flag as it is read, so a second call wouldn't report the same loan
    // again.
    t.leitores().devolveLeitor(std::exchange(leitorEmprestado, false));
    t.pesagem().Habilita_Desabilita_Botoes(true);
    // Lines of process type D or E keep the confirm button as it is; for the other types the
    // window turns it off too.
    const QString tipo = t.sessao.linha(QStringLiteral("TIPO_PROCESSO")).AsString();
    visao.fechaEntradaAposEstorno(tipo != QLatin1String("D") && tipo != QLatin1String("E"));
    if (configuraData)
        t.entradaProduto().ConfiguraDataImpressao();
}

void Estorno::B_EstornoClick()
{
    if (!visao.estornoHabilitado()) {
        t.entradaProduto().ConfiguraDataImpressao();
        return;
    }
    // Rights are checked before prepara, so a refusal here has nothing to restore.
    const QString forma = formaLeitura();
    if (forma.isEmpty()) {
        MessageBoxAtencao(mensagemPermissao());
        return;
    }
    prepara();
    // Turns false when the user declines the pallet question, and restaura then leaves the print
    // date alone.
    bool configuraData = true;
    try {
        // "L" allows only the reader and "M" only typing; another non-empty value allows both.
        // With "L", manual is false and leitor is true, so the typing option is disabled and
        // unchecked.
        const bool manual = forma != QLatin1String("L"), leitor = forma != QLatin1String("M");
        detalhe->AdrockRadioButton2->setEnabled(manual);
        detalhe->AdrockRadioButton2->setChecked(manual);
        detalhe->AdrockRadioButton1->setEnabled(leitor);
        detalhe->AdrockRadioButton1->setChecked(leitor);
        t.balanca().fechaConexoes();
        if (ExibeModal(*detalhe) == mrOk) {
            // With CheckBox3 checked the number comes from the record the dialog found, since the
            // text in the field need not be the box number itself.
            numero_caixa = detalhe->CheckBox3->isChecked()
                ? detalhe->Q_Etiqueta->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString()
                : detalhe->Edit1->text().trimmed();
            // Zero means no pallet label to print again; only confirmaPalletFechado sets it.
            double palletReimprimir = 0;
            // The order matters: abreUnidade loads Q_Produto, and the checks after it read that
            // row. Each one shows its own message, so a false result needs nothing more here.
            if (abreUnidade() && !origemRecusada() && !jaEstornadaOuExpedida()) {
                if (!confirmaPalletFechado(palletReimprimir)) {
                    configuraData = false;
                } else {
                    const QString motivo = detalhe->edtMotivoEstorno->text().trimmed();
                    // The pre-weighing flag was set a moment ago by abreUnidade from this very
                    // unit, so this can't be worked out earlier.
                    const bool automatica
                        = t.sessao.linha(QStringLiteral("UTILIZA_ESTEIRA_AUTOMATIZADA")).AsFloat() == 1
                        || t.dadosPesagem.vUtilizaPrePesagem;
                    // An empty reason travels as a null QVariant and reaches the database as NULL,
                    // not as reason 0.
                    if (estornaUnidade(motivo.isEmpty() ? QVariant() : QVariant(motivo.toDouble()), automatica)) {
                        // Printed only once the reversal has succeeded, so a refused one leaves
                        // the pallet label as it was.
                        if (palletReimprimir != 0)
                            t.pallet().ImprimeEtiquetaPallet(palletReimprimir);
                        // A missing setting counts as the approval flow being on; only an explicit
                        // 0 gives the plain success message.
                        const QVariant fluxo = BuscaConfiguracao(QStringLiteral("UTILIZA_WF_PRODUCAO"));
                        if (fluxo.isNull() || fluxo.toDouble() != 0)
                            ladoTerminal.mensagemEtiquetas().exibe(
                                QCoreApplication::translate("Estorno", "Estorno encaminhado para aprovação!"), 0,
                                Qt::blue);
                        else
                            ladoTerminal.mensagemEtiquetas().exibe(
                                QCoreApplication::translate("Estorno", "Estorno de Etiqueta realizado com sucesso!"), 0,
                                Qt::blue);
                        atualizaProducao();
                    }
                }
            }
        }
    } catch (...) {
        // The station is given back before the error goes on, otherwise the buttons would stay
        // disabled and the reader lent.
        restaura(false);
        throw;
    }
    restaura(configuraData);
}

void Estorno::b_EstornaUltimaEtiquetaClick()
{
    if (!visao.estornoUltimaHabilitado()
        || MessageDlg(QCoreApplication::translate("Estorno", "Deseja estornar a última pesagem?"),
                      TipoMensagem::mtConfirmation, mbYes | mbNo)
            != mrYes) {
        t.entradaProduto().ConfiguraDataImpressao();
        return;
    }
    if (formaLeitura().isEmpty()) {
        MessageBoxAtencao(mensagemPermissao());
        return;
    }
    // This command never shows the dialog to ask for a reason, so a non-zero one must be
    // configured before anything is touched.
    const Campo &motivoPadrao = t.linha().Q_Parametros.FieldByName(QStringLiteral("ID_MOTIVO_ESTORNO"));
    if (motivoPadrao.IsNull() || motivoPadrao.AsFloat() == 0) {
        MessageBoxAtencao(QCoreApplication::translate(
            "Estorno", "ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!"));
        return;
    }
    const double motivo = motivoPadrao.AsFloat();
    try {
        prepara();
        detalhe->AdrockRadioButton2->setChecked(true);
        detalhe->CheckBox1->setChecked(true);
        t.balanca().fechaConexoes();
    } catch (const std::exception &erro) {
        // A failure while preparing is only logged and the reversal goes on. The code below uses
        // the dialog without a null check, hence the new one when prepara didn't get that far.
        qCWarning(lcTerminal) << "preparing the last label's reversal:" << erro.what();
        if (!detalhe)
            criaDialogo();
    }
    try {
        Query &resumo = t.progresso().Q_Resumo;
        if (!resumo.Active() || resumo.IsEmpty()) {
            MessageBoxAtencao(QCoreApplication::translate(
                "Estorno",
                "ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta "
                "O.P! "));
            restaura(false);
            return;
        }
        // The first row of the summary is taken as the last label. RequisicaoEtiqueta puts the box
        // it has just handed over at the top of this same query.
        resumo.First();
        numero_caixa = resumo.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        detalhe->Edit1->setText(numero_caixa);
        // Set before Edit1Exit so the dialog knows where the number came from; abreUnidade also
        // reads it to choose its message.
        detalhe->v_OrigemEstorno = QStringLiteral("ULTIMA_ETIQUETA");
        // Called by hand because the dialog isn't on screen and the field never loses focus by
        // itself.
        detalhe->Edit1Exit();
        if (detalhe->CheckBox3->isChecked())
            numero_caixa = detalhe->Q_Etiqueta->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        if (abreUnidade()) {
            // A unit made from a pre-label is turned away here, which is why estornaUnidade is
            // called below with false: there is no automatic production to free. This path doesn't
            // ask about a finished pallet either.
            if (Q_Produto.FieldByName(QStringLiteral("POSSUI_PRE_ETIQUETA")).AsFloat() == 1) {
                ExibeMensagemPadrao(
                    QCoreApplication::translate(
                        "Estorno",
                        "Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize "
                        "o botão \"Estorno\" !"),
                    15, false);
            } else if (!origemRecusada() && !jaEstornadaOuExpedida() && estornaUnidade(motivo, false)) {
                // Q_Produto still holds the row read before the reversal, and the order's pallet
                // setting is taken from it.
                if (ordemComPallet())
                    t.pallet().habilitarPallet(true);
                atualizaProducao();
            }
        }
    } catch (...) {
        restaura(false);
        throw;
    }
    restaura(true);
}

bool Estorno::abreUnidade()
{
    ConsultaUnidade::abre(Q_Produto, numero_caixa);
    if (Q_Produto.IsEmpty()) {
        // The last label wasn't typed by the user, so its message leaves the number out; the other
        // one shows it for checking.
        if (detalhe && detalhe->v_OrigemEstorno == QLatin1String("ULTIMA_ETIQUETA"))
            ladoTerminal.mensagemEtiquetas().exibe(
                QCoreApplication::translate("Estorno", "Número de Etiqueta inexistente!"), 0, Qt::red);
        else
            ladoTerminal.mensagemEtiquetas().exibe(
                QCoreApplication::translate("Estorno", "Número de Etiqueta inexistente! [") + numero_caixa
                    + QStringLiteral("]"),
                0, Qt::red);
        return false;
    }
    // A null ATIVO lets the reversal go on; only an explicit 0 stops it. The command is then ended
    // through Abort rather than through the false return used for a missing box.
    const Campo &ativo = Q_Produto.FieldByName(QStringLiteral("ATIVO"));
    if (!ativo.IsNull() && ativo.AsFloat() == 0) {
        MessageDlg(QCoreApplication::translate("Estorno", "Layout (")
                       + Q_Produto.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsString()
                       + QCoreApplication::translate(
                           "Estorno",
                           ") encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [")
                       + numero_caixa + QStringLiteral("]"),
                   TipoMensagem::mtWarning, mbOK);
        Abort();
    }
    // Overwritten for each unit loaded. B_EstornoClick and the dialog, through DetalheTerminal,
    // read it as the state of the current unit.
    t.dadosPesagem.vUtilizaPrePesagem = Q_Produto.FieldByName(QStringLiteral("UTILIZA_PRE_PESAGEM")).AsFloat() == 1;
    return true;
}

// A unit is reversed by a line of its own kind.
bool Estorno::origemRecusada()
{
    const Campo &origem = Q_Produto.FieldByName(QStringLiteral("ORIGEM"));
    if (origem.AsString() == t.dadosLinha.Origem)
        return false;
    // The message needs a known origin on both sides. A unit of origin M on a line of origin P is
    // told to go to Miúdos; on a line whose origin has no text it is refused in silence.
    if (const char *final = finalOrigem(origem.AsString());
        !origem.IsNull() && final && finalOrigem(t.dadosLinha.Origem))
        ladoTerminal.mensagemEtiquetas().exibe(QCoreApplication::translate("Estorno", "A Etiqueta ")
                                                   + numero_caixa.trimmed()
                                                   + QCoreApplication::translate("Estorno", final),
                                               20);
    return true;
}

bool Estorno::jaEstornadaOuExpedida()
{
    // An early answer from the row already read. Another station may still act after it, so
    // EstornoUnidade checks both flags again with the row locked.
    if (Q_Produto.FieldByName(QStringLiteral("ESTORNO")).AsFloat() != 0) {
        recusaEtiqueta(QCoreApplication::translate("Estorno", " já passou pelo Estorno!"));
        return true;
    }
    if (Q_Produto.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat() != 0) {
        recusaEtiqueta(QCoreApplication::translate("Estorno", " já foi Expedida!"));
        return true;
    }
    return false;
}

void Estorno::recusaEtiqueta(const QString &final)
{
    // The number is trimmed because the text that follows starts with its own space.
    ladoTerminal.mensagemEtiquetas().exibe(
        QCoreApplication::translate("Estorno", "A Etiqueta ") + numero_caixa.trimmed() + final, 20, Qt::red);
}

bool Estorno::ordemComPallet()
{
    return Q_Produto.FieldByName(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).AsFloat() == 1;
}

// A unit taken off a finished pallet changes it: its label is printed again once confirmed.
bool Estorno::confirmaPalletFechado(double &palletReimprimir)
{
    // True means the reversal may go on, whether or not there was something to ask.
    if (!ordemComPallet())
        return true;
    Query pallet;
    pallet.setSQL(QString::fromUtf8(SQL_PALLET));
    pallet.ParamByName(QStringLiteral("numero_caixa")).setAsString(numero_caixa);
    pallet.Open();
    // No question without a pallet, in situation I, or when this is its only unit. With QTDE 1 the
    // reversal goes straight on and nothing is printed again; with QTDE 2 one unit stays, so the
    // user is asked.
    if (pallet.IsEmpty() || pallet.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I")
        || pallet.FieldByName(QStringLiteral("QTDE")).AsFloat() <= 1)
        return true;
    const QString id = pallet.FieldByName(QStringLiteral("ID_PALLET")).AsString();
    if (MessageDlg(
            QCoreApplication::translate("Estorno", "Atenção! Essa etiqueta pertence ao Pallet ") + id
                + QCoreApplication::translate(
                    "Estorno", " já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!"),
            TipoMensagem::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return false;
    // Filled only after a yes, so the caller's zero survives on the other paths.
    palletReimprimir = pallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
    return true;
}

// The reversal itself, refused when another station got there first.
bool Estorno::estornaUnidade(const QVariant &motivo, bool liberaProducaoAutomatica)
{
    EstornoUnidade::Pedido pedido;
    // The unit the dialog found; the box number alone may repeat in another company.
    Query *etiqueta = detalhe ? detalhe->Q_Etiqueta : nullptr;
    // The dialog's record is used only when it is open, has a row and carries an ID; otherwise the
    // ID comes from Q_Produto.
    const bool achada = etiqueta && etiqueta->Active() && !etiqueta->IsEmpty()
        && !etiqueta->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).IsNull();
    pedido.idLoteEntrada = (achada ? *etiqueta : Q_Produto).FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    pedido.idMotivoEstorno = motivo;
    pedido.liberaProducaoAutomatica = liberaProducaoAutomatica;
    if (liberaProducaoAutomatica) {
        // With the description "Peso errado" the message becomes "REGISTRO ESTORNADO - < Peso
        // errado > ". An unknown reason leaves the space between the signs blank instead of
        // stopping the reversal.
        Query descricao;
        descricao.setSQL(QString::fromUtf8(SQL_MOTIVO));
        descricao.ParamByName(QStringLiteral("ID_MOTIVO_ESTORNO")).setAsFloat(motivo.toDouble());
        descricao.Open();
        pedido.mensagemProducaoAutomatica = QStringLiteral("REGISTRO ESTORNADO - < ")
            + (descricao.IsEmpty() ? QString() : descricao.FieldByName(QStringLiteral("DESCRICAO")).AsString())
            + QStringLiteral(" > ");
    }
    EstornoUnidade unidade(Database::porNome(QStringLiteral("Data_Base")));
    // These refusals can appear even after the checks above passed, when another station changed
    // the unit in between. Only Estornado returns true and lets the caller announce success.
    switch (unidade.estorna(pedido)) {
    case EstornoUnidade::Resultado::Estornado: return true;
    case EstornoUnidade::Resultado::JaEstornado:
        recusaEtiqueta(QCoreApplication::translate("Estorno", " já passou pelo Estorno!"));
        break;
    case EstornoUnidade::Resultado::Expedido:
        recusaEtiqueta(QCoreApplication::translate("Estorno", " já foi Expedida!"));
        break;
    case EstornoUnidade::Resultado::Inexistente:
        ladoTerminal.mensagemEtiquetas().exibe(
            QCoreApplication::translate("Estorno", "Número de Etiqueta inexistente! [") + numero_caixa
                + QStringLiteral("]"),
            0, Qt::red);
        break;
    }
    return false;
}

void Estorno::atualizaProducao()
{
    // The figures are read again for the current order, which need not be the order of the
    // reversed unit.
    const double ordem = t.ordem().idOrdemAtual();
    t.progresso().BuscaResumoProducao(UsuarioBanco(), ordem);
    // The product grid is refreshed only while its panel is on screen.
    if (visao.painelProcessoVisivel())
        t.progresso().atualizaGradeProdutos();
    t.pallet().atualizaPalletAberto();
}
