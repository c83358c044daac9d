// The lot dialog on the development server: a lot is accepted only when it exists for the
// session's company, the terminal's origin and operation, and the database user.
#include "common/dialogospesquisa.h"
#include "common/tf_pesquisaglobal5.h"
#include "dialogs/terminallote.h"
#include "dialogs/tf_impressaoetiquetasalteralote.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "platform/db/query.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class TerminalDeTeste : public TerminalLote {
public:
    QString origemLote() const override { return QStringLiteral("P"); }
    QString operacaoLote() const override { return QStringLiteral("PR"); }
    TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() override { return mensagem; }
    void aplicaLote(double parametro, double qtdePeca, bool pesoMinimoMaximo, const QString &numero,
                    const QString &descricao) override
    {
        parametro_lote = parametro;
        valida_qtde_peca = qtdePeca;
        validaPesoMinimoMaximo = pesoMinimoMaximo;
        Label22 = numero;
        Label16 = descricao;
    }

    TF_ImpressaoEtiquetasMensagem mensagem;
    double parametro_lote = 0;
    double valida_qtde_peca = 0;
    bool validaPesoMinimoMaximo = false;
    QString Label22, Label16;
};

class Lote : public ::testing::Test {
protected:
    // Lot 501 meets all the conditions and the others break one each: 502 belongs to another user,
    // 503 has operation RP, and 504 is company 2's. Lot 504 repeats number 10, so a query that
    // forgot the company would find two lots.
    static void SetUpTestSuite()
    {
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca) VALUES
  (501, 1, 10, 'Lote dez', 'P', 'PR', 1, 1),
  (502, 1, 11, 'Lote de outro usuário', 'P', 'PR', 0, 0),
  (503, 1, 12, 'Lote de reprocesso', 'P', 'RP', 0, 0),
  (504, 2, 10, 'Lote dez da empresa 2', 'P', 'PR', 0, 0);
INSERT INTO norta_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES
  (501, 'NORTA'), (502, 'OUTRO'), (503, 'NORTA'), (504, 'NORTA');
)SQL"));
        Query empresa;
        // The company is kept in the database session, so it has to be set before the dialog makes
        // its first query.
        empresa.SQL << "BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;";
        empresa.ParamByName("empresa").setAsFloat(1);
        empresa.ExecSQL();
    }

    // Types the lot and presses OK; the dialog's answer and whether it closed.
    void digitaEConfirma(const QString &lote)
    {
        // The old text is deleted first, so a second call replaces the number instead of adding to
        // it. With an empty `lote` nothing is typed and the field stays empty.
        dialogo.Edit1->setFocus();
        dialogo.Edit1->selectAll();
        QTest::keyClick(dialogo.Edit1, Qt::Key_Delete);
        QTest::keyClicks(dialogo.Edit1, lote);
        QTest::mouseClick(dialogo.SpeedButton2, Qt::LeftButton);
    }

    InteracaoRoteirizada operador;
    // The dialog is constructed with the terminal, so the terminal must stay declared before it:
    // members are built in this order and destroyed in reverse.
    TerminalDeTeste terminal;
    TF_ImpressaoEtiquetasAlteraLote dialogo{terminal};
};

TEST_F(Lote, OkComLoteDesconhecidoAvisaEFicaAbertoAteUmLoteValido)
{
    bool abertoAposAviso = false;
    // This step is still running when 99 raises the message; the message takes the second step and
    // returns here, and only then is 10 typed.
    operador.passosModais << [&](QDialog &) {
        digitaEConfirma(QStringLiteral("99"));
        abertoAposAviso = dialogo.isVisible();
        digitaEConfirma(QStringLiteral("10"));
        return dialogo.result();
    };
    operador.passosModais << [](QDialog &aviso) { return aviso.result(); }; // the operator reads the message

    EXPECT_EQ(ExibeModal(dialogo), mrOk);
    EXPECT_TRUE(abertoAposAviso);
    EXPECT_EQ(operador.modaisExibidos,
              (QStringList{QStringLiteral("F_ImpressaoEtiquetasAlteraLote"),
                           QStringLiteral("F_ImpressaoEtiquetasMensagem")}));
    EXPECT_EQ(terminal.mensagem.Panel1->text(), QStringLiteral("Lote inválido ou não permitido para o usuário!"));
    // The message is closed by now, so isVisible() would be false for any of its buttons;
    // isVisibleTo() tells whether this one was hidden on its own account.
    EXPECT_FALSE(terminal.mensagem.SpeedButton2->isVisibleTo(&terminal.mensagem));
    EXPECT_EQ(dialogo.botaoSaida, 1);
    // The terminal receives the lot's id, 501, while the number typed, 10, goes to Label22.
    EXPECT_DOUBLE_EQ(terminal.parametro_lote, 501);
    EXPECT_DOUBLE_EQ(terminal.valida_qtde_peca, 1);
    EXPECT_TRUE(terminal.validaPesoMinimoMaximo);
    EXPECT_EQ(terminal.Label22, QStringLiteral("10"));
    EXPECT_EQ(terminal.Label16, QStringLiteral("Lote dez"));
    EXPECT_EQ(dialogo.Label16->text(), QStringLiteral("Lote dez"));
}

