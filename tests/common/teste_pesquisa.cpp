// The search dialogs over real statements on the development server, driven through their widgets
// while they are shown: word search, title click, ROWID, the one-hit confirmation, the caller's
// binds, multiple selection, the active/inactive filter and the oldest dialog's search modes.
#include "common/dialogospesquisa.h"
#include "common/faixaferramentas.h"
#include "common/tf_pesquisaglobal.h"
#include "common/tf_pesquisaglobal2.h"
#include "common/tf_pesquisaglobal5.h"
#include "common/tf_pesquisaglobal5report.h"
#include "platform/db/errobanco.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Group C stays out through the caller's own bind; codes 4 and 10 tell a numeric comparison from
// a textual one; two descriptions hold a single quote.
void criaTabela()
{
    // Limits the CREATE TABLE to one run per process. The statement has no IF NOT EXISTS, so
    // running it again on the same table would fail.
    static bool criada = false;
    if (criada)
        return;
    // The rows go in out of code order, so a list that comes back as 1, 2, 3 shows that an ORDER
    // BY was applied. Codes 5 and 10 are the inactive ones, and each cadastro falls on the day
    // equal to its code.
    BancoTeste::executa(QStringLiteral(
        "CREATE TABLE norta.teste_pesquisa (codigo numeric, descricao varchar(40), grupo varchar(5), ativo numeric, "
        "cadastro timestamp(0));"
        "INSERT INTO norta.teste_pesquisa VALUES"
        " (3, 'Abcde', 'A', 1, '2026-01-03'), (10, 'Pau d''Alho', 'B', 0, '2026-01-10'), (1, 'XABCY', 'A', 1, "
        "'2026-01-01'),"
        " (5, 'Outro', 'B', 0, '2026-01-05'), (2, 'abc', 'A', 1, '2026-01-02'), (4, 'D''Agua', 'B', 1, '2026-01-04'),"
        " (6, 'ABC fora', 'C', 1, '2026-01-06')"));
    // Set only after the script has run, so a script that throws leaves the flag false and the
    // next test tries again.
    criada = true;
}

// ROWID is made up from the code, such as R10, and is column 1. Field numbers given to Open count
// it, so 2 is CODIGO and 3 is DESCRICAO. The :grupo_fora bind has to come from the caller at every
// opening.
const QString kSql
    = QStringLiteral("SELECT 'R' || codigo ROWID, codigo CODIGO, descricao DESCRICAO, grupo GRUPO, ativo ATIVO"
                     " FROM norta.teste_pesquisa WHERE grupo <> :grupo_fora");
const QVariantMap kForaC{{QStringLiteral("grupo_fora"), QStringLiteral("C")}};

// The shown dialog becomes the active window, so keys reach the control with the focus.
void ativa(QWidget &janela)
{
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    // Handles the pending activation events before the step goes on to check the focus or send
    // keys.
    QCoreApplication::processEvents();
}

QStringList itens(const QComboBox *combo)
{
    QStringList lista;
    for (int i = 0; i < combo->count(); ++i)
        lista << combo->itemText(i);
    return lista;
}

// Finds the column by its exact header text in the model, so hidden columns such as ROWID are
// found too. ADD_FAILURE does not leave the function: on a wrong name the test is marked as failed
// and the caller goes on with -1.
int colunaDe(const QTableView *grade, const QString &campo)
{
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == campo)
            return c;
    ADD_FAILURE() << "no column " << campo.toStdString();
    return -1;
}

// What the grid shows in a column, top to bottom.
QStringList mostrados(const QTableView *grade, const QString &campo)
{
    // Reads the model and not the painted cells, so rows scrolled out of view and hidden columns
    // are read as well.
    QStringList valores;
    const int coluna = colunaDe(grade, campo);
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
        valores << grade->model()->index(linha, coluna).data().toString();
    return valores;
}

// Sorts its own copy as text, so "10" comes before "2". That is enough to compare two lists when
// the statement promises no order, as long as both sides are in text order.
QStringList ordenados(QStringList lista)
{
    lista.sort();
    return lista;
}

// Row numbers count from 0. The point is the centre of the row's CODIGO cell in viewport
// coordinates, so the statement needs that column and the events must go to the viewport, not to
// the table itself.
void clicaLinha(QTableView *grade, int linha, bool duplo = false)
{
    const QPoint ponto
        = grade->visualRect(grade->model()->index(linha, colunaDe(grade, QStringLiteral("CODIGO")))).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
    if (duplo) // QTest's double click is the second click's events only
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
}

// Clicks the middle of the section, away from its edges, where a press could start a column resize
// instead of a sort.
void clicaTitulo(QTableView *grade, const QString &campo)
{
    QHeaderView *titulos = grade->horizontalHeader();
    const int coluna = colunaDe(grade, campo);
    QTest::mouseClick(
        titulos->viewport(), Qt::LeftButton, {},
        QPoint(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2, titulos->height() / 2));
}

// The operator types the text over what the field holds and presses Enter there.
void busca(FormularioPesquisa &pesquisa, const QString &texto)
{
    pesquisa.Word_Search->setFocus();
    pesquisa.Word_Search->selectAll();
    QTest::keyClicks(pesquisa.Word_Search, texto);
    QTest::keyClick(pesquisa.Word_Search, Qt::Key_Return);
}

// A QToolBar wraps an added widget in an action, and that action decides whether the widget shows,
// so the action is asked and not the button. False means either a hidden action or a button that
// is not on the bar.
bool naFaixa(FormularioPesquisa &pesquisa, QToolButton *botao)
{
    for (QAction *acao : pesquisa.Panel_ToolBar->ToolBar1->actions())
        if (pesquisa.Panel_ToolBar->ToolBar1->widgetForAction(acao) == botao)
            return acao->isVisible();
    return false;
}

