/*
 * Reads and writes the one-line port file in the local 8-bit encoding, with one pair of functions
 * for the line's format and another for the file.
 */
#include "dialogs/portaimpressaogrf.h"

#include <QDir>
#include <QFile>

QString ArquivoPortaImpressao()
{
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

QString PortaDaLinha(const QString &linha)
{
    // "[PORTA]" fills positions 0 to 6, so "[PORTA] LPT1" yields "LPT1". The prefix is not
    // checked, and a shorter line yields an empty name.
    return linha.mid(7).trimmed();
}

QString LinhaDaPorta(const QString &porta)
{
    return QStringLiteral("[PORTA] ") + porta;
}

std::optional<QString> LePortaImpressao(const QString &arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return std::nullopt;
    return PortaDaLinha(QString::fromLocal8Bit(entrada.readLine()));
}

bool GravaPortaImpressao(const QString &porta, const QString &arquivo)
{
    QFile::remove(arquivo);
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        return false;
    return saida.write(LinhaDaPorta(porta).toLocal8Bit()) >= 0 && saida.flush();
}