// Another user's lot, another operation's lot and an empty field are all refused like an unknown one.
TEST_F(Lote, LotesNaoPermitidosSaoRecusados)
{
    for (const QString &lote : {QStringLiteral("11"), QStringLiteral("12"), QString()}) {
        // The same dialog and operator serve all three lots, so the list is cleared to count two
        // windows per lot.
        operador.modaisExibidos.clear();
        operador.passosModais << [&](QDialog &) {
            digitaEConfirma(lote);
            const bool aberto = dialogo.isVisible();
            QTest::mouseClick(dialogo.SpeedButton1, Qt::LeftButton);
            // The -1 stands for "still open after OK"; an accepted lot would give the dialog's own
            // result instead. It is read before SpeedButton1 closes the dialog.
            return aberto ? -1 : dialogo.result();
        };
        operador.passosModais << [](QDialog &aviso) { return aviso.result(); };
        EXPECT_EQ(ExibeModal(dialogo), -1) << lote.toStdString();
        EXPECT_EQ(operador.modaisExibidos.size(), 2) << lote.toStdString();
    }
    EXPECT_EQ(dialogo.Edit1->text(), QStringLiteral("0")); // the empty lot became 0
    // Still the initial 0: none of the three refusals handed an id to the terminal.
    EXPECT_DOUBLE_EQ(terminal.parametro_lote, 0);
}

// F3 in the lot field lists the lots of this company, origin, operation and user; a word
// search narrows them and the choice fills the field and is checked as on leaving it.
TEST_F(Lote, PesquisaListaOsLotesDoUsuarioEEscolhaPreencheOCampo)
{
    // The search windows are shared objects that must exist before F3 is pressed, and they are
    // destroyed after the modal run has ended.
    criaDialogosPesquisa();
    QStringList lotesListados;
    operador.passosModais << [&](QDialog &) {
        dialogo.Edit1->setFocus();
        // This call returns after the search has closed, with the field filled and the lot already
        // checked. That is why 501 is still in the terminal after the cancel that follows.
        QTest::keyClick(dialogo.Edit1, Qt::Key_F3);
        QTest::mouseClick(dialogo.SpeedButton1, Qt::LeftButton);
        return dialogo.result();
    };
    operador.passosModais << [&](QDialog &pesquisa) {
        // The cast holds because the second window shown is the search, which the names compared
        // at the end confirm.
        auto &p = static_cast<TF_PesquisaGlobal5 &>(pesquisa);
        // The rows are read before the word is typed, since the search would narrow them and hide
        // a wrong lot in the list.
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            lotesListados << p.Query.Fields(0).AsString();
        EXPECT_EQ(p.ComboBox1->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(p.ComboBox2->currentText(), QStringLiteral("Contendo"));
        QTest::keyClicks(p.Word_Search, QStringLiteral("dez"));
        QTest::keyClick(p.Word_Search, Qt::Key_Return); // one hit: chosen at once
        return p.result();
    };

    ExibeModal(dialogo);
    destroiDialogosPesquisa();
    EXPECT_EQ(lotesListados, QStringList{QStringLiteral("10")}); // not 11 (other user), 12 (RP), 10 of company 2
    EXPECT_EQ(dialogo.Edit1->text(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(terminal.parametro_lote, 501);
    EXPECT_EQ(operador.modaisExibidos,
              (QStringList{QStringLiteral("F_ImpressaoEtiquetasAlteraLote"), QStringLiteral("F_PesquisaGlobal5")}));
}

TEST_F(Lote, CancelaSempreFecha)
{
    operador.passosModais << [&](QDialog &) {
        QTest::keyClicks(dialogo.Edit1, QStringLiteral("99"));
        // The unknown 99 is still in the field; cancelling must not run the check that leaving the
        // field would.
        QTest::mouseClick(dialogo.SpeedButton1, Qt::LeftButton);
        return dialogo.result();
    };
    EXPECT_EQ(ExibeModal(dialogo), mrCancel);
    EXPECT_EQ(dialogo.botaoSaida, 2);
    EXPECT_EQ(operador.modaisExibidos.size(), 1); // no lot check, no message
}

TEST_F(Lote, SairDoCampoValidaEEnterAvancaParaODefinitivo)
{
    operador.passosModais << [&](QDialog &) {
        QTest::keyClicks(dialogo.Edit1, QStringLiteral("10"));
        QTest::keyClick(dialogo.Edit1, Qt::Key_Return);
        // Either control is accepted as the next stop. The focus is read before the click, which
        // closes the dialog.
        const bool noDefinitivo
            = dialogo.focusWidget() == dialogo.SpeedButton3 || dialogo.focusWidget() == dialogo.CheckBox1;
        QTest::mouseClick(dialogo.SpeedButton1, Qt::LeftButton);
        return noDefinitivo ? 1 : 0;
    };
    EXPECT_EQ(ExibeModal(dialogo), 1);
    EXPECT_DOUBLE_EQ(terminal.parametro_lote, 501); // checked on leaving the field
}

TEST_F(Lote, NumeroInvalidoVaiAoTratadorDeErrosEODialogoFicaAberto)
{
    QStringList erros;
    // The handler collects the error text in a local list, so it is removed again before the test
    // returns.
    instalaTratadorErro([&](const QString &mensagem) { erros << mensagem; });
    bool aberto = false;
    operador.passosModais << [&](QDialog &) {
        digitaEConfirma(QStringLiteral("1x"));
        aberto = dialogo.isVisible();
        QTest::mouseClick(dialogo.SpeedButton1, Qt::LeftButton);
        return dialogo.result();
    };
    ExibeModal(dialogo);
    instalaTratadorErro({});
    EXPECT_TRUE(aberto);
    // One error for one OK: the failed conversion is reported once, and the lot message is not
    // needed.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("'1x' is not a valid floating point value")));
}

} // namespace