// Any letter other than M or N falls through to RadioIdentico.
QRadioButton *caixaDe(TF_PesquisaGlobal5 &pesquisa, char caixa)
{
    return caixa == 'M' ? pesquisa.RadioMaiuscula : caixa == 'N' ? pesquisa.RadioMinuscula : pesquisa.RadioIdentico;
}

// Shapes of the cursor at each opening of a dialog's statement.
struct CursorNasAberturas {
    // Must be built before Open to see the first opening. The handler keeps a pointer to this
    // object, so a copy would not record anything.
    explicit CursorNasAberturas(FormularioPesquisa &pesquisa_) : pesquisa(pesquisa_)
    {
        pesquisa.Query.BeforeOpen = [this](Query &) {
            // Qt returns null when no override cursor is set; that case is recorded as the plain
            // arrow.
            const QCursor *cursor = QApplication::overrideCursor();
            formas << (cursor ? cursor->shape() : Qt::ArrowCursor);
        };
    }
    // The dialog outlives this object, so the handler has to go with it or the next opening would
    // write into a destroyed list. It is cleared, not put back to an earlier handler.
    ~CursorNasAberturas() { pesquisa.Query.BeforeOpen = nullptr; }
    FormularioPesquisa &pesquisa;
    QList<Qt::CursorShape> formas;
};

