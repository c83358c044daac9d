// The form bases and the numeric edit, driven through real key and mouse events on the
// offscreen platform.
#include "common/faixaferramentas.h"
#include "common/tf_pesquisa5.h"
#include "common/tf_single_form5.h"
#include "common/tfilter5.h"
#include "common/tnumedit.h"
#include "platform/rtl/formatsettings.h"
#include "platform/ui/abort.h"
#include "platform/ui/manipulador.h"
#include "suporte/interacaoroteirizada.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Shows the window and makes it the active one, so focus changes send their events.
void ativa(QWidget &janela)
{
    // Activation and focus are kept by the application, not by the window alone: until the window
    // is active, setFocus on one of its controls only takes effect later and hasFocus stays false.
    // The final processEvents delivers what showing has queued, so the tests begin with the window
    // laid out.
    janela.show();
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    QCoreApplication::processEvents();
}

// A key typed by the operator: it reaches the control that has the focus.
void tecla(Qt::Key codigo, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    // With no focused control the key goes to the active window itself, which is how the tests of
    // Enter without an active control reach the form. The assertion returns from this helper only:
    // the test is marked as failed but its body goes on.
    QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(alvo, nullptr);
    QTest::keyClick(alvo, codigo, modificadores);
}

// Types a text; '\b' is Backspace.
void digita(const QString &texto)
{
    // The focus is looked up again for each character, so when a key moves the focus the rest of
    // the text goes to the new control, as it would for an operator. Characters pass through
    // toLatin1, which limits the texts to Latin-1.
    for (const QChar c : texto) {
        if (c == QLatin1Char('\b')) {
            tecla(Qt::Key_Backspace);
            continue;
        }
        QWidget *alvo = QApplication::focusWidget();
        ASSERT_NE(alvo, nullptr);
        QTest::keyClick(alvo, c.toLatin1());
    }
}

// A window with a numeric edit and a plain edit after it in tab order.
struct JanelaNumerica {
    // The window is a member by value and the parent of both edits, so it must be declared before
    // them and it deletes them when it is destroyed. It is a plain QWidget, not one of the form
    // bases, so no form steps in to handle Enter here.
    QWidget janela;
    TNumEdit *numero = new TNumEdit(&janela);
    QLineEdit *outro = new QLineEdit(&janela);

    JanelaNumerica()
    {
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(numero);
        layout->addWidget(outro);
        // The window is made active before the edit asks for the focus; in the opposite order
        // hasFocus could not be relied on right after construction.
        ativa(janela);
        numero->setFocus();
    }
};

// ---- TNumEdit: typing -------------------------------------------------------------------

struct CasoDigitacao {
    const char *nome;
    int casas;
    const char *texto;
    int cursor; // -1: all the text selected
    const char *teclas;
    const char *esperado;
    int cursorEsperado; // -1: not checked
    // Exact number of "beep" entries recorded while typing, so a case with 0 also proves that a
    // key was accepted silently.
    int beeps;
    double valor;
};

class DigitacaoNumerica : public ::testing::TestWithParam<CasoDigitacao> { };

TEST_P(DigitacaoNumerica, TextoCursorEBeep)
{
    // Decimals are set before the text because setDecimals rewrites the text with the full number
    // of places. In the opposite order "12,3" with 3 places would become "12,300", and the case
    // that types into incomplete decimals would no longer test that.
    const CasoDigitacao &caso = GetParam();
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    ASSERT_TRUE(tela.numero->hasFocus());
    tela.numero->setDecimals(caso.casas);
    tela.numero->setText(QString::fromUtf8(caso.texto));
    // setText leaves the cursor at the end and nothing selected, so the starting position or
    // selection has to be set after it.
    if (caso.cursor < 0)
        tela.numero->selectAll();
    else
        tela.numero->setCursorPosition(caso.cursor);

    digita(QString::fromUtf8(caso.teclas));

    EXPECT_EQ(tela.numero->text(), QString::fromUtf8(caso.esperado));
    if (caso.cursorEsperado >= 0) {
        EXPECT_EQ(tela.numero->cursorPosition(), caso.cursorEsperado);
    }
    EXPECT_EQ(operador.sons.count(QStringLiteral("beep")), caso.beeps);
    EXPECT_DOUBLE_EQ(tela.numero->Value(), caso.valor);
}

