#pragma once
// Translated captions of the standard components (buttons of dialogs, grid menus), read from
// "traducaodevexpress.ini" beside the executable when the installation provides one.
#include <QHash>
#include <QString>
#include <QStringList>

class LocalizadorComponentes {
public:
    // Loads the file: each INI section is a language, each key a component text.
    bool carrega(const QString &arquivo);
    bool Active = false;
    int LanguageIndex = 0;
    QStringList idiomas() const { return secoes; }
    // The text in the selected language, or the built-in one.
    QString texto(const QString &chave, const QString &padrao) const;

private:
    QStringList secoes;
    QList<QHash<QString, QString>> textos;
};