// Prepares the table and the dialogs before each test and checks the cursor after it. The tests
// work on the global dialog instances, so a test sets the options it depends on instead of
// counting on what an earlier one left.
class Pesquisa : public ::testing::Test {
protected:
    void SetUp() override
    {
        criaTabela();
        criaDialogosPesquisa();
    }
    void TearDown() override { EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stayed"; }

    // Opens F_PesquisaGlobal5 over kSql (ResultField 2: CODIGO) and plays `passo` on it.
    QVariant abre(const std::function<int(TF_PesquisaGlobal5 &)> &passo, pgStyle estilo = pgWordSearch,
                  const QString &ordem = QString(), int operador = 3, int campo = 3)
    {
        // Queued before Open, because Open returns only when the dialog is done. Capturing passo
        // by reference is sound since the step runs while abre is still on the stack. A step
        // either closes the dialog through its widgets and returns its result, or returns mrCancel
        // to end it.
        operador_.passosModais << [&](QDialog &dialogo) {
            auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(dialogo);
            ativa(pesquisa);
            return passo(pesquisa);
        };
        // Starts with a value that is not null, so a null after a cancelled dialog shows that Open
        // cleared it.
        QVariant resultado = QStringLiteral("antes");
        F_PesquisaGlobal5->Open(kSql, 2, resultado, ordem, estilo, operador, campo, kForaC);
        EXPECT_FALSE(F_PesquisaGlobal5->Query.Active()) << "closed after use";
        return resultado;
    }

    // Belongs to the fixture, which gtest builds anew for each test, so the dialogs and messages
    // counted here come from the current test alone.
    InteracaoRoteirizada operador_;
};

// ---- TF_PesquisaGlobal5 ---------------------------------------------------------------------

TEST_F(Pesquisa, MostraOsRegistrosSemRowidEDevolveOValorDaLinhaEscolhida)
{
    // The order field is passed with blanks around it on purpose: the list must still come out in
    // numeric order, with 10 after 5.
    const QVariant resultado = abre(
        [](TF_PesquisaGlobal5 &p) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Pesquisa "));
            EXPECT_TRUE(p.Word_Search->hasFocus());
            EXPECT_TRUE(p.Panel1->isVisible());
            EXPECT_TRUE(naFaixa(p, p.B_Localiza));
            EXPECT_FALSE(naFaixa(p, p.B_Tabela));
            // The default column counts the statement's columns, ROWID included, and ROWID then
            // leaves the list.
            EXPECT_EQ(itens(p.ComboBox1), (QStringList{"CODIGO", "DESCRICAO", "GRUPO", "ATIVO"}));
            EXPECT_EQ(p.ComboBox1->currentText(), QStringLiteral("DESCRICAO"));
            EXPECT_EQ(p.ComboBox2->currentText(), QStringLiteral("Contendo"));
            const int rowid = colunaDe(p.DBGrid1, QStringLiteral("ROWID"));
            EXPECT_TRUE(p.DBGrid1->isColumnHidden(rowid));
            EXPECT_FALSE(p.DBGrid1->isColumnHidden(colunaDe(p.DBGrid1, QStringLiteral("CODIGO"))));
            // Ordered by the caller's field; group C left out by the caller's bind.
            EXPECT_EQ(mostrados(p.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4", "5", "10"}));
            // Row 3 counted from 0 in 1, 2, 3, 4, 5, 10 is code 4, the value expected at the end.
            // Enter in the grid confirms the current row and closes the dialog.
            clicaLinha(p.DBGrid1, 3);
            QTest::keyClick(p.DBGrid1, Qt::Key_Return);
            EXPECT_FALSE(p.isVisible());
            return p.result();
        },
        pgWordSearch, QStringLiteral(" CODIGO "));
    EXPECT_EQ(operador_.modaisExibidos, QStringList{"F_PesquisaGlobal5"});
    EXPECT_DOUBLE_EQ(resultado.toDouble(), 4);
}

// One search and the rows it must find. The name becomes part of the gtest name, so it has to be
// unique and made of letters and digits.
struct CasoBusca {
    const char *nome;
    const char *coluna;
    const char *operador;
    char caixa; // M Maiúsculas, N Minúsculas, I Idêntico
    const char *texto;
    const char *codigos; // the rows found, "|"-separated
};

class BuscaPorPalavra : public Pesquisa, public ::testing::WithParamInterface<CasoBusca> { };

TEST_P(BuscaPorPalavra, AchaAsLinhasEVoltaAPrimeira)
{
    const CasoBusca &caso = GetParam();
    const QVariant resultado = abre([&](TF_PesquisaGlobal5 &p) {
        // Column, operator and letter case are all set here, so no case depends on the defaults of
        // the opening.
        p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(QString::fromUtf8(caso.coluna)));
        p.ComboBox2->setCurrentIndex(p.ComboBox2->findText(QString::fromUtf8(caso.operador)));
        caixaDe(p, caso.caixa)->click();
        busca(p, QString::fromUtf8(caso.texto));
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(p.DBGrid1->hasFocus()) << "the search field's Enter leaves for the grid";
        // No order was asked for, so both sides are sorted before they are compared.
        EXPECT_EQ(ordenados(mostrados(p.DBGrid1, QStringLiteral("CODIGO"))),
                  ordenados(QString::fromUtf8(caso.codigos).split(QLatin1Char('|'))));
        // Record numbers start at 1: after the search the query stands on the first row found.
        EXPECT_EQ(p.Query.RecNo(), 1);
        EXPECT_EQ(p.Query.SQL.at(1), kSql) << "the caller's statement is left as it was";
        QTest::keyClick(p.DBGrid1, Qt::Key_Escape);
        return p.result();
    });
    EXPECT_FALSE(resultado.isValid()) << "cancelled: null";
}

// With M, "d'a" is looked for as D'A and hits D'Agua (4) and Pau d'Alho (10). "  ab " loses its
// blanks and, as a beginning, hits Abcde and abc but not XABCY. "bc" as typed also misses XABCY,
// whose letters are upper case. For CODIGO > 3 a textual comparison would lose 10, since "10"
// sorts before "3"; for Contendo the code is read as text, so "1" finds 1 and 10.
const CasoBusca kBuscas[] = {
    {"ContendoEmMaiusculasIgualaAsCaixas", "DESCRICAO", "Contendo", 'M', "abc", "1|2|3"},
    {"AspasSimplesNoValor", "DESCRICAO", "Contendo", 'M', "d'a", "4|10"},
    {"IniciadoAparaOsEspacos", "DESCRICAO", "Iniciado", 'M', "  ab ", "2|3"},
    {"FinalizadoEmMinusculas", "DESCRICAO", "Finalizado", 'N', "O", "5|10"},
    {"IdenticoDistingueAsCaixas", "DESCRICAO", "Contendo", 'I', "bc", "2|3"},
    {"MenorEmMaiusculas", "DESCRICAO", "<", 'M', "b", "2|3"},
    {"DiferenteIdentico", "DESCRICAO", "<>", 'I', "abc", "1|3|4|5|10"},
    {"NumeroComparadoComoNumero", "CODIGO", ">", 'I', "3", "4|5|10"},
    {"NumeroProcuradoNoTexto", "CODIGO", "Contendo", 'M', "1", "1|10"},
};

// Names each test after its case instead of its index, so a failure tells which search broke.
INSTANTIATE_TEST_SUITE_P(TF_PesquisaGlobal5, BuscaPorPalavra, ::testing::ValuesIn(kBuscas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Pesquisa, AspasNoValorNuncaEntramNoTexto)
{
    abre([](TF_PesquisaGlobal5 &p) {
        p.RadioMaiuscula->click();
        busca(p, QStringLiteral("d'a"));
        EXPECT_EQ(p.Query.SQL,
                  (QStringList{"SELECT * FROM (", kSql, ")", "/* Clausula WHERE */",
                               "WHERE Upper(\"DESCRICAO\") LIKE :VALOR_PESQUISA", "/* Clausula ORDER BY */"}));
        // The typed text travels in the bind, upper-cased and wrapped in percents. Its quote stays
        // single, because the value is never spliced into the SQL.
        EXPECT_EQ(p.Query.ParamByName(QStringLiteral("VALOR_PESQUISA")).AsString(), QStringLiteral("%D'A%"));
        return int(mrCancel);
    });
}

TEST_F(Pesquisa, UmaLinhaSoConfirmaNaHora)
{
    const QVariant resultado = abre([](TF_PesquisaGlobal5 &p) {
        p.Word_Search->clear();
        EXPECT_FALSE(p.B_Localiza->isEnabled()) << "nothing to look for";
        // Equality with the text as typed matches XABCY alone, the single hit that this test
        // needs.
        p.ComboBox2->setCurrentIndex(p.ComboBox2->findText(QStringLiteral("=")));
        p.RadioIdentico->click();
        p.Word_Search->setFocus();
        QTest::keyClicks(p.Word_Search, QStringLiteral("XABCY"));
        EXPECT_TRUE(p.B_Localiza->isEnabled());
        // The button takes the same path as Enter in the field: one row found means the dialog
        // closes with mrOk, with no row picked by hand.
        QTest::mouseClick(p.B_Localiza, Qt::LeftButton);
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.result(), int(mrOk));
        return p.result();
    });
    EXPECT_DOUBLE_EQ(resultado.toDouble(), 1);
}

TEST_F(Pesquisa, TituloDepoisDaBuscaMantemACondicaoEOrdena)
{
    // Declared before abre so that the opening made by Open is recorded too.
    CursorNasAberturas cursor(*F_PesquisaGlobal5);
    abre([](TF_PesquisaGlobal5 &p) {
        p.RadioMaiuscula->click();
        busca(p, QStringLiteral("abc"));
        clicaTitulo(p.DBGrid1, QStringLiteral("DESCRICAO"));
        // Byte order of the development database: upper case before lower.
        EXPECT_EQ(mostrados(p.DBGrid1, QStringLiteral("DESCRICAO")), (QStringList{"Abcde", "XABCY", "abc"}));
        // The second title replaces the order of the first: the statement checked below ends in a
        // single ORDER BY, on CODIGO.
        clicaTitulo(p.DBGrid1, QStringLiteral("CODIGO"));
        EXPECT_EQ(mostrados(p.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3"}));
        // Skips the three lines that wrap the caller's statement and compares the condition and
        // the order, which must both be there.
        EXPECT_EQ(p.Query.SQL.mid(3),
                  (QStringList{"/* Clausula WHERE */", "WHERE Upper(\"DESCRICAO\") LIKE :VALOR_PESQUISA",
                               "/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""}));
        EXPECT_TRUE(p.DBGrid1->isColumnHidden(colunaDe(p.DBGrid1, QStringLiteral("ROWID")))) << "after every opening";
        return int(mrCancel);
    });
    // The first opening is Open's own; the search and both clicks run under the hourglass.
    EXPECT_EQ(cursor.formas, (QList<Qt::CursorShape>{Qt::ArrowCursor, Qt::WaitCursor, Qt::WaitCursor, Qt::WaitCursor}));
}

TEST_F(Pesquisa, TituloComAspasNoNomeDaColuna)
{
    operador_.passosModais << [](QDialog &d) {
        auto &p = static_cast<TF_PesquisaGlobal5 &>(d);
        ativa(p);
        clicaTitulo(p.DBGrid1, QStringLiteral("Nome \"X\""));
        // A quote inside a quoted SQL name is written twice, so the column Nome "X" is ordered by
        // as "Nome ""X""".
        EXPECT_EQ(p.Query.SQL.last(), QStringLiteral("ORDER BY \"Nome \"\"X\"\"\""));
        // This statement does not filter the group, so code 6 is in the list. ABC fora comes
        // before Abcde because upper-case B sorts before lower-case b in byte order.
        EXPECT_EQ(mostrados(p.DBGrid1, QStringLiteral("Nome \"X\"")).first(), QStringLiteral("ABC fora"));
        return int(mrCancel);
    };
    QVariant resultado;
    F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo CODIGO, descricao \"Nome \"\"X\"\"\" FROM norta.teste_pesquisa"), 1, resultado,
        QString(), pgWordSearch, 3, 2);
    // Proves that the step ran. Its expectations sit in a lambda that would be skipped without a
    // sound if no dialog were shown.
    EXPECT_EQ(operador_.modaisExibidos.size(), 1);
}

TEST_F(Pesquisa, SemBuscaSoAGradeEDepoisABuscaVolta)
{
    // Counts the openings, which shows that F3 did nothing in the dialog without a search.
    CursorNasAberturas cursor(*F_PesquisaGlobal5);
    const QVariant simples = abre(
        [](TF_PesquisaGlobal5 &p) {
            EXPECT_FALSE(p.Panel1->isVisible());
            EXPECT_FALSE(naFaixa(p, p.B_Localiza));
            EXPECT_FALSE(p.Localizar1->isEnabled());
            EXPECT_TRUE(p.DBGrid1->hasFocus());
            // Must not reopen the query; the count after the dialog closes is still 1, the opening
            // made by Open.
            QTest::keyClick(p.DBGrid1, Qt::Key_F3);
            // Row 1 counted from 0 in code order is code 2.
            clicaLinha(p.DBGrid1, 1, true); // a double click confirms
            EXPECT_FALSE(p.isVisible());
            return p.result();
        },
        pgSingle, QStringLiteral("CODIGO"));
    EXPECT_DOUBLE_EQ(simples.toDouble(), 2);
    // Checked before the second dialog, whose openings go into the same list.
    EXPECT_EQ(cursor.formas.size(), 1) << "F3 searched without a search";

    // The next opening with the search offers F3 again.
    abre([](TF_PesquisaGlobal5 &p) {
        EXPECT_TRUE(p.Panel1->isVisible());
        p.RadioMaiuscula->click();
        p.ComboBox2->setCurrentIndex(p.ComboBox2->findText(QStringLiteral("Contendo")));
        p.Word_Search->setText(QStringLiteral("abc"));
        p.DBGrid1->setFocus();
        // F3 starts the search from the grid with the text already in the field, and finds Abcde,
        // XABCY and abc.
        QTest::keyClick(p.DBGrid1, Qt::Key_F3);
        EXPECT_EQ(p.Query.RecordCount(), 3);
        // Esc from the search field cancels as well.
        p.Word_Search->setFocus();
        QTest::keyClick(p.Word_Search, Qt::Key_Escape);
        EXPECT_FALSE(p.isVisible());
        return p.result();
    });
}

TEST_F(Pesquisa, ErroNaBuscaVaiAoTratadorERestauraOCursor)
{
    QStringList erros;
    // The handler collects the messages instead of letting them reach the operator. It refers to
    // the local list, so it must be removed before the test ends.
    instalaTratadorErro([&](const QString &mensagem) { erros << mensagem; });
    abre([](TF_PesquisaGlobal5 &p) {
        p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(QStringLiteral("CODIGO")));
        p.ComboBox2->setCurrentIndex(p.ComboBox2->findText(QStringLiteral("=")));
        p.RadioIdentico->click();
        // CODIGO is numeric and the operator is "=", so the text cannot be converted and the
        // database refuses the statement.
        busca(p, QStringLiteral("abc")); // not a number
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(p.isVisible()) << "the operator may search again";
        p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(QStringLiteral("DESCRICAO")));
        // The operator "=" and the identical case still hold, so Outro is a single hit and closes
        // the dialog. This shows that a failed search does not spoil the next one.
        busca(p, QStringLiteral("Outro"));
        return p.result();
    });
    // Removed before the ASSERT, which may leave the test at once while the handler still points
    // to the local list.
    instalaTratadorErro({});
    // Exactly one message: the second search ran without an error.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("numeric"))) << erros[0].toStdString();
}

TEST_F(Pesquisa, InstrucaoQueFalhaSobeAoChamador)
{
    // Starts as 1 so that the null checked below shows that Open clears the result even when the
    // statement fails.
    QVariant resultado = 1;
    EXPECT_THROW(F_PesquisaGlobal5->Open(QStringLiteral("SELECT * FROM norta.nao_existe"), 1, resultado, QString(),
                                         pgWordSearch, 3, 2),
                 ErroBanco);
    // The statement fails before any dialog is shown, so no step is queued for this test.
    EXPECT_TRUE(operador_.modaisExibidos.isEmpty());
    EXPECT_FALSE(resultado.isValid());
}

// The caller's values keep their types and stay bound through searches and title clicks.
TEST_F(Pesquisa, ValoresDoChamadorSeguemEmCadaAbertura)
{
    // Each value fails visibly if its type is lost. Group A has codes 1, 2 and 3. The minimum 1.5
    // drops 1, but rounded to 2 it would drop 2 as well. The end of 12:00 on 3 January keeps code
    // 3, stored at midnight; cut down to a date it would lose it. The null must reach COALESCE as
    // null to give 7.
    const QVariantMap valores{
        {QStringLiteral("grupo"), QStringLiteral("A")},
        {QStringLiteral("minimo"), 1.5},
        {QStringLiteral("maximo"), 4},
        {QStringLiteral("desde"), QDate(2026, 1, 2)},
        {QStringLiteral("ate"), QDateTime(QDate(2026, 1, 3), QTime(12, 0))},
        {QStringLiteral("sem_valor"), QVariant()},
    };
    operador_.passosModais << [](QDialog &d) {
        auto &p = static_cast<TF_PesquisaGlobal5 &>(d);
        ativa(p);
        EXPECT_EQ(ordenados(mostrados(p.DBGrid1, QStringLiteral("CODIGO"))), (QStringList{"2", "3"}));
        p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(QStringLiteral("DESCRICAO")));
        p.ComboBox2->setCurrentIndex(p.ComboBox2->findText(QStringLiteral("<>")));
        p.RadioIdentico->click();
        // Neither description equals "nada", so both rows stay: the search only adds its own bind
        // to those of the caller.
        busca(p, QStringLiteral("nada"));
        clicaTitulo(p.DBGrid1, QStringLiteral("DESCRICAO"));
        // Ordered by description in byte order, Abcde (3) comes before abc (2).
        EXPECT_EQ(mostrados(p.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"3", "2"}));
        return int(mrCancel);
    };
    QVariant resultado;
    F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo CODIGO, descricao DESCRICAO FROM norta.teste_pesquisa"
                       " WHERE grupo = :grupo AND codigo > :minimo AND codigo < :maximo"
                       " AND cadastro >= :desde AND cadastro < :ate AND COALESCE(:sem_valor, 7) = 7"),
        1, resultado, QString(), pgWordSearch, 3, 2, valores);
    EXPECT_EQ(operador_.modaisExibidos.size(), 1);
}

