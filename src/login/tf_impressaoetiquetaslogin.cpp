/*
 * Runs the login window of the label station and opens its terminal. The constructor writes the
 * queries' text and builds the controls; FormShow then opens the queries and fills in the
 * defaults. Changes of line update the shared sessao, which the terminal later receives. B_OkClick
 * connects with the typed user and tests that a line and an active order exist, and abreTerminal
 * shows the terminal modally, destroys it and closes the login. The checks stop this path with a
 * message and Abort.
 */
#include "login/tf_impressaoetiquetaslogin.h"

#include "common/comboconsulta.h"
#include "common/faixaferramentas.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/biblioteca.h"
#include "host/u_norta.h"
#include "login/log.h"
#include "peripherals/rotinas.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "terminal/sessao/fabricaterminal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The lines the user may use, in the process types the IN-list of key 0 offers.
const char *const kLinhasDoUsuario = R"(
  FROM NORTA_PCP.LINHA_PRODUCAO L
  JOIN NORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = L.CODIGO_EMPRESA
  JOIN NORTA_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO
 WHERE NORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
   AND U.USUARIO = TRIM(USER)
   AND L.TIPO_PROCESSO IN (SELECT C.CARACTER FROM NORTA.CLAUSULA_IN C WHERE C.CHAVE = 0))";

// Closing first makes the query run again, so rows from an earlier opening are not kept.
void reabre(Query &query)
{
    query.Close();
    query.Open();
}

} // namespace

TF_ImpressaoEtiquetasLogin::TF_ImpressaoEtiquetasLogin(QWidget *parent)
    : TCF_Login(QStringLiteral("Database_Login_Etiqueta"), parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasLogin"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Login")));
    montaConsultas();
    montaTela();
}

// Qt deletes child widgets in the QWidget destructor, when the members of this class are already
// gone; left to that, the terminal would outlive the queries it reads.
TF_ImpressaoEtiquetasLogin::~TF_ImpressaoEtiquetasLogin()
{
    // The terminal reads the queries below: it goes first.
    destroiTerminal();
}