// A digit among full decimals pushes the last one out: "12,345" with the cursor at 3 and "6" typed
// becomes "12,6345", cut to "12,634". At the end there is nothing to push, so the same key beeps.
// A separator typed into "123" at 1 gives "1,23", cut to "1,2" for one place. A repeated separator
// only moves the cursor past the existing one. Minus toggles the sign wherever the cursor is, but
// replaces a full selection. In "a " the letter and the space beep once each.
const CasoDigitacao kDigitacao[] = {
    {"SemCasasRecusaVirgula", 0, "12", 2, ",", "12", 2, 1, 12},
    {"SemCasasRecusaPonto", 0, "12", 2, ".", "12", 2, 1, 12},
    {"DigitoLogoAposVirgulaEmpurraCasas", 3, "12,345", 3, "6", "12,634", 4, 0, 12.634},
    {"DigitoNoFimComCasasCheiasBipa", 3, "12,345", 6, "7", "12,345", 6, 1, 12.345},
    {"BackspaceNoFimApagaUltimaCasa", 3, "12,345", 6, "\b", "12,34", 5, 0, 12.34},
    {"BackspaceNoMeioDasCasasApagaSoOAnterior", 3, "12,345", 4, "\b", "12,45", 3, 0, 12.45},
    {"DigitoComCasasIncompletas", 3, "12,3", 4, "4", "12,34", 5, 0, 12.34},
    {"MenosTornaNegativo", 1, "12,5", 4, "-", "-12,5", 5, 0, -12.5},
    {"MenosDuasVezesVoltaAoPositivo", 1, "12,5", 4, "--", "12,5", 4, 0, 12.5},
    {"MenosComCursorNoInicioDoNegativo", 1, "-12,5", 1, "-", "12,5", 0, 0, 12.5},
    {"MenosNoZeroNaoMuda", 0, "0", 1, "-", "0", 1, 0, 0},
    {"MenosComTudoSelecionadoFicaSozinho", 2, "12,50", -1, "-", "-", -1, 0, 0},
    {"SeparadorCortaOQueExcedeAsCasas", 1, "123", 1, ",", "1,2", 2, 0, 1.2},
    {"PontoViraSeparadorDecimal", 1, "123", 1, ".", "1,2", 2, 0, 1.2},
    {"SeparadorRepetidoLevaOCursorParaDepoisDele", 2, "12,34", 1, ",", "12,34", 3, 0, 12.34},
    {"SeparadorComTudoSelecionadoSubstitui", 2, "12,34", -1, ",5", ",5", 2, 0, 0.5},
    {"LetraRecusada", 2, "12", 2, "a ", "12", 2, 2, 12},
    {"NadaAntesDoSinal", 2, "-5", 0, "1", "-5", 0, 1, -5},
    {"DigitoDepoisDoSinal", 2, "-5", 1, "1", "-15", 2, 0, -15},
};

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(TNumEdit, DigitacaoNumerica, ::testing::ValuesIn(kDigitacao),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TNumEditTeclas, EnterNumCampoSoltoBipaESemEfeito)
{
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    tela.numero->setText(QStringLiteral("7"));
    // The same key inside a TFilter5 moves on without a sound; the beep belongs to the field when
    // no form takes Enter before it.
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela.numero->text(), QStringLiteral("7"));
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")});
}

TEST(TNumEditTeclas, OnKeyPressVeATeclaPrimeiroEPodeDescartala)
{
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    tela.numero->setText(QStringLiteral("1"));
    tela.numero->setCursorPosition(1);
    QList<QChar> vistas;
    // The handler gets the character by reference, and setting it to a null QChar discards the
    // key. With "92" typed after "1", the 9 is seen and dropped and the 2 goes in, giving "12". A
    // key dropped this way does not beep, unlike one that the field refuses.
    conecta(tela.numero, &TNumEdit::OnKeyPress, &tela.janela, [&](QChar &k) {
        vistas << k;
        if (k == QLatin1Char('9'))
            k = QChar();
    });
    digita(QStringLiteral("92"));
    EXPECT_EQ(tela.numero->text(), QStringLiteral("12"));
    EXPECT_EQ(vistas, (QList<QChar>{QLatin1Char('9'), QLatin1Char('2')}));
    EXPECT_TRUE(operador.sons.isEmpty());
}

// The box does not scroll: once the text fills it, further digits are not typed; Backspace still works.
TEST(TNumEditTeclas, CaixaCheiaNaoAceitaMaisDigitos)
{
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    tela.numero->setDecimals(0);
    tela.numero->setFixedWidth(60);
    tela.numero->setFocus();
    // Lets the layout apply the fixed width before any digit is typed, since what fits depends on
    // the current width of the box.
    QCoreApplication::processEvents();
    // Selecting everything makes the first digit replace the initial zero instead of following it.
    tela.numero->selectAll();
    digita(QStringLiteral("12345678901234567890"));
    const QString cheio = tela.numero->text();
    // How many digits fit in 60 pixels depends on the font, so the test asks only for a plausible
    // range and for the text to be an unbroken start of what was typed.
    EXPECT_LT(cheio.size(), 20);
    EXPECT_GT(cheio.size(), 2);
    EXPECT_TRUE(QStringLiteral("12345678901234567890").startsWith(cheio));
    tecla(Qt::Key_Backspace);
    EXPECT_EQ(tela.numero->text(), cheio.chopped(1));
    // Removing one digit makes room for just one of the same kind, so this 9 is accepted where the
    // digits beyond the limit were not.
    digita(QStringLiteral("9"));
    EXPECT_EQ(tela.numero->text(), cheio.chopped(1) + QLatin1Char('9'));
}

