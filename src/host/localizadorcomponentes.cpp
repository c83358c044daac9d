#include "host/localizadorcomponentes.h"

#include <QSettings>

bool LocalizadorComponentes::carrega(const QString &arquivo)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    secoes = ini.childGroups();
    textos.clear();
    for (const QString &secao : std::as_const(secoes)) {
        ini.beginGroup(secao);
        QHash<QString, QString> deste;
        for (const QString &chave : ini.childKeys())
            deste.insert(chave, ini.value(chave).toString());
        textos.append(deste);
        ini.endGroup();
    }
    return true;
}

QString LocalizadorComponentes::texto(const QString &chave, const QString &padrao) const
{
    if (!Active || LanguageIndex < 0 || LanguageIndex >= textos.size())
        return padrao;
    return textos.at(LanguageIndex).value(chave, padrao);
}