// Sets the SQL without opening anything. Query text and column names must stay in step, since
// FormShow and the controls read the columns by name.
void TF_ImpressaoEtiquetasLogin::montaConsultas()
{
    // USER is the database session's user, so the rights follow the connection and not the name
    // typed in the window.
    sessao.Q_Direitos.setObjectName(QStringLiteral("Q_Direitos"));
    sessao.Q_Direitos.SQL << "select /*PRG# 4901*/ f.imprimir_etiqueta_desossa, f.imprimir_etiqueta_miudos,"
                          << "       f.imprimir_etiqueta_tendal, f.imprimir_etiqueta_embutidos,"
                          << "       f.imprimir_etiq_industrializado"
                          << "  from norta_rh.funcionario f"
                          << " where f.username = user";

    sessao.Q_Linha.setObjectName(QStringLiteral("Q_Linha"));
    // Key 0 must hold the allowed process types before this opens: the shared clause reads them
    // from CLAUSULA_IN, and an empty key gives no lines.
    sessao.Q_Linha.SQL
        << "SELECT /*PRG# 4901*/ L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, L.TIPO_PROCESSO,"
        << "       L.CODIGO_ALMOXARIFADO_PRODUCAO, L.CODIGO_FABRICA, L.DESATIVAR_CONTROLE_PC_PRODUZ,"
        << "       L.PERMITE_SELECIONAR_OP, L.LOTE_ABATE_ETIQUETA_OP_DESTINO, L.INFORMAR_QTDE_PECAS,"
        << "       L.POSSUI_ETAPAS_PRODUCAO, L.LOCALIZA_OP_SAID_PROD_CODBARRA, L.IDENTIFICA_PRODUTO_PRODUZIR,"
        << "       L.PERMITE_ALT_DT_IMPRES_SD_PRD, L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,"
        << "       L.UTILIZA_ESTEIRA_AUTOMATIZADA, L.OBRIGA_ORDEM_RECEBIMENTO_OP, L.UTILIZA_PRE_ETQ_QUANTIDADE"
        << QString::fromLatin1(kLinhasDoUsuario).trimmed() << "   AND L.ATIVA = 1"
        << " ORDER BY L.DESCRICAO";
    conecta(&sessao, &Sessao::linhaAjustada, this, [this] { AjustaProcessoLinha(); });

    Q_LinhaPadrao.setObjectName(QStringLiteral("Q_LinhaPadrao"));
    // Same user and type limits, narrowed to one company, to find the line that FormShow selects
    // at the start.
    Q_LinhaPadrao.SQL << "SELECT /*PRG# 4901*/ L.ID_LINHA_PRODUCAO, L.TIPO_PROCESSO"
                      << QString::fromLatin1(kLinhasDoUsuario).trimmed() << "   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA";

    sessao.Q_Processo.setObjectName(QStringLiteral("Q_Processo"));
    // Stages are offered only when their output weighing is M, in the order of the line's
    // sequence.
    sessao.Q_Processo.SQL
        << "SELECT /*PRG# 4901*/ LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, LP.ID_PROCESSO,"
        << "       P.DESCRICAO DESCRICAO_PROCESSO, LP.SEQUENCIA, LP.PESAGEM_ENTRADA,"
        << "       CASE WHEN LP.PESAGEM_ENTRADA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_ENTRADA,"
        << "       LP.PESAGEM_SAIDA,"
        << "       CASE WHEN LP.PESAGEM_SAIDA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_SAIDA,"
        << "       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA, LP.CODIGO_ALMOXARIFADO"
        << "  FROM NORTA_PCP.LINHA_PRODUCAO_PROCESSO LP"
        << "  JOIN NORTA_PCP.PROCESSO P ON P.ID_PROCESSO = LP.ID_PROCESSO"
        << " WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"
        << "   AND LP.PESAGEM_SAIDA = 'M'"
        << " ORDER BY LP.SEQUENCIA";

    sessao.Q_DireitosUsuarioEstorno.setObjectName(QStringLiteral("Q_DireitosUsuarioEstorno"));
    sessao.Q_DireitosUsuarioEstorno.SQL
        << "select /*PRG# 4901*/ e.codigo_empresa, e.tipo_permissao_estorno, e.forma_leitura, e.usuario"
        << "  from norta_pcp.parametro_usuario_estorno e"
        << " where upper(e.usuario) = upper(user)"
        << "   and e.codigo_empresa = :codigo_empresa";
    // The company is bound at each opening, so a reopened query follows the line chosen by then.
    sessao.Q_DireitosUsuarioEstorno.BeforeOpen = [this](Query &) { Q_DireitosUsuarioEstornoBeforeOpen(); };
}

void TF_ImpressaoEtiquetasLogin::montaTela()
{
    Label4 = new QLabel(QStringLiteral(QT_TR_NOOP("Linha")), areaCliente);
    Label4->setObjectName(QStringLiteral("Label4"));
    DBLookupComboBox2 = new ComboConsulta(areaCliente);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->ligaConsulta(sessao.Q_Linha, QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"));
    Label4->setBuddy(DBLookupComboBox2);

    lblProcessos = new QLabel(QStringLiteral(QT_TR_NOOP("Processo")), areaCliente);
    lblProcessos->setObjectName(QStringLiteral("lblProcessos"));
    cmbProcessos = new ComboConsulta(areaCliente);
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    cmbProcessos->ligaConsulta(sessao.Q_Processo, QStringLiteral("ID_PROCESSO"), QStringLiteral("DESCRICAO_PROCESSO"));
    lblProcessos->setBuddy(cmbProcessos);

    GroupBox1 = new QGroupBox(QStringLiteral(QT_TR_NOOP("Porta Impressora")), areaCliente);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, because a station's stored port may be missing from the fixed list.
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("TSPRN"), QStringLiteral("PRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3")});
    // What the operator types is a port name, not a new item of the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    (new QVBoxLayout(GroupBox1))->addWidget(ComboBox1);

    grade->addWidget(Label4, 3, 0);
    grade->addWidget(DBLookupComboBox2, 3, 1);
    grade->addWidget(lblProcessos, 4, 0);
    grade->addWidget(cmbProcessos, 4, 1);
    grade->addWidget(GroupBox1, 5, 0, 1, 2);
    // Each call continues from the widget the one before has placed, so the calls must stay in
    // this order: password, line, process, port.
    setTabOrder(Edit2, DBLookupComboBox2);
    setTabOrder(DBLookupComboBox2, cmbProcessos);
    setTabOrder(cmbProcessos, ComboBox1);
    setMinimumWidth(420);

    // Both events are needed: CloseUp covers a choice from the open list, while Exit also rereads
    // the processes when the operator leaves the combo.
    conecta(DBLookupComboBox2, &ComboConsulta::CloseUp, this, [this] { DBLookupComboBox2CloseUp(); });
    conecta(DBLookupComboBox2, &ComboConsulta::Exit, this, [this] { DBLookupComboBox2Exit(); });
}