TEST(TNumEditTeclas, CopiarEColarPassam)
{
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    tela.numero->setText(QStringLiteral("45"));
    tela.numero->selectAll();
    tecla(Qt::Key_C, Qt::ControlModifier);
    // Moving the cursor drops the selection, so the paste appends and gives "4545"; with the text
    // still selected it would replace it and leave "45". The absence of sounds shows that Ctrl
    // combinations are not judged as typed letters.
    tela.numero->setCursorPosition(2);
    tecla(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(tela.numero->text(), QStringLiteral("4545"));
    EXPECT_TRUE(operador.sons.isEmpty());
}

// ---- TNumEdit: value and text -------------------------------------------------------------

struct CasoLeitura {
    const char *texto;
    double valor;
};

class LeituraNumerica : public ::testing::TestWithParam<CasoLeitura> { };

TEST_P(LeituraNumerica, SoDigitosEPrimeiroSeparador)
{
    TNumEdit campo;
    campo.setText(QString::fromUtf8(GetParam().texto));
    EXPECT_DOUBLE_EQ(campo.Value(), GetParam().valor) << GetParam().texto;
}

// Reading keeps the digits, a leading minus and the first decimal separator, and skips the rest.
// "1.234,5" loses its point and gives 1234.5, "1,2,3" loses the second comma and gives 1.23, and
// in "3-4" the minus is not in front, so the result is 34. Text without digits, such as "-" or
// "abc", reads as 0 rather than failing.
INSTANTIATE_TEST_SUITE_P(TNumEdit, LeituraNumerica,
                         ::testing::Values(CasoLeitura{"", 0}, CasoLeitura{"-", 0}, CasoLeitura{"1.234,5", 1234.5},
                                           CasoLeitura{"-12,5", -12.5}, CasoLeitura{"abc", 0},
                                           CasoLeitura{"1,2,3", 1.23}, CasoLeitura{"12,", 12}, CasoLeitura{"-0", 0},
                                           CasoLeitura{" 7 x", 7}, CasoLeitura{"3-4", 34}));

struct CasoEscrita {
    double valor;
    int casas;
    bool separador;
    const char *texto;   // the text, as written by setValue
    const char *exibido; // what the box shows while not focused
};

class EscritaNumerica : public ::testing::TestWithParam<CasoEscrita> { };

TEST_P(EscritaNumerica, NotacaoFixaESeparadoresSoNaExibicao)
{
    // text() holds the plain notation that is edited and TextoExibido() the one that is drawn, so
    // ShowSeparator may change only the second. The field never gets the focus here; with it, both
    // would be the same.
    const CasoEscrita &caso = GetParam();
    TNumEdit campo;
    campo.setDecimals(caso.casas);
    campo.setShowSeparator(caso.separador);
    campo.setValue(caso.valor);
    EXPECT_EQ(campo.text(), QString::fromUtf8(caso.texto));
    EXPECT_EQ(campo.TextoExibido(), QString::fromUtf8(caso.exibido));
    EXPECT_FALSE(campo.grab().isNull()); // the formatted drawing runs without the focus
}

// Rounding goes away from zero at the half, so 2.5 with no places is "3" and not the "2" that
// rounding to even would give. A negative value that rounds to nothing loses its sign: -0.001 with
// two places is "0,00". The sign is not counted when grouping, so -1234 is shown as "-1.234" and
// 999 gets no separator.
INSTANTIATE_TEST_SUITE_P(
    TNumEdit, EscritaNumerica,
    ::testing::Values(CasoEscrita{0, 3, true, "0,000", "0,000"}, CasoEscrita{1234.5, 2, true, "1234,50", "1.234,50"},
                      CasoEscrita{1234567.891, 3, true, "1234567,891", "1.234.567,891"},
                      CasoEscrita{1234567.891, 3, false, "1234567,891", "1234567,891"},
                      CasoEscrita{-1234, 0, true, "-1234", "-1.234"}, CasoEscrita{999, 0, true, "999", "999"},
                      CasoEscrita{-12.5, 1, true, "-12,5", "-12,5"}, CasoEscrita{-0.001, 2, true, "0,00", "0,00"},
                      CasoEscrita{2.5, 0, true, "3", "3"}));

// The separators are the process's, whatever they are, never the C locale's.
TEST(TNumEditValor, SeparadoresDoProcesso)
{
    // The settings are shared by the whole process, so a copy is kept and published again before
    // the test ends; otherwise later tests would run with a point as the decimal separator.
    const FormatSettings anterior = *FormatSettings::atual();
    FormatSettings ponto = anterior;
    ponto.DecimalSeparator = QLatin1Char('.');
    ponto.ThousandSeparator = QLatin1Char(' ');
    FormatSettings::publica(ponto);
    TNumEdit campo;
    campo.setText(QStringLiteral("1 234.5"));
    // The results are collected in locals while the changed settings are in force and compared
    // only after the old ones are back. Reading, rewriting and drawing each depend on the
    // separators current at the time of the call.
    const double lido = campo.Value();
    campo.setDecimals(3);
    const QString escrito = campo.text();
    const QString exibido = campo.TextoExibido();
    FormatSettings::publica(anterior);
    EXPECT_DOUBLE_EQ(lido, 1234.5);
    EXPECT_EQ(escrito, QStringLiteral("1234.500"));
    EXPECT_EQ(exibido, QStringLiteral("1 234.500"));
}

TEST(TNumEditValor, PadroesEDecimaisReescrevemOTexto)
{
    TNumEdit campo;
    EXPECT_EQ(campo.Decimals(), 2);
    EXPECT_EQ(campo.Alignment(), TAlignment::taRightJustify);
    EXPECT_TRUE(campo.alignment() & Qt::AlignRight);
    EXPECT_TRUE(campo.ShowSeparator());
    EXPECT_EQ(campo.text(), QStringLiteral("0,00"));
    // Changing the decimals reads the text as a value and writes it again: "1.234,5" is read as
    // 1234.5 and written with three places as "1234,500", so the thousands separator disappears
    // from the text.
    campo.setText(QStringLiteral("1.234,5"));
    campo.setDecimals(3);
    EXPECT_EQ(campo.text(), QStringLiteral("1234,500"));
    campo.setAlignment(TAlignment::taCenter);
    EXPECT_TRUE(campo.alignment() & Qt::AlignHCenter);
}

TEST(TNumEditValor, FocoMostraOTextoSemSeparadoresESelecionaTudo)
{
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    // The constructor of the window gave the focus to the numeric edit, so it is moved away first;
    // grouping is shown only while the field does not have it.
    tela.outro->setFocus();
    tela.numero->setDecimals(3);
    tela.numero->setText(QStringLiteral("1.234,5"));
    EXPECT_EQ(tela.numero->TextoExibido(), QStringLiteral("1.234,500"));
    int entradas = 0;
    conecta(tela.numero, &TNumEdit::OnEnter, &tela.janela, [&] { ++entradas; });
    // Taking the focus rewrites the text itself, not just the drawing: "1.234,5" becomes
    // "1234,500", fully selected so that typing replaces it. OnEnter must come once for the whole
    // change.
    tela.numero->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tela.numero->text(), QStringLiteral("1234,500"));
    EXPECT_EQ(tela.numero->TextoExibido(), QStringLiteral("1234,500"));
    EXPECT_EQ(tela.numero->selectedText(), tela.numero->text());
    EXPECT_EQ(entradas, 1);
}