// ---- TF_PesquisaGlobal2 ---------------------------------------------------------------------

TEST_F(Pesquisa, Global2ContendoPrimeiroPesquisarEComRowidNaLista)
{
    operador_.passosModais << [](QDialog &d) {
        auto &p = static_cast<TF_PesquisaGlobal2 &>(d);
        ativa(p);
        EXPECT_EQ(itens(p.ComboBox2),
                  (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
        EXPECT_EQ(p.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(p.B_Localiza->text(), QStringLiteral("&Pesquisar"));
        // Unlike TF_PesquisaGlobal5, this dialog keeps ROWID in the field list, although the grid
        // hides it as well.
        EXPECT_EQ(itens(p.ComboBox1), (QStringList{"ROWID", "CODIGO", "DESCRICAO", "GRUPO", "ATIVO"}));
        EXPECT_EQ(p.ComboBox1->currentText(), QStringLiteral("DESCRICAO"));
        EXPECT_TRUE(p.DBGrid1->isColumnHidden(colunaDe(p.DBGrid1, QStringLiteral("ROWID"))));
        p.RadioMaiuscula->click();
        // Only XABCY contains "xab" once upper-cased, so the dialog confirms by itself and gives
        // back code 1.
        busca(p, QStringLiteral("xab"));
        return p.result();
    };
    QVariant resultado;
    // Default operator 1 is Contendo here because it comes first in this dialog's list, while
    // TF_PesquisaGlobal5 reaches Contendo with 3. Default field 3 is DESCRICAO, counting ROWID.
    F_PesquisaGlobal2->Open(kSql, 2, resultado, pgWordSearch, 1, 3, kForaC);
    EXPECT_EQ(operador_.modaisExibidos, QStringList{"F_PesquisaGlobal2"});
    EXPECT_DOUBLE_EQ(resultado.toDouble(), 1);
}

// ---- TF_PesquisaGlobal5Report ---------------------------------------------------------------

const QString kSqlSelecao = QStringLiteral("SELECT 0 SEL, codigo CODIGO, descricao DESCRICAO, ativo ATIVO"
                                           " FROM norta.teste_pesquisa WHERE grupo <> :grupo_fora ORDER BY codigo");

// Space acts on the current cell, so the SEL cell is made current first. The key flips the mark: a
// second call on the same row takes it off.
void alternaSelecao(TF_PesquisaGlobal5Report &r, int linha)
{
    r.DBGrid1->setFocus();
    r.DBGrid1->setCurrentIndex(r.DBGrid1->model()->index(linha, colunaDe(r.DBGrid1, QStringLiteral("SEL"))));
    QTest::keyClick(r.DBGrid1, Qt::Key_Space);
}

// One flag per row, in grid order, read from the check state and not from the value of SEL.
QList<bool> marcas(TF_PesquisaGlobal5Report &r)
{
    QList<bool> lista;
    const int coluna = colunaDe(r.DBGrid1, QStringLiteral("SEL"));
    for (int linha = 0; linha < r.DBGrid1->model()->rowCount(); ++linha)
        lista << (r.DBGrid1->model()->index(linha, coluna).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return lista;
}

// Opens the report dialog through its parameter record instead of arguments to Open. The record
// goes back to its defaults after use, so it is filled again for each opening.
class Relatorio : public Pesquisa {
protected:
    // Gives the chosen codes as text, or no value when the operator cancels. A statement passed
    // here must have CODIGO as its second column and use :grupo_fora.
    std::optional<QStringList> abreRelatorio(bool multipla, const std::function<int(TF_PesquisaGlobal5Report &)> &passo,
                                             const QString &sql = kSqlSelecao)
    {
        TParametrosPesquisa &parametros = F_PesquisaGlobal5Report->parametrosPesquisa;
        parametros.Sql = sql;
        parametros.ResultField = 2;
        parametros.utilizaMultiplasSelecao = multipla;
        parametros.valores = kForaC;
        operador_.passosModais << [&](QDialog &d) {
            auto &r = static_cast<TF_PesquisaGlobal5Report &>(d);
            ativa(r);
            return passo(r);
        };
        return F_PesquisaGlobal5Report->Open();
    }
};

TEST_F(Relatorio, SelecaoMultiplaDevolveAsLinhasMarcadas)
{
    const auto lista = abreRelatorio(true, [](TF_PesquisaGlobal5Report &r) {
        EXPECT_TRUE(naFaixa(r, r.B_SelecionaTodos));
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4"}))
            << "active rows only";
        alternaSelecao(r, 0);
        EXPECT_EQ(marcas(r), (QList<bool>{true, false, false, false}));
        r.B_SelecionaTodos->click();
        EXPECT_EQ(marcas(r), (QList<bool>{true, true, true, true}));
        r.B_SelecionaNenhum->click();
        EXPECT_EQ(marcas(r), (QList<bool>{false, false, false, false}));
        // From no marks, marking row 1 and inverting leaves rows 0, 2 and 3 marked.
        alternaSelecao(r, 1);
        r.B_InverteSelecao->click();
        EXPECT_EQ(marcas(r), (QList<bool>{true, false, true, true}));
        // Takes the mark off row 2, which leaves rows 0 and 3, that is, codes 1 and 4.
        alternaSelecao(r, 2);
        // The double click lands on row 1, which is not marked. It confirms the dialog but code 2
        // does not join the result: the marks decide.
        clicaLinha(r.DBGrid1, 1, true); // a double click on a row confirms
        return r.result();
    });
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, (QStringList{"1", "4"}));

    // Used once: the record is back to its defaults.
    const TParametrosPesquisa &p = F_PesquisaGlobal5Report->parametrosPesquisa;
    EXPECT_TRUE(p.Sql.isEmpty());
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
    EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
    EXPECT_EQ(p.ResultField.toInt(), 1);
    EXPECT_EQ(p.DefaultField.toInt(), 2);
    EXPECT_EQ(p.DefaultOperator.toInt(), 3);
    EXPECT_EQ(p.Style, pgWordSearch);
    EXPECT_TRUE(p.valores.isEmpty());
}

TEST_F(Relatorio, SelecaoMultiplaComUmaLinhaSoDevolveEssa)
{
    const auto lista = abreRelatorio(true, [](TF_PesquisaGlobal5Report &r) {
        r.RadioMaiuscula->click();
        r.ComboBox1->setCurrentIndex(r.ComboBox1->findText(QStringLiteral("DESCRICAO")));
        busca(r, QStringLiteral("xab")); // one hit, never marked: confirmed at once
        return r.result();
    });
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, QStringList{"1"});

    // Cancelling gives no value at all, which the caller can tell from a list.
    const auto cancelada = abreRelatorio(false, [](TF_PesquisaGlobal5Report &r) {
        r.B_Cancela->click();
        return r.result();
    });
    EXPECT_FALSE(cancelada.has_value());
}

TEST_F(Relatorio, AtivosEInativos)
{
    CursorNasAberturas cursor(*F_PesquisaGlobal5Report);
    const auto lista = abreRelatorio(false, [&](TF_PesquisaGlobal5Report &r) {
        EXPECT_FALSE(naFaixa(r, r.B_SelecionaTodos));
        EXPECT_TRUE(r.PanelSituacao->isVisible());
        EXPECT_TRUE(r.CheckAtivos->isChecked());
        EXPECT_FALSE(r.CheckInativos->isChecked());
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4"}));
        // With both boxes ticked the inactive codes 5 and 10 join the list; with CheckAtivos off
        // as well, they are all that is left.
        QTest::mouseClick(r.CheckInativos, Qt::LeftButton);
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4", "5", "10"}));
        QTest::mouseClick(r.CheckAtivos, Qt::LeftButton);
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"5", "10"}));
        // A search keeps the situation, and the situation keeps the search.
        r.RadioMaiuscula->click();
        r.ComboBox1->setCurrentIndex(r.ComboBox1->findText(QStringLiteral("DESCRICAO")));
        // Among the inactive rows, Outro and Pau d'Alho both contain an O.
        busca(r, QStringLiteral("o"));
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"5", "10"}));
        // Letting the active rows back in adds nothing, because none of codes 1 to 4 contains an
        // O. If the search had been dropped, they would show up here.
        QTest::mouseClick(r.CheckAtivos, Qt::LeftButton);
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"5", "10"}));
        // Every description but Outro contains an A, so only 5 is missing.
        busca(r, QStringLiteral("a"));
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4", "10"}));
        QTest::mouseClick(r.CheckInativos, Qt::LeftButton);
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4"}));
        // Finds the condition by its marker and not by a fixed line number. The search and the
        // situation share one WHERE, joined by AND.
        EXPECT_EQ(r.Query.SQL.at(r.Query.SQL.indexOf(TF_PesquisaGlobal5::kMarcaWhere) + 1),
                  QStringLiteral("WHERE Upper(\"DESCRICAO\") LIKE :VALOR_PESQUISA AND \"ATIVO\" = 1 "));

        // Neither: the message, and the rows stay.
        const qsizetype aberturas = cursor.formas.size();
        QTest::mouseClick(r.CheckAtivos, Qt::LeftButton);
        // Had this search run, D'Agua (4) would have left the list, as it has no B. All four rows
        // staying shows that it was refused.
        busca(r, QStringLiteral("b"));
        EXPECT_EQ(cursor.formas.size(), aberturas) << "nothing reopened";
        EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4"}));
        EXPECT_TRUE(r.isVisible());
        return int(mrCancel);
    });
    EXPECT_FALSE(lista.has_value());
    // One message for unticking the last box and one for the search tried after it.
    ASSERT_EQ(operador_.mensagens.size(), 2);
    for (const Mensagem &m : std::as_const(operador_.mensagens)) {
        EXPECT_EQ(m.texto, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        EXPECT_EQ(m.tipo, TipoMensagem::mtWarning);
    }
}