double TF_ImpressaoEtiquetasLogin::empresaDaLinha()
{
    return sessao.Q_Linha.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

// The order matters: rights give the process types, the types give the lines, the current line
// gives the company, and the company gives the default line and the station's peripherals.
void TF_ImpressaoEtiquetasLogin::FormShow()
{
    sessao.ID_Local_Producao = -1;

    reabre(sessao.Q_Direitos);
    // Emptied first, so types from an earlier showing of the window do not stay allowed.
    LimpaClausulaIn(0);
    static const struct {
        const char *coluna;
        const char *tipoProcesso;
    } kDireitos[] = {{"IMPRIMIR_ETIQUETA_DESOSSA", "D"},
                     {"IMPRIMIR_ETIQUETA_MIUDOS", "M"},
                     {"IMPRIMIR_ETIQUETA_TENDAL", "T"},
                     {"IMPRIMIR_ETIQUETA_EMBUTIDOS", "E"},
                     {"IMPRIMIR_ETIQ_INDUSTRIALIZADO", "I"}};
    // With the rights for DESOSSA and TENDAL equal to 1 and the others 0, key 0 receives D and T,
    // and lines of the other types drop out of the list.
    for (const auto &direito : kDireitos)
        if (sessao.Q_Direitos.FieldByName(QLatin1String(direito.coluna)).AsInteger() == 1)
            InsereClausulaIn(0, QString::fromLatin1(direito.tipoProcesso));

    reabre(sessao.Q_Linha); // only lines of the process types just allowed
    sessao.reabreProcessos();
    sessao.UsandoLocalProducao = ProducaoPorLocal();

    Q_LinhaPadrao.Close();
    // empresaDaLinha reads the current row of Q_Linha, so that query must be open by now.
    Q_LinhaPadrao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
    Q_LinhaPadrao.Open();
    DBLookupComboBox2->setKeyValue(Q_LinhaPadrao.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).Value());
    sessao.v_origem = sessao.Q_Linha.FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString();

    ComboBox1->setCurrentIndex(0);
    // The row kept here also gives gravaPortaImpressora the id it updates.
    parametroPeriferico = CarregaParametrizacaoPerifericoPadrao(static_cast<int>(empresaDaLinha()), NomeEstacao());
    // Replaces the text alone, so a stored port that is not in the list is shown too.
    ComboBox1->setEditText(parametroPeriferico.portaImpressora1);

    sessao.arquivo_balanca = BuscaConfiguracao(QStringLiteral("arquivo_balanca")).toString();
}

void TF_ImpressaoEtiquetasLogin::FormActivate()
{
    mostraUsuario(UsuarioBanco);
    Edit2->setFocus();
}

void TF_ImpressaoEtiquetasLogin::DBLookupComboBox2CloseUp()
{
    sessao.v_origem = sessao.Q_Linha.FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString();
    sessao.UsandoLocalProducao = ProducaoPorLocal();
}

void TF_ImpressaoEtiquetasLogin::DBLookupComboBox2Exit()
{
    // A line can change without the list being opened, so the values are taken again here before
    // the processes are reread.
    DBLookupComboBox2CloseUp();
    sessao.reabreProcessos();
}

void TF_ImpressaoEtiquetasLogin::Q_DireitosUsuarioEstornoBeforeOpen()
{
    sessao.Q_DireitosUsuarioEstorno.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
}