TEST(TNumEditValor, CliqueSelecionaTudoSoQuandoTrazOFoco)
{
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    tela.outro->setFocus();
    tela.numero->setText(QStringLiteral("12,34"));
    // A click near the left edge would normally just place the cursor there; since this one also
    // brings the focus, the whole text ends up selected.
    QTest::mouseClick(tela.numero, Qt::LeftButton, {}, QPoint(3, tela.numero->height() / 2));
    ASSERT_TRUE(tela.numero->hasFocus());
    EXPECT_EQ(tela.numero->selectedText(), QStringLiteral("12,34"));
    // The field already has the focus, so this click works as in an ordinary edit: it places the
    // cursor and drops the selection.
    QTest::mouseClick(tela.numero, Qt::LeftButton, {}, QPoint(tela.numero->width() - 3, tela.numero->height() / 2));
    EXPECT_FALSE(tela.numero->hasSelectedText());
}

// ---- TNumEdit: range check on exit --------------------------------------------------------

struct CasoFaixa {
    const char *nome;
    double minimo;
    double maximo;
    const char *texto;
    bool passa;
};

// Each range case is run twice, with and without an OnOutOfRange handler, because the handler
// takes the place of the beep.
class FaixaNaSaida : public ::testing::TestWithParam<std::tuple<CasoFaixa, bool>> { };

TEST_P(FaixaNaSaida, ForaDaFaixaPrendeOFoco)
{
    const auto &[caso, comTratador] = GetParam();
    InteracaoRoteirizada operador;
    JanelaNumerica tela;
    tela.numero->setMinValue(caso.minimo);
    tela.numero->setMaxValue(caso.maximo);
    tela.numero->setText(QString::fromUtf8(caso.texto));
    int saidas = 0;
    int foraDaFaixa = 0;
    conecta(tela.numero, &TNumEdit::OnExit, &tela.janela, [&] { ++saidas; });
    if (comTratador)
        conecta(tela.numero, &TNumEdit::OnOutOfRange, &tela.janela, [&] { ++foraDaFaixa; });

    // The range is checked when the focus tries to leave, so a Tab is enough to provoke it;
    // setting a text outside the range has no effect by itself.
    tecla(Qt::Key_Tab);

    if (caso.passa) {
        EXPECT_TRUE(tela.outro->hasFocus());
        EXPECT_EQ(saidas, 1);
        EXPECT_EQ(foraDaFaixa, 0);
        EXPECT_TRUE(operador.sons.isEmpty());
        return;
    }
    // On refusal the focus is back on the field with the text selected for retyping, and OnExit is
    // not raised, so code that depends on a valid value does not run. The operator is told in one
    // way only: by the handler if there is one, otherwise by the beep.
    EXPECT_TRUE(tela.numero->hasFocus());
    EXPECT_EQ(tela.numero->selectedText(), tela.numero->text());
    EXPECT_EQ(saidas, 0);
    EXPECT_EQ(foraDaFaixa, comTratador ? 1 : 0);
    EXPECT_EQ(operador.sons, comTratador ? QStringList() : QStringList{QStringLiteral("beep")});
    // Once corrected the field lets the focus go.
    tela.numero->setText(QString::number(int(caso.minimo)));
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(tela.outro->hasFocus());
    // One, not two: the refused attempt did not count as an exit.
    EXPECT_EQ(saidas, 1);
}

// Both limits belong to the range, so 10 passes in 1 to 10. Minimum and maximum both 0 turn the
// check off, which lets -99999 through. A range wholly below zero still applies: 0 is refused in
// -5 to -1.
INSTANTIATE_TEST_SUITE_P(TNumEdit, FaixaNaSaida,
                         ::testing::Combine(::testing::Values(CasoFaixa{"AcimaDoMaximo", 1, 10, "11", false},
                                                              CasoFaixa{"AbaixoDoMinimo", 1, 10, "0,5", false},
                                                              CasoFaixa{"NoLimite", 1, 10, "10", true},
                                                              CasoFaixa{"SemFaixa", 0, 0, "-99999", true},
                                                              CasoFaixa{"NegativaAbaixo", -5, -1, "0", false}),
                                            ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).nome)
                                 + (std::get<1>(info.param) ? "_ComOnOutOfRange" : "_ComBeep");
                         });

// ---- Form bases: Enter and Esc ------------------------------------------------------------

// A form with the controls the Enter rules tell apart: two edits, a grid, a memo and a button
// that Qt would make the default one.
template <typename Base>
struct FormularioTeste : Base {
    QLineEdit *Edit1;
    QTableView *Grade;
    QPlainTextEdit *Memo;
    QLineEdit *Edit2;
    QPushButton *Botao;
    QStandardItemModel modelo{2, 3};
    int cliquesBotao = 0;

    FormularioTeste()
    {
        // The client area is reached through this-> because the base is a template parameter, and
        // names inherited from it are not looked up otherwise. The controls are created without a
        // parent; adding them to this layout gives them to the client area, which then owns them.
        auto *layout = new QVBoxLayout(this->areaCliente);
        Edit1 = new QLineEdit;
        Grade = new QTableView;
        Grade->setModel(&modelo);
        Memo = new QPlainTextEdit;
        Edit2 = new QLineEdit;
        Botao = new QPushButton(QStringLiteral("Botão"));
        // The order of this list is also the tab order the tests count on: Enter goes from Edit1
        // to the grid and from the memo to Edit2.
        for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Grade, Memo, Edit2, Botao})
            layout->addWidget(w);
        // In a QDialog an Enter that nobody handles clicks the default button, so cliquesBotao
        // staying at 0 shows that the form did not let the key through.
        Botao->setDefault(true);
        QObject::connect(Botao, &QPushButton::clicked, this, [this] { ++cliquesBotao; });
    }
};

