#pragma once
// The user-interface language: 1 "Portuguese", 2 "Spanish", 3 "English". Switching installs the
// translation of the language on Qt's translation mechanism (Portuguese is the source language).
#include <QObject>
#include <QStringList>

class QTranslator;

class DespachanteIdioma : public QObject {
    Q_OBJECT
public:
    explicit DespachanteIdioma(QObject *parent = nullptr);
    ~DespachanteIdioma() override;

    const QStringList LangNames{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    int ActiveLanguage() const { return ativo; }
    // A number outside 1..3 falls back to 1.
    void setActiveLanguage(int idioma);
    QString nomeAtivo() const { return LangNames.at(ativo - 1); }

signals:
    void idiomaMudou(int idioma);

private:
    int ativo = 1;
    QTranslator *traducao = nullptr;
};