bool TF_ImpressaoEtiquetasLogin::ProducaoPorLocal()
{
    try {
        Query q;
        q.SQL << "select /*PRG# 4901*/ nvl(p.producao_por_local,0) producao_por_local"
              << "  from norta_pcp.parametros p"
              << " where p.codigo_empresa = :codigo_empresa";
        q.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
        q.Open();
        // No row counts as no; nvl has turned a null parameter into 0.
        return !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
    } catch (...) {
        qCWarning(lcLogin) << "parâmetros de produção não lidos:" << textoDaExcecao();
        return false; // no parameters to read: the company does not work by production place
    }
}

// Takes the user's first place in the company by id: with places 3 and 7 allowed, 3 is stored in
// the session.
bool TF_ImpressaoEtiquetasLogin::BuscaLocalProducao()
{
    try {
        Query q;
        q.SQL << "select /*PRG# 4901*/ l.id_local_producao, CONCAT(CONCAT(l.id_local_producao, ' - '), l.descricao) "
                 "descricao"
              << "  from norta_pcp.parametros p"
              << "  join norta_pcp.local_producao l on l.id_parametros = p.id_parametros"
              << "  join norta_pcp.local_producao_usuario lu on lu.id_local_producao = l.id_local_producao"
              << " where p.codigo_empresa = :codigo_empresa"
              << "   and upper(lu.usuario) = upper(user)"
              << " order by l.id_local_producao";
        q.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
        q.Open();
        if (q.IsEmpty()) {
            // Clears a place found for an earlier line.
            sessao.ID_Local_Producao = -1;
            return false;
        }
        sessao.ID_Local_Producao = q.FieldByName(QStringLiteral("ID_LOCAL_PRODUCAO")).AsInteger();
        return true;
    } catch (...) {
        qCWarning(lcLogin) << "locais de produção não lidos:" << textoDaExcecao();
        return false;
    }
}

void TF_ImpressaoEtiquetasLogin::ValidaLocalProducao()
{
    // The lookup also stores the place in the session, so it must run whenever the company works
    // by place; otherwise it is skipped.
    if (!sessao.UsandoLocalProducao || BuscaLocalProducao())
        return;
    MessageDlg(tr("Nenhhum \"Local de Produção\" cadastrado para o usuário ") + Edit1->text() + QStringLiteral(".")
                   + QStringLiteral("\r") + tr(" Informe o Local de Produção nos Parâmetros para continuar !"),
               TipoMensagem::mtError, mbOK);
    Abort();
}

void TF_ImpressaoEtiquetasLogin::ValidaLinhaUsuario()
{
    if (!sessao.Q_Linha.IsEmpty())
        return;
    MessageDlg(tr("O Usuário sem permissão para esta operação ! "), TipoMensagem::mtWarning, mbOK);
    Abort();
}

// Looks for an order of the line that is not closed and has an hours record in situation A or S
// without an end; one is enough.
void TF_ImpressaoEtiquetasLogin::VerificaOrdemAtiva()
{
    Query q;
    q.SQL << "SELECT /*PRG# 4901*/ DISTINCT H.ID_TABELA_PCP"
          << "  FROM NORTA_PCP.HISTORICO_HORAS_TABELA_PCP H"
          << "  JOIN NORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = H.ID_TABELA_PCP"
          << " WHERE H.SITUACAO IN ('A', 'S')"
          << "   AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"
          << "   AND T.DATA_ENCERRAMENTO IS NULL"
          << "   AND H.DATA_FIM IS NULL";
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO"))
        .setAsFloat(sessao.Q_Linha.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat());
    q.Open();
    if (!q.IsEmpty())
        return;
    ExibeMensagemPadrao(tr("Não é possível iniciar a pesagem! \rNão existe Ordem de Produção ativa  para a linha ")
                            + sessao.Q_Linha.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsString()
                            + QStringLiteral(" - ") + sessao.Q_Linha.FieldByName(QStringLiteral("DESCRICAO")).AsString()
                            + QStringLiteral(" !"),
                        27, true);
    Abort();
}

// The processes themselves are read by the session whenever the line moves.
void TF_ImpressaoEtiquetasLogin::AjustaProcessoLinha()
{
    // Without stages both are hidden, and Qt then passes over the combo when tabbing, going from
    // the line to the port.
    const bool etapas = sessao.possuiEtapas();
    lblProcessos->setVisible(etapas);
    cmbProcessos->setVisible(etapas);
}

