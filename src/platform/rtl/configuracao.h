#pragma once
// Settings of our own (role password, sound files, port-name map...): one INI file, named by the
// SAIDA_CONFIG environment variable or "saida-producao.ini" in the user's configuration folder.
#include <QString>
#include <QVariant>

class Configuracao {
public:
    static QString arquivo();
    static QVariant valor(const QString &chave, const QVariant &padrao = {});
};