class Telas : public ::testing::Test {
protected:
    // Made anew for each test and alive until its end, so the sounds and modal steps of one test
    // do not leak into the next.
    InteracaoRoteirizada operador;
};

TEST_F(Telas, EnterVaiAoProximoCampo)
{
    FormularioTeste<TF_Single_Form5> tela;
    FormularioTeste<TFilter5> filtro;
    for (QDialog *formulario : std::initializer_list<QDialog *>{&tela, &filtro}) {
        SCOPED_TRACE(formulario->metaObject()->className());
        ativa(*formulario);
        // An empty name matches any line edit, and Edit1 is the one expected to be found first
        // because it was added first. Going through QDialog lets one loop serve both bases, which
        // share no other type here.
        QLineEdit *edit1 = formulario->findChild<QLineEdit *>(QString(), Qt::FindChildrenRecursively);
        ASSERT_NE(edit1, nullptr);
        edit1->setFocus();
        edit1->setText(QStringLiteral("x"));
        tecla(Qt::Key_Return);
        EXPECT_EQ(edit1->text(), QStringLiteral("x"));
        EXPECT_TRUE(qobject_cast<QTableView *>(QApplication::focusWidget()));
        // Hidden before the next form is activated, so the two do not compete for the active
        // window and the focus.
        formulario->hide();
    }
    EXPECT_EQ(tela.cliquesBotao + filtro.cliquesBotao, 0);
}

template <typename Base>
void confereEnterNaGrade()
{
    FormularioTeste<Base> formulario;
    ativa(formulario);
    formulario.Grade->setFocus();
    // Starts in the second row and first column. The fourth Enter, after the wrap to column 0,
    // shows that the walk goes on in the same row instead of moving down.
    formulario.Grade->setCurrentIndex(formulario.modelo.index(1, 0));
    // column after each Enter: one to the right, back to the first after the last
    const int colunas[] = {1, 2, 0, 1};
    for (int esperada : colunas) {
        tecla(Qt::Key_Return);
        EXPECT_EQ(formulario.Grade->currentIndex().column(), esperada);
        EXPECT_EQ(formulario.Grade->currentIndex().row(), 1);
        EXPECT_TRUE(formulario.Grade->hasFocus());
    }
    // From column 1 the next one is now hidden, so the step must pass over it and wrap to 0. The
    // keypad's Key_Enter is used here to cover the other Enter code besides Key_Return.
    formulario.Grade->setColumnHidden(2, true);
    formulario.Grade->setCurrentIndex(formulario.modelo.index(0, 1));
    tecla(Qt::Key_Enter);
    EXPECT_EQ(formulario.Grade->currentIndex().column(), 0) << "a hidden column is passed over";
    EXPECT_EQ(formulario.cliquesBotao, 0) << "Enter left to the grid must not click a default button";
    EXPECT_TRUE(formulario.isVisible());
}

TEST_F(Telas, EnterNaGradeAndaAColunaEVolta)
{
    {
        // Names the base in any failure raised inside the shared helper; the braces end the trace
        // before the next base is tried.
        SCOPED_TRACE("TF_Single_Form5");
        confereEnterNaGrade<TF_Single_Form5>();
    }
    {
        SCOPED_TRACE("TFilter5");
        confereEnterNaGrade<TFilter5>();
    }
}

