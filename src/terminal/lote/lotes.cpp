/*
 * Decides which production lot is in use and keeps its checks in estado. BuscaLote finds the lot
 * by order item or by operation and shows it; CarregaParametroLote then reads the number back from
 * the window and fills estado from the lot's row. B_LoteClick lets the operator replace that lot
 * after a check of rights, either for the time being or by writing it into the order item. While
 * gerandoCaixaEmLoteEspecificadoPeloUsuario is set, BuscaLote only repaints the lot and does not
 * search.
 */
#include "terminal/lote/lotes.h"

#include "dialogs/tf_impressaoetiquetasalteralote.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_loginliberacaopesagemdesossa.h"
#include "host/u_norta.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/interacao.h"
#include "terminal/lote/consultaslote.h"
#include "terminal/lote/visaolote.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// The context must stay equal to the one in the QT_TRANSLATE_NOOP marks, or the lookup fails and
// the Portuguese source is shown.
QString traduz(const char *texto)
{
    return QCoreApplication::translate("Lotes", texto);
}

} // namespace

Lotes::Lotes(Terminal &terminal, VisaoLote &visao) : t(terminal), visao(visao)
{
    // The searches' statements as designed; each search picks one of them.
    estado.sqlBuscaLote = ConsultasLote::buscaLote();
    estado.sqlBuscaLoteOP = ConsultasLote::buscaLoteOP();
    Q_ParametroLote.setSQL(ConsultasLote::parametroLote());
    Q_ValidaLote.setSQL(ConsultasLote::validaLote());
    Q_Funcionario.setSQL(ConsultasLote::funcionario());
}

QString Lotes::origemLote() const
{
    return t.dadosLinha.Origem;
}

QString Lotes::operacaoLote() const
{
    return t.modo.Operacao;
}

// The global message window must already exist when this is called.
TF_ImpressaoEtiquetasMensagem &Lotes::mensagemEtiquetas()
{
    return *F_ImpressaoEtiquetasMensagem;
}

// Sets a lot from values the caller already has, without a query. operacao_lote and loteSobra are
// not among them and keep their earlier values.
void Lotes::aplicaLote(double parametroLote, double validaQtdePeca, bool validaPeso, const QString &numeroLote,
                       const QString &descricao)
{
    estado.parametro_lote = parametroLote;
    estado.valida_qtde_peca = validaQtdePeca;
    estado.validaPesoMinimoMaximo = validaPeso;
    visao.mostraLote(numeroLote, descricao);
}

void Lotes::BuscaLote()
{
    visao.pintaLote(estado.gerandoCaixaEmLoteEspecificadoPeloUsuario);
    if (estado.gerandoCaixaEmLoteEspecificadoPeloUsuario)
        return;
    abreBuscaLote();
    // Emptied when nothing is found, so that the operation of an earlier lot does not linger.
    estado.operacao_lote
        = Q_BuscaLote.IsEmpty() ? QString() : Q_BuscaLote.FieldByName(QStringLiteral("Operação")).AsString().toUpper();
    if (Q_BuscaLote.IsEmpty()) {
        visao.limpaNumeroLote();
        F_ImpressaoEtiquetasMensagem->exibeLegenda(
            traduz(QT_TRANSLATE_NOOP("Lotes",
                                     "Lote não cadastrado nos lotes de produção para este tipo de operação "
                                     "ou usuário sem permissão para o mesmo!")));
        return;
    }
    // The number has to be on the window before the next call, which takes it from there.
    visao.mostraLote(Q_BuscaLote.FieldByName(QStringLiteral("Número do Lote")).AsString(),
                     Q_BuscaLote.FieldByName(QStringLiteral("Descrição")).AsString());
    CarregaParametroLote();
}

// A generic order has no programming date: its lot is the operation's.
bool Lotes::ordemComProgramacao()
{
    const double ordem = t.ordem().idOrdemAtual();
    // An id of 0 means that no order has been located.
    if (ordem == 0)
        return false;
    // The id is written without decimals because the default format of QString::number keeps six
    // significant digits: 12345678 would become 1.23457e+07 and match no order.
    const QVariant programacao
        = BuscaValorCampo(QStringLiteral("NORTA_PCP.TABELA_PCP"), QStringLiteral("DATA_PROGRAMACAO"),
                          QStringLiteral("ID_TABELA_PCP"), QString::number(ordem, 'f', 0));
    return !programacao.isNull() && !programacao.toString().isEmpty();
}

