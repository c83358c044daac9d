// The accounting inconsistency report as the error dialog opens it after an online-accounting
// error: shown only when rows exist, its grid and footer, and its printout (a PDF on a station
// without printers), read back with pdftotext.
#include "host/tf_erro.h"
#include "host/u_norta.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/formatsettings.h"
#include "platform/ui/manipulador.h"
#include "reports/impressoinconsistencias.h"
#include "reports/registrorelatorio.h"
#include "reports/tf_processarcontabilizacaoinconsistencia.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"
#include "suporte/interacaoroteirizada.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Object name of the report window, used both to recognise it among the modals shown and to look
// for it among the windows left over.
const QString kTela = QStringLiteral("F_ProcessarContabilizacaoInconsistencia");

// Pending inconsistencies, as the online accounting leaves them; the error dialog records them.
void pendencias(int quantidade, const QString &descricao = QStringLiteral("conta contábil inexistente"))
{
    // generate_series yields one row per number, so 3 gives CH1 to CH3 and DOC1 to DOC3, one
    // second apart, and 0 inserts nothing. The description is pasted into the SQL text, so its
    // quotes are doubled. Numbering restarts at 1 in each call.
    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_fis.inconsistencia_pendente (codigo_empresa, data, chave, especie, "
                       "documento, descricao_erro)"
                       " SELECT 1, localtimestamp(0) + g * interval '1 second', 'CH' || g, 'NF', 'DOC' || g, '%1'"
                       "   FROM generate_series(1, %2) g")
            .arg(QString(descricao).replace('\'', QStringLiteral("''")))
            .arg(quantidade));
}

// Distinct words, so that a printout can be checked to hold every one of them, in order.
QString descricaoLonga(int linha, int tamanho)
{
    // Words look like r1w001: the row number keeps the words of different rows apart, and the
    // counter has three digits up to 999. With a one-digit row each word takes 7 characters with
    // its space, so 400 gives 58 words and 3990 gives 570.
    QStringList palavras;
    int total = 0;
    for (int n = 1; total < tamanho; ++n) {
        palavras << QStringLiteral("r%1w%2").arg(linha).arg(n, 3, 10, QLatin1Char('0'));
        total += palavras.last().size() + 1;
    }
    return palavras.join(QLatin1Char(' '));
}

QString celula(QTableView &grade, int linha, int coluna)
{
    // Reads the text from the model, not from what is painted, so the column width does not
    // matter.
    return grade.model()->index(linha, coluna).data().toString();
}

// True when every word of `palavras` appears in `texto`'s words, in the same order.
bool contemEmOrdem(const QString &texto, const QString &palavras)
{
    // Line and page breaks count as separators too, so a text that continues on the next line or
    // page is still found in order.
    const QStringList tokens = texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    qsizetype posicao = 0;
    for (const QString &palavra : palavras.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        posicao = tokens.indexOf(palavra, posicao);
        if (posicao < 0)
            return false;
        // Steps past the word just matched, so a single occurrence in the text cannot serve for
        // two equal words. Other words may stand between the matches, such as page headers.
        ++posicao;
    }
    return true;
}