TEST_F(Telas, EnterNoMemoDaTelaChegaAoMemo)
{
    FormularioTeste<TF_Single_Form5> tela;
    ativa(tela);
    tela.Memo->setFocus();
    digita(QStringLiteral("a"));
    // On a screen the memo keeps Enter as a line break, unlike on a filter, where the same key
    // leaves the memo without adding a line.
    tecla(Qt::Key_Return);
    digita(QStringLiteral("b"));
    EXPECT_EQ(tela.Memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(tela.Memo->hasFocus());
}

TEST_F(Telas, EnterNoMemoDoFiltroVaiAoProximoCampo)
{
    FormularioTeste<TFilter5> filtro;
    ativa(filtro);
    filtro.Memo->setFocus();
    digita(QStringLiteral("a"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(filtro.Memo->toPlainText(), QStringLiteral("a"));
    EXPECT_TRUE(filtro.Edit2->hasFocus());
}

TEST_F(Telas, EnterNumCampoNumericoDoFiltroNaoBipa)
{
    TFilter5 filtro;
    // A bare filter has no test controls, so its client area is found by object name and given a
    // layout here.
    auto *layout = new QVBoxLayout(filtro.findChild<QWidget *>(QStringLiteral("areaCliente")));
    auto *numero = new TNumEdit;
    auto *proximo = new QLineEdit;
    layout->addWidget(numero);
    layout->addWidget(proximo);
    ativa(filtro);
    numero->setFocus();
    // The field would beep at an Enter that reached it; silence together with the moved focus
    // shows that the filter took the key first.
    tecla(Qt::Key_Return);
    EXPECT_TRUE(proximo->hasFocus());
    EXPECT_TRUE(operador.sons.isEmpty());
}

template <typename Base>
// Whether Enter, typed while no control of the form has the focus, gave the focus to one.
bool enterSemControleAtivoFoca()
{
    FormularioTeste<Base> formulario;
    ativa(formulario);
    // Showing a window may hand the focus to its first control, so it is removed and the absence
    // of focus is confirmed before the key is sent.
    if (QWidget *atual = QApplication::focusWidget())
        atual->clearFocus();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    tecla(Qt::Key_Return);
    EXPECT_EQ(formulario.cliquesBotao, 0);
    return QApplication::focusWidget() != nullptr;
}

TEST_F(Telas, EnterSemControleAtivo)
{
    EXPECT_TRUE(enterSemControleAtivoFoca<TF_Single_Form5>()) << "the screen moves on to a control";
    EXPECT_FALSE(enterSemControleAtivoFoca<TFilter5>()) << "the dialog does nothing";
}

// A descendant that answers X itself, before the key reaches the control.
struct TelaComTeclaPropria : FormularioTeste<TF_Single_Form5> {
    QList<int> teclasVistas;
    // The key comes by reference, and setting it to 0 stops it from reaching the control. The
    // override does not call the base version, so Enter moving on afterwards shows that this
    // behaviour does not depend on a descendant doing so.
    void FormKeyDown(int &Key, Qt::KeyboardModifiers) override
    {
        teclasVistas << Key;
        if (Key == Qt::Key_X)
            Key = 0;
    }
};

TEST_F(Telas, FormKeyDownVeATeclaAntesDoControle)
{
    TelaComTeclaPropria tela;
    ativa(tela);
    tela.Edit1->setFocus();
    digita(QStringLiteral("axb"));
    tecla(Qt::Key_Return);
    // X is among the keys seen but missing from the text, which proves that the preview runs
    // before the control. Key codes ignore case, so the typed "x" arrives as Key_X.
    EXPECT_EQ(tela.teclasVistas, (QList<int>{Qt::Key_A, Qt::Key_X, Qt::Key_B, Qt::Key_Return}));
    EXPECT_EQ(tela.Edit1->text(), QStringLiteral("ab"));
    EXPECT_TRUE(tela.Grade->hasFocus()) << "Enter still moves on after the key-down preview";
}

TEST_F(Telas, EscNaTelaFazOQueOSairFaz)
{
    FormularioTeste<TF_Single_Form5> tela;
    ativa(tela);
    tela.Edit1->setFocus();
    // Esc is the short-cut of Sair1, and the outcome must be that of the exit button: the form
    // hidden with mrCancel as its result.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(tela.result(), mrCancel);
    EXPECT_EQ(tela.cliquesBotao, 0);
}

TEST_F(Telas, EscSegueOTratadorQueODescendenteDaAoSair)
{
    FormularioTeste<TF_Single_Form5> tela;
    int sairDoDescendente = 0;
    // Removes every connection from the button to the form, including the one that closes it. It
    // has to come before the new handler is connected, because that one also has the form as its
    // receiver and would be removed too.
    QObject::disconnect(tela.B_Sair, nullptr, &tela, nullptr);
    conecta(tela.B_Sair, &QToolButton::clicked, &tela, [&](bool) { ++sairDoDescendente; });
    ativa(tela);
    tela.Edit2->setFocus();
    // Esc arrives at the handler attached to the button, so a descendant that changes what the
    // button does changes Esc as well. The form stays visible because the new handler only counts.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(sairDoDescendente, 1);
    EXPECT_TRUE(tela.isVisible());
    tela.Sair1->setEnabled(false);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(sairDoDescendente, 1) << "a disabled menu item answers no short-cut";
    EXPECT_TRUE(tela.isVisible()) << "and Qt's own Esc does not close the form either";
}

TEST_F(Telas, EscNoFiltroNaoFechaPorConta)
{
    FormularioTeste<TFilter5> filtro;
    ativa(filtro);
    filtro.Edit1->setFocus();
    // QDialog would normally reject itself on Esc; the filter must not inherit that, so it stays
    // open until one of its own buttons ends it.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(filtro.isVisible());
}

TEST_F(Telas, SairFechaComCancelamento)
{
    TF_Single_Form5 tela;
    // A queued step stands in for the operator: ExibeModal hands it the dialog, and what the step
    // returns becomes the result of the modal call. Returning d.result() therefore checks what the
    // button really set.
    operador.passosModais << [](QDialog &d) {
        static_cast<TF_Single_Form5 &>(d).B_Sair->click();
        return d.result();
    };
    EXPECT_EQ(ExibeModal(tela), mrCancel);
    EXPECT_FALSE(tela.isVisible());
}

// ---- TFilter5: OK and Cancela -------------------------------------------------------------

struct CasoBotaoFiltro {
    const char *nome;
    // A pointer to member, so that the same test body can press either button of whichever filter
    // it creates.
    QToolButton *TFilter5::*botao;
    int resultado;
};

class BotoesDoFiltro : public ::testing::TestWithParam<CasoBotaoFiltro> { };

TEST_P(BotoesDoFiltro, SaiDoCampoAntesDeTerminar)
{
    InteracaoRoteirizada operador;
    TFilter5 filtro;
    auto *layout = new QVBoxLayout(filtro.findChild<QWidget *>(QStringLiteral("areaCliente")));
    auto *numero = new TNumEdit;
    layout->addWidget(numero);
    QStringList ordem;
    // Records whether the dialog is still visible and what its result is at the moment the field
    // exits. "saida 1 0" means still open and undecided, so an exit handler can still act before
    // the dialog ends.
    conecta(numero, &TNumEdit::OnExit, &filtro,
            [&] { ordem << QStringLiteral("saida %1 %2").arg(filtro.isVisible()).arg(filtro.result()); });
    operador.passosModais << [&](QDialog &d) {
        ativa(d);
        numero->setFocus();
        (filtro.*GetParam().botao)->click();
        ordem << QStringLiteral("fim %1").arg(d.result());
        return d.result();
    };
    EXPECT_EQ(ExibeModal(filtro), GetParam().resultado);
    // Clicking a tool button from code does not move the focus, so the exit comes from the filter
    // itself. The list proves that it happens once and before the result is set, for Cancela as
    // well as for OK.
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("saida 1 0"), QStringLiteral("fim %1").arg(GetParam().resultado)}));
}

INSTANTIATE_TEST_SUITE_P(TFilter5, BotoesDoFiltro,
                         ::testing::Values(CasoBotaoFiltro{"OK", &TFilter5::SpeedButton2, mrOk},
                                           CasoBotaoFiltro{"Cancela", &TFilter5::SpeedButton1, mrCancel}),
                         [](const auto &info) { return std::string(info.param.nome); });

