// The interface's translations: the Spanish and English sources hold a finished translation of every
// text the code marks (lupdate is run over the code as it stands, so a new text without its
// translation fails here), the translations keep the source's placeholders, and the language
// dispatcher puts each language on Qt's translation mechanism.
#include "dialogs/tf_mensagempadrao.h"
#include "host/despachanteidioma.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// One message of a .ts file. The type is the attribute Qt Linguist's format puts on the
// translation element: it is absent, so empty here, once the translation is finished, and
// "unfinished" until then.
struct Entrada {
    QString contexto, fonte, traducao, tipo;
};

// The .ts file brought up to date with the code, in a scratch copy: the repository's file is
// never touched by the test.
QString atualizadoComOCodigo(const QString &arquivo, const QTemporaryDir &pasta)
{
    const QString copia = pasta.filePath(QFileInfo(arquivo).fileName());
    // QFile::copy refuses to overwrite, so a copy left in the folder has to go first.
    QFile::remove(copia);
    EXPECT_TRUE(QFile::copy(arquivo, copia));
    // QFile::copy carries the permissions over; from a read-only source tree the copy would be
    // read-only too, and lupdate has to rewrite it.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // Entries whose text has left the code are dropped by -no-obsolete, so what remains is just
    // what the code marks today.
    lupdate.start(QStringLiteral(SAIDA_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                   QStringLiteral(SAIDA_FONTES), QStringLiteral("-ts"), copia});
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return copia;
}

// Reads the file as a stream, relying on the format's order: a context's name comes before its
// messages, and each source before its translation. The entry is therefore complete, and appended,
// when the translation element is reached.
QList<Entrada> entradas(const QString &arquivo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QXmlStreamReader xml(&f);
    QList<Entrada> lidas;
    QString contexto;
    Entrada atual;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            contexto = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            atual = Entrada{contexto, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            atual.fonte = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute is taken before the text, because readElementText moves the reader on
            // to the end tag, where the attributes are no longer available.
            atual.tipo = xml.attributes().value(QLatin1String("type")).toString();
            atual.traducao = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            lidas.append(atual);
        }
    }
    // atEnd() is also true after a parse error, so without this check a malformed file would pass
    // as a shorter list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return lidas;
}

// A set, so order and repetition don't count: "%1 de %2" matches "%2 of %1", while a translation
// that loses %2 does not.
QSet<QString> marcadores(const QString &texto)
{
    QSet<QString> achados;
    static const QRegularExpression marcador(QStringLiteral("%[0-9]+"));
    for (auto it = marcador.globalMatch(texto); it.hasNext();)
        achados.insert(it.next().captured());
    return achados;
}

class Traducoes : public ::testing::TestWithParam<const char *> { };

TEST_P(Traducoes, CadaTextoDoCodigoTemTraducaoTerminadaComOsMesmosMarcadores)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = QStringLiteral(SAIDA_TRADUCOES_DIR "/") + QLatin1String(GetParam());
    const QList<Entrada> lidas = entradas(atualizadoComOCodigo(arquivo, pasta));
    // With no entries the loop below would find nothing missing and the test would pass without
    // checking a text.
    ASSERT_FALSE(lidas.isEmpty());
    // The gaps are collected rather than asserted one by one, so a single run lists them all.
    QStringList faltas;
    for (const Entrada &e : lidas) {
        if (!e.tipo.isEmpty() || e.traducao.isEmpty())
            faltas << QStringLiteral("%1 / \"%2\": %3")
                          .arg(e.contexto, e.fonte, e.tipo.isEmpty() ? QStringLiteral("empty") : e.tipo);
        else if (marcadores(e.fonte) != marcadores(e.traducao))
            faltas << QStringLiteral("%1 / \"%2\": placeholders differ").arg(e.contexto, e.fonte);
    }
    EXPECT_TRUE(faltas.isEmpty()) << "add these texts to " << GetParam() << ":\n"
                                  << faltas.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Traducoes, ::testing::Values("saida_es.ts", "saida_en.ts"));

struct CasoIdioma {
    int idioma;
    const char *nome;
    const char *balanca;     // TF_ImpressaoEtiquetas / "Balança"
    const char *advertencia; // Perifericos / ".:: Advertência ::."
};

class Despachante : public ::testing::TestWithParam<CasoIdioma> { };

TEST_P(Despachante, PoeATraducaoDoIdiomaNoMecanismoDoQt)
{
    const CasoIdioma caso = GetParam();
    DespachanteIdioma despachante;
    despachante.setActiveLanguage(caso.idioma);
    EXPECT_EQ(despachante.nomeAtivo(), QLatin1String(caso.nome));
    EXPECT_EQ(QCoreApplication::translate("TF_ImpressaoEtiquetas", "Balança"), QString::fromUtf8(caso.balanca));
    EXPECT_EQ(QCoreApplication::translate("Perifericos", ".:: Advertência ::."), QString::fromUtf8(caso.advertencia));
}

// Number 7 stands for a language the dispatcher doesn't have: it must fall back to Portuguese,
// whose expected texts are the very sources passed to translate().
INSTANTIATE_TEST_SUITE_P(Idiomas, Despachante,
                         ::testing::Values(CasoIdioma{1, "Portuguese", "Balança", ".:: Advertência ::."},
                                           CasoIdioma{2, "Spanish", "Balanza", ".:: Advertencia ::."},
                                           CasoIdioma{3, "English", "Scale", ".:: Warning ::."},
                                           CasoIdioma{7, "Portuguese", "Balança", ".:: Advertência ::."}));

// On a switch Qt posts the LanguageChange event to the top-level widgets. No event loop runs in
// the test, so the queued events are delivered here; otherwise an open window would still show the
// old texts.
void trocaIdioma(DespachanteIdioma &despachante, int idioma)
{
    despachante.setActiveLanguage(idioma);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A window already open follows the switch: its own texts change language, what the program wrote
// in it (the message, a value) stays as written.
TEST(TraducaoTela, JanelaAbertaSegueATrocaDeIdioma)
{
    DespachanteIdioma despachante;
    trocaIdioma(despachante, 3);
    TF_MensagemPadrao dialogo;
    // Text set at run time, which no translation may replace: it is compared again after each
    // switch.
    const QString mensagem = QStringLiteral("Produto 1234 - Paleta");
    dialogo.lblMsg->setText(mensagem);
    dialogo.show();
    struct Esperado {
        int idioma;
        const char *titulo, *sim, *nao, *ok;
    };
    // English comes first and last, so the list covers the way back to a language already shown,
    // as well as the first change to it.
    const Esperado casos[] = {{3, "Message", "&Yes", "&No", "OK"},
                              {2, "Mensaje", "&Sí", "&No", "Aceptar"},
                              {1, "Mensagem", "&Sim", "&Não", "Ok"},
                              {3, "Message", "&Yes", "&No", "OK"}};
    for (const Esperado &caso : casos) {
        trocaIdioma(despachante, caso.idioma);
        SCOPED_TRACE(caso.idioma);
        EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(dialogo.btnSim->text(), QString::fromUtf8(caso.sim));
        EXPECT_EQ(dialogo.btnNao->text(), QString::fromUtf8(caso.nao));
        EXPECT_EQ(dialogo.btnOk->text(), QString::fromUtf8(caso.ok));
        EXPECT_EQ(dialogo.lblMsg->text(), mensagem);
    }
    // Translators belong to the whole application, so the test ends on Portuguese rather than
    // leaving English to whatever runs next.
    trocaIdioma(despachante, 1);
}

} // namespace