QString espacosSimples(QString texto)
{
    // Line breaks are kept, so a phrase looked for afterwards must still stand on a single line.
    return texto.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// Sets up the state the report reads: empty tables, an INI file in a temporary folder and the
// variable that points to it. Each test then adds pending rows and calls erroContabil. Whatever is
// global to the process is put back in TearDown.
class RelatorioNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        registraRelatorioInconsistencias();
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_fis.inconsistencia_contabilizacao"));
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_fis.inconsistencia_pendente"));
        ASSERT_TRUE(pasta.isValid());
        QSettings ini(pasta.filePath(QStringLiteral("saida.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("relatorios/pasta_pdf"), pastaPdf());
        // Writes the file to disk before the variable leads anyone to it.
        ini.sync();
        qputenv("SAIDA_CONFIG", pasta.filePath(QStringLiteral("saida.ini")).toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("SAIDA_CONFIG");
        // This hook is static and would outlive the test, so a later error dialog could still open
        // the report.
        TF_Erro::criaRelatorioInconsistencias = nullptr;
        // Returns to default formats, because RodapeDaGrade publishes its own separators for the
        // whole process.
        FormatSettings::publica(FormatSettings());
    }

    // SetUp only names this folder and does not create it, so a successful printout also shows
    // that the folder gets created.
    QString pastaPdf() const { return pasta.filePath(QStringLiteral("pdf")); }

    // The online-accounting error reaches the error dialog; `naTela` plays the operator's part
    // on the report while it is shown.
    void erroContabil(std::function<void(TF_ProcessarContabilizacaoInconsistencia &)> naTela = {})
    {
        // The step is queued before Translate, which shows the report as a modal and returns only
        // after it has closed. `naTela` can therefore hold references to the caller's locals, and
        // what it stored is ready when erroContabil returns.
        operador.passosModais << [naTela](QDialog &dialogo) {
            auto *tela = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(&dialogo);
            EXPECT_NE(tela, nullptr);
            if (tela && naTela)
                naTela(*tela);
            // Ends the report as cancelled. The cast makes the step return a plain int.
            return static_cast<int>(mrCancel);
        };
        // CTB_ONLINE in upper case is what leads to the report;
        // MesmaPalavraEmMinusculasNaoAbreORelatorio shows that the lower-case word does not.
        dialogo.Translate(QStringLiteral("ORA-20001: CTB_ONLINE falha na contabilização do documento"));
    }

    // Members are destroyed in reverse order, so the folder is removed only after the dialog and
    // the scripted operator are gone.
    QTemporaryDir pasta;
    InteracaoRoteirizada operador;
    TF_Erro dialogo;
};

// ---- the error dialog's path ------------------------------------------------------------------

struct CasoExibicao {
    const char *nome;
    int linhas;
    bool exibe;
};

class ExibicaoPeloErro : public RelatorioNoServidor, public ::testing::WithParamInterface<CasoExibicao> { };

TEST_P(ExibicaoPeloErro, SoComLinhasEDepoisLimpa)
{
    pendencias(GetParam().linhas);
    // Starts at -1, so a report that never opened is not mistaken for one with an empty grid.
    int linhasNaGrade = -1;
    QStringList titulos;
    erroContabil([&](TF_ProcessarContabilizacaoInconsistencia &tela) {
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        linhasNaGrade = tela.cxGrid1DBTableView1->model()->rowCount();
        const QHeaderView *cabecalho = tela.cxGrid1DBTableView1->horizontalHeader();
        for (int c = 0; c < cabecalho->count(); ++c)
            titulos << tela.cxGrid1DBTableView1->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(cabecalho->defaultAlignment(), Qt::AlignCenter);
    });

    // With 3 rows the report must be the only modal shown; with none, no modal may appear at all,
    // not even the plain error dialog.
    if (GetParam().exibe) {
        EXPECT_EQ(operador.modaisExibidos, QStringList{kTela});
        EXPECT_EQ(linhasNaGrade, GetParam().linhas);
        EXPECT_EQ(titulos, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    } else {
        EXPECT_TRUE(operador.modaisExibidos.isEmpty()) << operador.modaisExibidos.join(',').toStdString();
        // No window used the queued step, and it refers to locals of this test, so it must not
        // stay in the list.
        operador.passosModais.clear();
    }
    EXPECT_TRUE(operador.mensagens.isEmpty());
    // Both tables must end empty in both cases: the pending rows were taken over, and the recorded
    // ones were cleared after being shown.
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_pendente"), 0);
    // Lets queued events run first, so that a window still being closed is not taken for a
    // leftover.
    QCoreApplication::processEvents();
    // The list includes hidden windows, so a report that was closed but not destroyed is also
    // found. The error dialog itself is a member of the fixture and still exists at this point.
    for (QWidget *janela : QApplication::topLevelWidgets())
        EXPECT_NE(janela->objectName(), kTela) << "the report outlived the error dialog";
}

INSTANTIATE_TEST_SUITE_P(Casos, ExibicaoPeloErro,
                         ::testing::Values(CasoExibicao{"SemLinhas", 0, false}, CasoExibicao{"ComLinhas", 3, true}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(RelatorioNoServidor, MesmaPalavraEmMinusculasNaoAbreORelatorio)
{
    pendencias(2);
    // The match is case sensitive: this message goes to the ordinary error dialog, and the two
    // pending rows stay where they are.
    dialogo.Translate(QStringLiteral("ERROR:  ctb_online em minúsculas"));
    EXPECT_EQ(operador.modaisExibidos, QStringList{"F_Erro"});
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_pendente"), 2);
}

// ---- the grid's footer ------------------------------------------------------------------------

struct CasoRodape {
    const char *nome;
    char separador;
    int linhas;
    const char *esperado;
};

class RodapeDaGrade : public RelatorioNoServidor, public ::testing::WithParamInterface<CasoRodape> { };

TEST_P(RodapeDaGrade, TotalComSeparadorDeMilharesDoProcesso)
{
    // Works on a copy of the current formats, so only the two separators differ from what the
    // process was using.
    FormatSettings formatos = *FormatSettings::atual();
    formatos.ThousandSeparator = QLatin1Char(GetParam().separador);
    // The decimal mark takes the other character, so the two are never equal: '.' for thousands
    // goes with ',' for decimals, and ',' with '.'.
    formatos.DecimalSeparator = QLatin1Char(GetParam().separador == '.' ? ',' : '.');
    // Published before the report opens, because the footer text is built with the formats in
    // force at that time.
    FormatSettings::publica(formatos);
    pendencias(GetParam().linhas);
    QString rodape;
    int linhas = -1;
    erroContabil([&](TF_ProcessarContabilizacaoInconsistencia &tela) {
        // Copied while the report is on screen; the window is gone by the time erroContabil
        // returns.
        rodape = tela.RodapeTotal->text();
        linhas = tela.cxGrid1DBTableView1->model()->rowCount();
        EXPECT_TRUE(tela.RodapeTotal->isVisible());
    });
    EXPECT_EQ(rodape, QString::fromUtf8(GetParam().esperado));
    EXPECT_EQ(linhas, GetParam().linhas);
}

// 1234 rows are enough to need one thousands mark, and 7 rows show that none is added below a
// thousand. The row count is checked as well, so the total has to match a grid that holds every
// row.
INSTANTIATE_TEST_SUITE_P(Casos, RodapeDaGrade,
                         ::testing::Values(CasoRodape{"PontoMilhares", '.', 1234, "Total:1.234"},
                                           CasoRodape{"VirgulaMilhares", ',', 1234, "Total:1,234"},
                                           CasoRodape{"AbaixoDeMil", '.', 7, "Total:7"}),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- the printout -----------------------------------------------------------------------------

class Impressao : public RelatorioNoServidor {
protected:
    void SetUp() override
    {
        // The base SetUp is called explicitly because this override replaces it; without the call
        // there would be no PDF folder and the tables would keep old rows.
        RelatorioNoServidor::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext is missing: scripts/bootstrap installs poppler-utils";
        // Stops with a clear reason instead of failing later on a PDF that was never written.
        ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty())
            << "a printer is installed: these tests read the PDF written when there is none";
    }

    // The operator presses "Imprime" and is told where the PDF went; returns that file.
    QString imprime(TF_ProcessarContabilizacaoInconsistencia &tela)
    {
        // Counted before the click, so that exactly one new message is required even if earlier
        // ones exist.
        const qsizetype antes = operador.mensagens.size();
        QTest::mouseClick(tela.B_Imprime, Qt::LeftButton);
        // The click is handled before mouseClick returns, so the path is already that of this
        // printout.
        const QString arquivo = tela.Relatorio->ultimoArquivoPdf();
        EXPECT_EQ(QFileInfo(arquivo).absolutePath(), pastaPdf());
        EXPECT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
        EXPECT_EQ(operador.mensagens.size(), antes + 1);
        // Guards last(), which must not be called on an empty list; the check above has already
        // recorded a wrong count.
        if (operador.mensagens.size() == antes + 1) {
            EXPECT_EQ(operador.mensagens.last().texto,
                      QStringLiteral("Nenhuma impressora instalada. O relatório foi gravado em:\r") + arquivo);
            EXPECT_EQ(operador.mensagens.last().tipo, TipoMensagem::mtInformation);
        }
        return arquivo;
    }

    // The PDF's text in drawing order, pages ended by \f.
    static QString textoDoPdf(const QString &arquivo)
    {
        return pdftotext({QStringLiteral("-raw"), arquivo, QStringLiteral("-")});
    }

    // Every word of the PDF with its box (points from the page's top left), page by page.
    struct Palavra {
        QString texto;
        double yMin, yMax;
    };
    static QList<QList<Palavra>> palavras(const QString &arquivo)
    {
        const QString html = pdftotext({QStringLiteral("-bbox"), arquivo, QStringLiteral("-")});
        QList<QList<Palavra>> paginas;
        // Matches either the start of a page or a word; for a word, groups 1, 2 and 3 are the top,
        // the bottom and the text. Character entities are not decoded, which is enough for the
        // generated words, as they hold only letters and digits.
        static const QRegularExpression marca(QStringLiteral(
            "<page |<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        for (auto m = marca.globalMatch(html); m.hasNext();) {
            const auto achado = m.next();
            // Each page tag opens a new list and the words that follow go to the last one, so the
            // index in the result is the page order, and pages without words keep their place.
            if (achado.captured(0).startsWith(QStringLiteral("<page")))
                paginas.append(QList<Palavra>());
            else if (!paginas.isEmpty())
                paginas.last().append(
                    {achado.captured(3), achado.captured(1).toDouble(), achado.captured(2).toDouble()});
        }
        return paginas;
    }

private:
    static QString pdftotext(QStringList argumentos)
    {
        // Prepended in reverse, so the command line begins with -enc UTF-8 and the accents in the
        // output can be decoded below.
        argumentos.prepend(QStringLiteral("UTF-8"));
        argumentos.prepend(QStringLiteral("-enc"));
        QProcess processo;
        processo.start(QStringLiteral("pdftotext"), argumentos);
        // Gives the program at most 30 seconds, so that a stuck process fails the test instead of
        // hanging it.
        EXPECT_TRUE(processo.waitForFinished(30000));
        EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
        return QString::fromUtf8(processo.readAllStandardOutput());
    }
};

TEST_F(Impressao, DescricaoCortadaNaGradeInteiraNoPapel)
{
    // Gives 58 words, 405 characters, beyond the 250 that the grid shows.
    const QString descricao = descricaoLonga(1, 400);
    pendencias(1, descricao);
    QString texto;
    QString naGrade;
    erroContabil([&](TF_ProcessarContabilizacaoInconsistencia &tela) {
        naGrade = celula(*tela.cxGrid1DBTableView1, 0, 5);
        // Printed inside the step, because the report and its button exist only while the modal is
        // open.
        texto = textoDoPdf(imprime(tela));
    });
    // Column 5, the description, is cut to its first 250 characters on screen; the checks below
    // require the whole text on paper.
    EXPECT_EQ(naGrade, descricao.left(250));
    EXPECT_TRUE(contemEmOrdem(texto, descricao)) << texto.toStdString();
    EXPECT_TRUE(contemEmOrdem(texto, QStringLiteral("1 CH1 NF DOC1"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QLatin1Char('\f')), 1); // one page
}

TEST_F(Impressao, DescricoesLongasQuebramEntrePaginasSemPerderTexto)
{
    // Each description alone nearly fills a page: the rows after the first carry on across breaks.
    QStringList descricoes;
    // Three descriptions of 570 words each, 1710 in all. The row number in each word tells the
    // descriptions apart, so the order across rows is checked too.
    for (int linha = 1; linha <= 3; ++linha) {
        descricoes << descricaoLonga(linha, 3990);
        pendencias(1, descricoes.last());
    }
    QString arquivo;
    erroContabil([&](TF_ProcessarContabilizacaoInconsistencia &tela) { arquivo = imprime(tela); });
    // The file is still in the temporary folder after the report has closed, since the folder
    // lasts until the end of the test.
    const QString texto = textoDoPdf(arquivo);
    EXPECT_TRUE(contemEmOrdem(texto, descricoes.join(QLatin1Char(' '))));

    // Detail lines stay between the header band (ends 25 mm below the top margin of 6.35 mm) and
    // the footer band (8 mm above the bottom margin of 19.05 mm on the 297 mm page).
    // A quarter point of slack for the rounding of the PDF's coordinates.
    constexpr double kPontosPorMm = 72 / 25.4;
    // 31.35 mm is about 88.87 points, so with the slack no word may start above 88.62.
    const double topoDetalhe = (6.35 + 25) * kPontosPorMm - 0.25;
    // 269.95 mm is about 765.21 points, so with the slack no word may end below 765.46. Positions
    // grow downwards from the top of the page.
    const double fimDetalhe = (297 - 19.05 - 8) * kPontosPorMm + 0.25;
    // Anchored at both ends, so a word split by a line or page break does not match and is missed
    // in the count below.
    const QRegularExpression palavraDaDescricao(QStringLiteral("^r\\d+w\\d+$"));
    int impressas = 0;
    for (const auto &pagina : palavras(arquivo))
        for (const Palavra &p : pagina)
            if (palavraDaDescricao.match(p.texto).hasMatch()) {
                ++impressas;
                EXPECT_GE(p.yMin, topoDetalhe) << p.texto.toStdString();
                EXPECT_LE(p.yMax, fimDetalhe) << p.texto.toStdString();
            }
    // Spaces plus one gives the number of words, 1710. Equality shows that none was lost, split or
    // printed twice at a page break, which the order check alone would not reveal.
    EXPECT_EQ(impressas, descricoes.join(QLatin1Char(' ')).count(QLatin1Char(' ')) + 1);

    // The last page also ends with \f; skipping empty parts keeps the piece after it from counting
    // as a page.
    const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 3);
    for (int n = 0; n < paginas.size(); ++n) {
        // The gaps between column titles vary in the extracted text, so they are reduced to one
        // space before comparing.
        const QString pagina = espacosSimples(paginas[n]);
        EXPECT_TRUE(pagina.contains(QStringLiteral("Relação Inconsistências Contabilização"))) << "page " << n + 1;
        EXPECT_TRUE(pagina.contains(QStringLiteral("Empresa Data Chave Espécie Documento Descrição")))
            << "page " << n + 1;
        EXPECT_TRUE(pagina.contains(QStringLiteral("Pag.: %1").arg(n + 1))) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains(QStringLiteral("Norta - Sistemas Corporativos - RB"))) << "page " << n + 1;
    }
}

struct CasoCabecalho {
    const char *nome;
    int empresa; // 0: no company set in the session
    // Written in upper case although the company is stored in mixed case: the header is expected
    // to print it that way.
    const char *empresaImpressa;
};

class CabecalhoImpresso : public Impressao, public ::testing::WithParamInterface<CasoCabecalho> { };

TEST_P(CabecalhoImpresso, EmpresaDaSessaoEPeriodoDoDiaDoServidor)
{
    // The company row stays in the database after the test, so a repeated run must accept that it
    // is already there.
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Frigorífico Boa Carne Ltda')"
        " ON CONFLICT DO NOTHING"));
    // The company is read from a setting of the database session. The case without a company
    // clears it, so the value left by the case before does not carry over.
    BancoTeste::executa(QStringLiteral("SELECT set_config('norta.pkg_norta.empresa', '%1', false)")
                            .arg(GetParam().empresa ? QString::number(GetParam().empresa) : QString()));
    pendencias(1);
    QString texto;
    erroContabil(
        [&](TF_ProcessarContabilizacaoInconsistencia &tela) { texto = espacosSimples(textoDoPdf(imprime(tela))); });
    // The period uses the server's date and runs from that day to the same day, while the issue
    // date below comes from the station's own clock.
    const QString dia = DateToStr(DataHoraServidor().date());
    EXPECT_TRUE(texto.contains(QStringLiteral("Empresa: ") + QString::fromUtf8(GetParam().empresaImpressa)))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Período: %1 a %1").arg(dia))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Emissão: ") + DateToStr(QDate::currentDate()))) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, CabecalhoImpresso,
                         ::testing::Values(CasoCabecalho{"EmpresaDaSessao", 7, "FRIGORÍFICO BOA CARNE LTDA"},
                                           CasoCabecalho{"SemEmpresa", 0, "<Todas>"}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Impressao, FalhaAoGravarChegaAoTratadorDeErros)
{
    // The PDF folder would have to live under a plain file: it cannot be created.
    QFile arquivo(pasta.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // The temporary object writes the file when it is destroyed at the end of the statement,
    // before the report opens. It replaces only the folder key in the INI file that SetUp
    // prepared.
    QSettings(pasta.filePath(QStringLiteral("saida.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("relatorios/pasta_pdf"), arquivo.fileName() + QStringLiteral("/pdf"));
    QStringList erros;
    // Collects the messages instead of showing them. The handler refers to the local list, so it
    // has to be removed before the test ends.
    instalaTratadorErro([&](const QString &mensagem) { erros << mensagem; });
    pendencias(1);
    // Clicks directly instead of calling imprime, which expects a file and a message saying where
    // it was written.
    erroContabil(
        [&](TF_ProcessarContabilizacaoInconsistencia &tela) { QTest::mouseClick(tela.B_Imprime, Qt::LeftButton); });
    instalaTratadorErro({});
    // Comparing the whole list requires exactly one error, naming the full path that could not be
    // created.
    EXPECT_EQ(
        erros,
        QStringList{QStringLiteral("Não foi possível criar a pasta dos relatórios: ") + arquivo.fileName() + "/pdf"});
    // The notice about a written PDF must not appear when nothing was written.
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

} // namespace