// Updates the row that FormShow loaded, so that must have run first; an id without a row changes
// nothing.
void TF_ImpressaoEtiquetasLogin::gravaPortaImpressora()
{
    Query q;
    q.SQL << "begin "
          << "update norta_pcp.parametro_balanca "
          << "   set porta_impressora_1 = :porta_impressora_1 "
          << " where id_parametro_balanca = :id_parametro_balanca; "
          << "end; ";
    q.ParamByName(QStringLiteral("id_parametro_balanca"))
        .setAsFloat(parametroPeriferico.id_parametro_balanca.toDouble());
    q.ParamByName(QStringLiteral("porta_impressora_1")).setAsString(ComboBox1->currentText());
    q.ExecSQL();
}

int TF_ImpressaoEtiquetasLogin::codigoUsuario(const QString &usuario)
{
    // The number is Oracle's own id of the database user, not one kept in the application's
    // tables.
    Query q;
    q.SQL << "select /*PRG# 4901*/ user_id from all_users where username = :usuario";
    q.ParamByName(QStringLiteral("usuario")).setAsString(usuario);
    q.Open();
    return q.FieldByName(QStringLiteral("USER_ID")).AsInteger();
}

void TF_ImpressaoEtiquetasLogin::B_OkClick()
{
    // Taken again from the current line, so the result does not depend on the combo having sent
    // its events before OK.
    sessao.v_origem = sessao.Q_Linha.FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString();
    sessao.UsandoLocalProducao = ProducaoPorLocal();
    // The station keeps the port the operator chose, whatever the password turns out to be.
    sessao.portaImpressora = ComboBox1->currentText();
    gravaPortaImpressora();

    if (!conectaDatabaseLogin(Edit1->text(), Edit2->text(), {QStringLiteral("USERNAME=") + Edit1->text()})) {
        sessao.conectou = false;
        MessageDlg(tr("Senha e usuário não combinam !"), TipoMensagem::mtError, mbOK);
        sessao.current_user.clear();
        Edit2->clear(); // the next try is typed afresh, not appended to the refused one
        Edit2->setFocus();
        return;
    }
    reabre(sessao.Q_DireitosUsuarioEstorno);
    sessao.conectou = true;
    sessao.current_user = Edit1->text();
    sessao.codigo_user = codigoUsuario(sessao.current_user);

    // This goes first because VerificaOrdemAtiva reads the line's id from the current row. An
    // Abort in either one comes before the terminal exists, so nothing here closes the window.
    ValidaLinhaUsuario();
    VerificaOrdemAtiva();
    abreTerminal();
}

void TF_ImpressaoEtiquetasLogin::abreTerminal()
{
    // Tested before anything is created, so the error leaves no terminal behind and does not close
    // the login.
    if (!FabricaTerminal::cria)
        throw std::logic_error("no terminal registered in the library");
    terminalAberto = FabricaTerminal::cria(sessao, this);
    // However the terminal ends (closed, refused by its own start-up, an error, the silent
    // abort), it is destroyed and the login closes with it.
    const auto fim = qScopeGuard([this] {
        destroiTerminal();
        close();
    });
    // Runs after the guard is set, so its Abort still destroys the terminal and closes the login.
    ValidaLocalProducao();
    ExibeModal(*terminalAberto);
}

void TF_ImpressaoEtiquetasLogin::destroiTerminal()
{
    QDialog *terminal = terminalAberto;
    terminalAberto = nullptr; // whatever runs while it is destroyed finds no terminal
    // Deleting a null pointer does nothing, so the destructor may call this after the guard
    // already has.
    delete terminal;
}

void TF_ImpressaoEtiquetasLogin::B_CancelClick()
{
    Database_Login.fecha();
    close();
}

QDialog *CriaLoginImpressaoEtiquetas()
{
    // Created without a parent, so no Qt parent deletes it; that is left to the caller.
    return new TF_ImpressaoEtiquetasLogin;
}

void RegistraLoginImpressaoEtiquetas()
{
    // Stores a pointer to the factory function, so a later registration would replace this login;
    // no window is created yet.
    Biblioteca::criaLogin = &CriaLoginImpressaoEtiquetas;
}