// A field whose exit handler fails: Enter moving on ignores the error; OK keeps the dialog open.
TEST(TFilter5, ErroAoSairDoCampo)
{
    InteracaoRoteirizada operador;
    QStringList erros;
    // The handler holds a reference to the local list, so it must be uninstalled before this
    // function returns; that is done right after the modal run.
    instalaTratadorErro([&](const QString &erro) { erros << erro; });
    TFilter5 filtro;
    auto *layout = new QVBoxLayout(filtro.findChild<QWidget *>(QStringLiteral("areaCliente")));
    auto *numero = new TNumEdit;
    auto *outro = new QLineEdit;
    layout->addWidget(numero);
    layout->addWidget(outro);
    conecta(numero, &TNumEdit::OnExit, &filtro, [] { throw std::runtime_error("valor fora da faixa"); });
    bool visivelDepoisDoOk = false;
    operador.passosModais << [&](QDialog &d) {
        ativa(d);
        numero->setFocus();
        tecla(Qt::Key_Return);
        EXPECT_TRUE(erros.isEmpty()) << "Enter ignores the error";
        // Enter has already tried to leave the field, so the focus is put back to make OK go
        // through the failing exit again.
        numero->setFocus();
        filtro.SpeedButton2->click();
        // Both conditions are needed: the dialog has to stay on screen and must not have taken
        // mrOk as its result. The step then returns mrCancel only to end the modal run.
        visivelDepoisDoOk = d.isVisible() && d.result() == 0;
        return static_cast<int>(mrCancel);
    };
    ExibeModal(filtro);
    instalaTratadorErro({});
    EXPECT_TRUE(visivelDepoisDoOk) << "OK does not end the dialog";
    EXPECT_EQ(erros, QStringList{QStringLiteral("valor fora da faixa")}) << "the error of OK's exit is reported";
}

// ---- TF_Pesquisa5 ---------------------------------------------------------------------------