TEST_F(Relatorio, SemColunaDeSituacaoNaoHaFiltro)
{
    const auto lista = abreRelatorio(
        false,
        [](TF_PesquisaGlobal5Report &r) {
            // Without an ATIVO column there is nothing to filter on, so the panel stays hidden and
            // inactive rows are listed from the start.
            EXPECT_FALSE(r.PanelSituacao->isVisible());
            EXPECT_EQ(mostrados(r.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4", "5", "10"}));
            // Row 4 counted from 0 is code 5, an inactive row that can be chosen here.
            clicaLinha(r.DBGrid1, 4);
            r.B_OK->click();
            return r.result();
        },
        QStringLiteral("SELECT descricao DESCRICAO, codigo CODIGO FROM norta.teste_pesquisa WHERE grupo <> :grupo_fora "
                       "ORDER BY codigo"));
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, QStringList{"5"});
}

// ---- TF_PesquisaGlobal ----------------------------------------------------------------------

struct CasoModo {
    // Becomes the test name through the generator below.
    const char *nome;
    // A pointer to member, because the cases are built before SetUp creates the dialog; the button
    // is looked up on the live instance inside the step.
    QRadioButton *TF_PesquisaGlobal::*modo;
    const char *texto;
    const char *codigos;
};

class ModosDaPesquisaGlobal : public Pesquisa, public ::testing::WithParamInterface<CasoModo> { };

TEST_P(ModosDaPesquisaGlobal, WordSearchEmMaiusculasComPercentos)
{
    const CasoModo &caso = GetParam();
    TF_PesquisaGlobal &p = *F_PesquisaGlobal;
    // The caller fills this dialog's own query before Open. The instance is shared, so the query
    // is closed before its statement is replaced.
    p.Query.Close();
    // The statement itself holds :WordSearch and upper-cases the column, so the dialog only has to
    // supply the value in upper case with its percents.
    p.Query.setSQL(QStringLiteral("SELECT codigo CODIGO, descricao DESCRICAO FROM norta.teste_pesquisa"
                                  " WHERE Upper(descricao) LIKE :WordSearch AND grupo <> 'C' ORDER BY codigo"));
    p.ResultField = 1;
    p.WordSearch = true;
    // Stands for text left by an earlier use, which Open must clear.
    p.Word_Search->setText(QStringLiteral("da vez anterior"));
    operador_.passosModais << [&](QDialog &d) {
        ativa(d);
        EXPECT_TRUE(p.Word_Search->text().isEmpty()) << "the search field starts empty";
        // With nothing typed, the list shows every row outside group C.
        EXPECT_EQ(mostrados(p.DBGrid1, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3", "4", "5", "10"}));
        EXPECT_EQ(p.B_Localiza->text(), QStringLiteral("&Pesquisar"));
        (p.*caso.modo)->click();
        p.Word_Search->setFocus();
        QTest::keyClicks(p.Word_Search, QString::fromUtf8(caso.texto));
        QTest::mouseClick(p.B_Localiza, Qt::LeftButton);
        const QStringList esperados = QString::fromUtf8(caso.codigos).split(QLatin1Char('|'));
        // A case with a single code expects the dialog to close by itself, so there is no row left
        // to click.
        if (esperados.size() == 1) {
            EXPECT_FALSE(p.isVisible()) << "one hit confirms at once";
            return p.result();
        }
        EXPECT_EQ(mostrados(p.DBGrid1, QStringLiteral("CODIGO")), esperados);
        // Picks the second row, so that a dialog that just returned the first one would fail.
        clicaLinha(p.DBGrid1, 1);
        p.B_OK->click();
        return p.result();
    };
    QVariant resultado;
    p.Open(resultado);
    const QStringList esperados = QString::fromUtf8(caso.codigos).split(QLatin1Char('|'));
    const QString escolhido = esperados.value(esperados.size() == 1 ? 0 : 1);
    EXPECT_EQ(resultado.toString(), escolhido);
    // GetResults counts columns from 1 and still answers after the dialog has closed. The
    // statement has two columns, so 3 gives null.
    EXPECT_EQ(p.GetResults(1).toString(), escolhido);
    EXPECT_FALSE(p.GetResults(2).toString().isEmpty());
    EXPECT_FALSE(p.GetResults(3).isValid());
}

// " abc " loses its blanks and is found anywhere, in codes 1, 2 and 3. "ab" at the start leaves
// out XABCY, "o" at the end gives Outro and Pau d'Alho, and "gua" gives D'Agua alone, the case
// that confirms at once.
INSTANTIATE_TEST_SUITE_P(TF_PesquisaGlobal, ModosDaPesquisaGlobal,
                         ::testing::Values(CasoModo{"Conteudo", &TF_PesquisaGlobal::RadioConteudo, " abc ", "1|2|3"},
                                           CasoModo{"IniciadoPor", &TF_PesquisaGlobal::RadioIniciado, "ab", "2|3"},
                                           CasoModo{"FinalizadoPor", &TF_PesquisaGlobal::RadioFinalizado, "o", "5|10"},
                                           CasoModo{"UmaSoLinha", &TF_PesquisaGlobal::RadioFinalizado, "gua", "4"}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Pesquisa, PesquisaGlobalCanceladaNaoGuardaLinha)
{
    TF_PesquisaGlobal &p = *F_PesquisaGlobal;
    p.Query.Close();
    p.Query.setSQL(QStringLiteral("SELECT codigo CODIGO FROM norta.teste_pesquisa ORDER BY codigo"));
    // Set explicitly because the other tests of this shared dialog turn it on, and this statement
    // has no :WordSearch to bind.
    p.WordSearch = false;
    operador_.passosModais << [&](QDialog &d) {
        ativa(d);
        EXPECT_FALSE(p.Panel1->isVisible());
        EXPECT_TRUE(p.DBGrid1->hasFocus());
        QTest::keyClick(p.DBGrid1, Qt::Key_Escape);
        return p.result();
    };
    // Starts with a value so that the null after Esc shows it was cleared.
    QVariant resultado = 1;
    p.Open(resultado);
    EXPECT_FALSE(resultado.isValid());
    // Cancelling leaves no row to read, not even one chosen in an earlier opening.
    EXPECT_FALSE(p.GetResults(1).isValid());
}

// ---- The singletons ---------------------------------------------------------------------------

TEST(DialogosPesquisa, CadaReferenciaLimpaAntesDeSeuObjetoSeIr)
{
    // This test has no fixture, so it makes its own set of dialogs. Building it anew means that
    // the instances watched here are the ones destroyed below.
    destroiDialogosPesquisa();
    criaDialogosPesquisa();
    struct Singleton {
        const char *nome;
        // A function and not a stored pointer, so that each call reads the global as it is at that
        // moment.
        std::function<QObject *()> referencia;
    };
    const Singleton singletons[] = {
        {"F_PesquisaGlobal", [] { return F_PesquisaGlobal; }},
        {"F_PesquisaGlobal2", [] { return F_PesquisaGlobal2; }},
        {"F_PesquisaGlobal5", [] { return F_PesquisaGlobal5; }},
        {"F_PesquisaGlobal5Report", [] { return F_PesquisaGlobal5Report; }},
    };
    QStringList vistos;
    for (const Singleton &s : singletons) {
        QObject *instancia = s.referencia();
        ASSERT_NE(instancia, nullptr) << s.nome;
        EXPECT_EQ(instancia->objectName(), QString::fromUtf8(s.nome));
        // QObject emits destroyed from its own destructor, when the dialog's part is already gone,
        // so the slot reads only the global pointer and never the object. It takes s by copy and
        // vistos by reference; the dialogs die before vistos does.
        QObject::connect(instancia, &QObject::destroyed, [&vistos, s] {
            vistos << QStringLiteral("%1 %2").arg(QString::fromUtf8(s.nome),
                                                  QLatin1StringView(s.referencia() ? "definido" : "limpo"));
        });
    }
    destroiDialogosPesquisa();
    // Fixes two things: each global is already null when its object goes, and the dialogs go in
    // this order.
    EXPECT_EQ(vistos,
              (QStringList{"F_PesquisaGlobal limpo", "F_PesquisaGlobal2 limpo", "F_PesquisaGlobal5 limpo",
                           "F_PesquisaGlobal5Report limpo"}));
    // Leaves the dialogs in place for the tests that may run after this one.
    criaDialogosPesquisa();
}

} // namespace
