/*
 * Locates the INI file and looks up single settings in it, building a QSettings per call; an empty
 * SAIDA_CONFIG counts as unset.
 */
#include "platform/rtl/configuracao.h"

#include <QSettings>
#include <QStandardPaths>

QString Configuracao::arquivo()
{
    const QString indicado = qEnvironmentVariable("SAIDA_CONFIG");
    if (!indicado.isEmpty())
        return indicado;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/saida-producao.ini");
}

QVariant Configuracao::valor(const QString &chave, const QVariant &padrao)
{
    return QSettings(arquivo(), QSettings::IniFormat).value(chave, padrao);
}
