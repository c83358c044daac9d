#include "host/localizadorcomponentes.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The file as text: UTF-8 when it is valid UTF-8, otherwise the Windows code page it was written in.
QString textoDoArquivo(const QByteArray &bruto)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bruto);
    if (!utf8.hasError())
        return texto;
    QStringDecoder ansi("windows-1252");
    return ansi.isValid() ? QString(ansi(bruto)) : QString::fromLatin1(bruto);
}

} // namespace

// Read by hand rather than through QSettings: the languages are counted in the order the file lists
// them (QSettings sorts its sections by name), and a text may hold commas (QSettings reads a list).
bool LocalizadorComponentes::carrega(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    secoes.clear();
    textos.clear();
    const QStringList linhas = textoDoArquivo(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &crua : linhas) {
        const QString linha = crua.trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char(';')) || linha.startsWith(QLatin1Char('#')))
            continue;
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            secoes.append(linha.mid(1, linha.size() - 2).trimmed());
            textos.append(QHash<QString, QString>());
            continue;
        }
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0 && !textos.isEmpty())
            textos.last().insert(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
    }
    return true;
}

QString LocalizadorComponentes::texto(const QString &chave, const QString &padrao) const
{
    if (!Active || LanguageIndex < 0 || LanguageIndex >= textos.size())
        return padrao;
    return textos.at(LanguageIndex).value(chave, padrao);
}
