/*
 * Keeps at most one translator installed: each switch removes and deletes the old one before
 * loading the next, then signals the number now active.
 */
#include "host/despachanteidioma.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
// Translation files of the program's own texts, when built: ":/traducoes/saida_es.qm"...
const char *const kArquivos[] = {nullptr, "saida_es", "saida_en"};
} // namespace

DespachanteIdioma::DespachanteIdioma(QObject *parent) : QObject(parent) { }

DespachanteIdioma::~DespachanteIdioma()
{
    if (traducao)
        QCoreApplication::removeTranslator(traducao);
}

void DespachanteIdioma::setActiveLanguage(int idioma)
{
    if (idioma < 1 || idioma > 3)
        idioma = 1;
    if (traducao) {
        QCoreApplication::removeTranslator(traducao);
        delete traducao;
        traducao = nullptr;
    }
    ativo = idioma;
    // Language 2 reads index 1, "saida_es"; language 1 reads the null entry, so no translator is
    // created.
    if (const char *arquivo = kArquivos[idioma - 1]) {
        auto *nova = new QTranslator(this);
        if (nova->load(QString::fromLatin1(arquivo), QStringLiteral(":/traducoes"))) {
            QCoreApplication::installTranslator(nova);
            traducao = nova;
        } else {
            delete nova; // no translation yet: the source texts stay
        }
    }
    // Sent even when the number is unchanged or its file did not load.
    emit idiomaMudou(ativo);
}