void Lotes::abreBuscaLote()
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    // The item's lot is searched only when the order has a programming date, the product details
    // are open and the product field is filled. If one of these is missing, the search goes by the
    // current operation.
    const bool doItem = ordemComProgramacao() && detalhes.Active() && !visao.textoProduto().isEmpty();
    Q_BuscaLote.Close();
    Q_BuscaLote.setSQL(doItem ? estado.sqlBuscaLoteOP : estado.sqlBuscaLote);
    // Only the parameters of the chosen statement are bound here; the three bound after the branch
    // exist in both.
    if (doItem) {
        Q_BuscaLote.ParamByName(QStringLiteral("id_tabela_pcp"))
            .setAsFloat(detalhes.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat());
        Q_BuscaLote.ParamByName(QStringLiteral("id_item_tabela_pcp"))
            .setAsFloat(detalhes.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsFloat());
    } else {
        Q_BuscaLote.ParamByName(QStringLiteral("operacao")).setAsString(t.modo.Operacao);
    }
    Q_BuscaLote.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(t.sessao.empresaDaLinha());
    Q_BuscaLote.ParamByName(QStringLiteral("origem")).setAsString(t.dadosLinha.Origem);
    Q_BuscaLote.ParamByName(QStringLiteral("username")).setAsString(UsuarioBanco());
    Q_BuscaLote.Open();
}

void Lotes::CarregaParametroLote()
{
    const QString numero = visao.numeroLoteExibido();
    // Empty or 0 means that no lot is shown, and estado is left untouched.
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    Q_ParametroLote.Close();
    Q_ParametroLote.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(t.sessao.empresaDaLinha());
    Q_ParametroLote.ParamByName(QStringLiteral("numero_lote")).setAsFloat(StrToFloat(numero));
    Q_ParametroLote.Open();
    if (Q_ParametroLote.IsEmpty()) {
        F_ImpressaoEtiquetasMensagem->exibe(traduz(QT_TRANSLATE_NOOP("Lotes", "Lote inválido!")), 0, Qt::red);
        return;
    }
    auto valor = [this](const char *campo) { return Q_ParametroLote.FieldByName(QLatin1String(campo)).AsFloat(); };
    estado.parametro_lote = valor("ID_PARAMETRO_LOTE");
    estado.valida_qtde_peca = valor("VALIDA_QTDE_PECA");
    estado.validaPesoMinimoMaximo = valor("VALIDA_PESO") == 1;
    estado.operacao_lote = Q_ParametroLote.FieldByName(QStringLiteral("OPERACAO_LOTE")).AsString().toUpper();
    visao.mostraLote(numero, Q_ParametroLote.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    estado.loteSobra = valor("SOBRA_PRODUCAO");
    // Loading a lot can change the terminal's mode: one whose operation is RC turns
    // reclassification on.
    if (estado.operacao_lote == QLatin1String("RC"))
        t.modo.marcaReclassificacao();
    t.entradaProduto().ConfiguraPesoPadrao(false);
}

// The button works as a switch. With an operator's lot in use it goes back to the searched one,
// with no check of rights; otherwise it checks the rights and opens the dialog.
void Lotes::B_LoteClick()
{
    if (!visao.botaoLoteHabilitado())
        return;
    if (estado.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        visao.legendaBotaoLote(QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "<F9>&Lote"));
        // Cleared before the search, which would otherwise return without looking for a lot.
        estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
        BuscaLote();
        return;
    }
    if (!podeAlterarLote())
        return;
    escolheLoteDoOperador();
    // Still false when the dialog was left, the lot was refused or the lot was made definitive;
    // the caption then stays as it was. When true, BuscaLote merely paints the lot as the
    // operator's.
    if (estado.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        visao.legendaBotaoLote(QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "<F9>&Voltar Lote"));
        BuscaLote();
    }
}

// The query is reopened on each call so that a changed right counts at once. A user without a row
// is refused without a message. When SOLICITA_SENHA_ALTERA_LOTE is 1, the answer depends on the
// release login.
bool Lotes::podeAlterarLote()
{
    Q_Funcionario.Close();
    Q_Funcionario.Open();
    if (Q_Funcionario.IsEmpty())
        return false;
    if (Q_Funcionario.FieldByName(QStringLiteral("PERMITE_ALTERAR_LOTE_IMP_EQTA")).AsFloat() == 0) {
        semPermissao(UsuarioBanco());
        return false;
    }
    if (Q_Funcionario.FieldByName(QStringLiteral("SOLICITA_SENHA_ALTERA_LOTE")).AsFloat() != 1)
        return true;
    return liberadoPorOutroUsuario();
}