TEST(TF_Pesquisa5, EscEF9ChamamOsItensQueODescendenteLiga)
{
    InteracaoRoteirizada operador;
    TF_Pesquisa5 pesquisa;
    auto *layout = new QVBoxLayout(&pesquisa);
    auto *campo = new QLineEdit;
    layout->addWidget(campo);
    EXPECT_TRUE(pesquisa.windowFlags() & Qt::WindowStaysOnTopHint);
    // The window type is a multi-bit value inside the flags, so it is isolated with the mask and
    // compared whole; testing it with a plain AND could match other types that share its bits.
    EXPECT_EQ(pesquisa.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    ativa(pesquisa);
    campo->setFocus();

    tecla(Qt::Key_Escape);
    EXPECT_TRUE(pesquisa.isVisible()) << "Sair1 without a handler does nothing";

    QStringList chamados;
    conecta(pesquisa.Sair1, &QAction::triggered, &pesquisa, [&](bool) { chamados << QStringLiteral("Sair1"); });
    conecta(pesquisa.Localizar1, &QAction::triggered, &pesquisa,
            [&](bool) { chamados << QStringLiteral("Localizar1"); });
    // Both handlers only record their names, so the window stays open after F9 and can still
    // receive Esc.
    tecla(Qt::Key_F9);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(chamados, (QStringList{QStringLiteral("Localizar1"), QStringLiteral("Sair1")}));
}

// ---- Components by name ---------------------------------------------------------------------

struct CasoComponente {
    const char *base;
    const char *nome;
    // Checked with inherits, so a component of a class derived from this one also passes.
    const char *classe;
};

std::unique_ptr<QWidget> criaBase(const QString &base)
{
    // Any name not matched here yields a TF_Pesquisa5, so a new base in the table needs its own
    // branch.
    if (base == QLatin1StringView("TF_Single_Form5"))
        return std::make_unique<TF_Single_Form5>();
    if (base == QLatin1StringView("TFilter5"))
        return std::make_unique<TFilter5>();
    return std::make_unique<TF_Pesquisa5>();
}

class ComponentesDasBases : public ::testing::TestWithParam<CasoComponente> { };

TEST_P(ComponentesDasBases, ExisteComONomeDado)
{
    const std::unique_ptr<QWidget> formulario = criaBase(QString::fromUtf8(GetParam().base));
    // Searched as QObject because the table includes actions, which are not widgets. The search
    // covers all levels, so moving a component to another panel does not break the test, but
    // renaming it does.
    QObject *componente = formulario->findChild<QObject *>(QString::fromUtf8(GetParam().nome));
    ASSERT_NE(componente, nullptr);
    EXPECT_TRUE(componente->inherits(GetParam().classe));
}

// The base is part of the test name because names such as Sair1 and ToolBar1 occur in more than
// one form and would clash alone.
INSTANTIATE_TEST_SUITE_P(Formularios, ComponentesDasBases,
                         ::testing::Values(CasoComponente{"TF_Single_Form5", "Panel_ToolBar", "QFrame"},
                                           CasoComponente{"TF_Single_Form5", "Panel_TopToolBar", "QFrame"},
                                           CasoComponente{"TF_Single_Form5", "ToolBar1", "QToolBar"},
                                           CasoComponente{"TF_Single_Form5", "Panel_Separator_1", "QFrame"},
                                           CasoComponente{"TF_Single_Form5", "Bevel_Panel", "QFrame"},
                                           CasoComponente{"TF_Single_Form5", "B_Sair", "QToolButton"},
                                           CasoComponente{"TF_Single_Form5", "PopupMenu3", "QMenu"},
                                           CasoComponente{"TF_Single_Form5", "Sair1", "QAction"},
                                           CasoComponente{"TFilter5", "Panel_ToolBar", "QFrame"},
                                           CasoComponente{"TFilter5", "Bevel_Panel", "QFrame"},
                                           CasoComponente{"TFilter5", "Panel_TopToolBar", "QFrame"},
                                           CasoComponente{"TFilter5", "ToolBar1", "QToolBar"},
                                           CasoComponente{"TFilter5", "SpeedButton2", "QToolButton"},
                                           CasoComponente{"TFilter5", "SpeedButton1", "QToolButton"},
                                           CasoComponente{"TF_Pesquisa5", "PopupMenu1", "QMenu"},
                                           CasoComponente{"TF_Pesquisa5", "Sair1", "QAction"},
                                           CasoComponente{"TF_Pesquisa5", "Localizar1", "QAction"}),
                         [](const auto &info) { return std::string(info.param.base) + "_" + info.param.nome; });

TEST(Formularios, LegendasDicasEAtalhos)
{
    TF_Single_Form5 tela;
    EXPECT_EQ(tela.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(tela.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(tela.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    // Sizes are read without showing the forms, so they must already be in place after
    // construction and not depend on a layout pass.
    EXPECT_EQ(tela.Panel_ToolBar->height(), 37);
    TFilter5 filtro;
    EXPECT_EQ(filtro.SpeedButton2->text(), QStringLiteral("&OK"));
    EXPECT_EQ(filtro.SpeedButton1->text(), QStringLiteral("&Cancela"));
    EXPECT_TRUE(filtro.SpeedButton2->font().bold());
    EXPECT_EQ(filtro.SpeedButton1->size(), QSize(67, 25));
    EXPECT_EQ(tela.B_Sair->size(), QSize(70, 26));
    TF_Pesquisa5 pesquisa;
    EXPECT_EQ(pesquisa.Localizar1->shortcut(), QKeySequence(Qt::Key_F9));
}

// ---- Showing a form: the show step and activation ------------------------------------------------

// A screen whose show step fails as told, and that counts its steps.
template <typename Base>
struct TelaComEtapas : Base {
    // Left empty, the show step succeeds; a test that wants it to fail stores a function that
    // throws.
    std::function<void()> aoMostrar;
    QStringList etapas;

protected:
    void antesDeMostrar() override
    {
        // Noted before aoMostrar runs, so a step that throws still leaves its trace. The 0 in
        // "antesDeMostrar 0" shows that the form was not yet visible when the step ran.
        etapas << QStringLiteral("antesDeMostrar %1").arg(this->isVisible());
        if (aoMostrar)
            aoMostrar();
    }
    void aoAtivar() override { etapas << QStringLiteral("aoAtivar"); }
};

// What the show step raises, the silent abort included, reaches the code that asked for the show,
// modal or not, and the form never appears.
TEST(MostrarFormulario, FalhaAoMostrarChegaAQuemPediuEAFormaNaoAparece)
{
    // exec and show reach the show step by different ways, so each failure is tried through both.
    const std::function<void(QDialog &)> jeitos[] = {[](QDialog &d) { d.exec(); }, [](QDialog &d) { d.show(); }};
    for (const auto &mostra : jeitos) {
        TelaComEtapas<TF_Single_Form5> tela;
        tela.aoMostrar = [] { Abort(); };
        EXPECT_THROW(mostra(tela), EAbort);
        EXPECT_FALSE(tela.isVisible());
        // A single entry also shows that a form whose show step failed was never activated.
        EXPECT_EQ(tela.etapas, QStringList{QStringLiteral("antesDeMostrar 0")});

        TelaComEtapas<TFilter5> filtro;
        filtro.aoMostrar = [] { throw std::runtime_error("sem parâmetros"); };
        EXPECT_THROW(mostra(filtro), std::runtime_error);
        EXPECT_FALSE(filtro.isVisible());
    }
}

TEST(MostrarFormulario, UmaEtapaDeExibicaoPorVezEAtivacaoAoAtivar)
{
    InteracaoRoteirizada operador;
    TelaComEtapas<TFilter5> filtro;
    operador.passosModais << [](QDialog &d) {
        ativa(d);
        return static_cast<int>(mrOk);
    };
    // A real modal run: shown, activated, closed from the event loop.
    QTimer::singleShot(0, &filtro, [&] {
        // Runs once exec has started its event loop, when the form is already on screen. Here
        // ativa calls show again on a visible form, which must not repeat the show step.
        ativa(filtro);
        filtro.SpeedButton2->click();
    });
    EXPECT_EQ(filtro.exec(), mrOk);
    EXPECT_EQ(ExibeModal(filtro), mrOk);
    // Each of the two runs adds one pair, the show step followed by the activation. The same
    // object is shown twice, so the step must run again after the form has been closed.
    EXPECT_EQ(filtro.etapas,
              (QStringList{QStringLiteral("antesDeMostrar 0"), QStringLiteral("aoAtivar"),
                           QStringLiteral("antesDeMostrar 0"), QStringLiteral("aoAtivar")}));
}

// A tool bar lays out its buttons through their actions: hiding must go through them to last.
TEST(MostrarFormulario, BotaoDaFaixaEscondidoEMostradoPelaAcao)
{
    TF_Single_Form5 tela;
    ativa(tela);
    exibeBotao(*tela.B_Sair, false);
    // Gives the tool bar the chance to lay itself out again, which is when a button hidden only by
    // its own visibility would reappear.
    QCoreApplication::processEvents();
    EXPECT_FALSE(botaoExibido(*tela.B_Sair));
    EXPECT_FALSE(tela.B_Sair->isVisible());
    exibeBotao(*tela.B_Sair, true);
    QCoreApplication::processEvents();
    // Both readings must agree: the state held for the button and what is really on screen, which
    // also needs the window to be shown.
    EXPECT_TRUE(botaoExibido(*tela.B_Sair));
    EXPECT_TRUE(tela.B_Sair->isVisible());
}

} // namespace