// The release login proves a password; the right to change the lot is then checked for the
// user whose password it proved, so that any valid login does not release the change.
bool Lotes::liberadoPorOutroUsuario()
{
    TF_LoginLiberacaoPesagemDesossa liberacao(visao.donoDialogoLote());
    ExibeModal(liberacao);
    if (!liberacao.Conected)
        return false;
    Query permite;
    permite.setSQL(ConsultasLote::funcionarioAlteraLote());
    permite.ParamByName(QStringLiteral("USERNAME")).setAsString(liberacao.Username);
    permite.Open();
    if (permite.IsEmpty()) {
        semPermissao(liberacao.Username);
        return false;
    }
    return true;
}

void Lotes::semPermissao(const QString &usuario)
{
    F_ImpressaoEtiquetasMensagem->exibe(
        traduz(QT_TRANSLATE_NOOP("Lotes", "O usuário \"%1\" não possui permissão para alterar o lote!")).arg(usuario),
        13);
}

// The weighing waits while the dialog is open, and resumes however the dialog ends.
void Lotes::escolheLoteDoOperador()
{
    t.dadosPesagem.pesagemAtiva = false;
    t.balanca().limpaBuffersBalanca();
    const auto retoma = qScopeGuard([this] {
        // When the weight comes from a file, weighing stays off after the dialog.
        if (!t.sessao.pesoDeArquivo())
            t.dadosPesagem.pesagemAtiva = true;
    });
    TF_ImpressaoEtiquetasAlteraLote dialogo(*this, visao.donoDialogoLote());
    ExibeModal(dialogo);
    // Any exit other than 1 leaves without validating or applying a lot.
    if (dialogo.botaoSaida != 1)
        return;
    // The check goes by the id in estado.parametro_lote as it stands after the dialog, which
    // received this object, and not by the number typed.
    Q_ValidaLote.Close();
    Q_ValidaLote.ParamByName(QStringLiteral("id_parametro_lote")).setAsFloat(estado.parametro_lote);
    Q_ValidaLote.ParamByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
    Q_ValidaLote.Open();
    if (Q_ValidaLote.IsEmpty()) {
        F_ImpressaoEtiquetasMensagem->exibeLegenda(traduz(QT_TRANSLATE_NOOP(
            "Lotes",
            "Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de "
            "produção ou se o usuário possui permissão para o mesmo!")));
        return;
    }
    aplicaLoteEscolhido(dialogo.Edit1->text(), dialogo.CheckBox1->isChecked());
}

// A definitive lot is written into the order item and the flag is not set, so searches go on as
// usual. A temporary one sets the flag, which holds the lot until the operator presses the button
// again. With no number typed, nothing is loaded or written.
void Lotes::aplicaLoteEscolhido(const QString &numeroDigitado, bool definitivo)
{
    if (!numeroDigitado.isEmpty()) {
        // The description is left blank for the moment; CarregaParametroLote fills it from the
        // lot's row.
        visao.mostraLote(numeroDigitado, QString());
        CarregaParametroLote();
        visao.focaProdutoSePossivel();
        if (definitivo)
            gravaLoteNoItem();
    }
    if (!definitivo)
        estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = true;
}

// Needs a located order and the product details open, since the product's sequence comes from
// them. Without an order only a message is shown, and the lot loaded before stays in use.
void Lotes::gravaLoteNoItem()
{
    const double ordem = t.ordem().idOrdemAtual();
    if (ordem == 0) {
        F_ImpressaoEtiquetasMensagem->exibe(
            traduz(QT_TRANSLATE_NOOP(
                "Lotes", "O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!")),
            15);
        return;
    }
    Query grava;
    grava.setSQL(ConsultasLote::gravaLoteItem());
    grava.ParamByName(QStringLiteral("id_parametro_lote")).setAsFloat(estado.parametro_lote);
    grava.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(ordem);
    grava.ParamByName(QStringLiteral("sequencial_produto"))
        .setAsFloat(t.entradaProduto().Q_DetalhesProduto.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
    grava.ExecSQL();
}
