/*
 * Cuts a ZPL stream into commands in one forward scan: a prefix opens a command, one or two
 * characters name it, and the rest up to the next prefix is its text.
 */
#include "labels/previa/comandozpl.h"

namespace {

bool ehPrefixo(char c)
{
    return c == '^' || c == '~';
}

// The printer reads ^A as "font then parameters" (^A0N,30,30 or ^AAN): the name is one letter.
qsizetype tamanhoDoNome(const QByteArray &zpl, qsizetype inicio)
{
    if (inicio < zpl.size() && (zpl.at(inicio) == 'A' || zpl.at(inicio) == 'a'))
        return 1;
    return 2;
}

} // namespace

QList<QByteArray> ComandoZPL::parametros() const
{
    QList<QByteArray> partes = texto.split(',');
    for (QByteArray &parte : partes)
        parte = parte.trimmed();
    return partes;
}

// Only the upper end is checked, so indice must not be negative.
QByteArray ComandoZPL::parametro(int indice) const
{
    const QList<QByteArray> partes = parametros();
    return indice < partes.size() ? partes.at(indice) : QByteArray();
}

QList<ComandoZPL> LeComandosZPL(const QByteArray &bruto)
{
    QByteArray zpl = bruto;
    zpl.replace('\r', QByteArray()).replace('\n', QByteArray());
    QList<ComandoZPL> comandos;
    qsizetype i = 0;
    while (i < zpl.size() && !ehPrefixo(zpl.at(i)))
        ++i;
    while (i < zpl.size()) {
        ComandoZPL comando;
        comando.posicao = i;
        comando.prefixo = zpl.at(i);
        const qsizetype inicioNome = i + 1;
        // A prefix at the very end leaves no bytes for the name, and the command is kept with an
        // empty one.
        const qsizetype tamanho = std::min(tamanhoDoNome(zpl, inicioNome), zpl.size() - inicioNome);
        comando.nome = zpl.mid(inicioNome, tamanho).toUpper();
        qsizetype fim = inicioNome + tamanho;
        // "^FO10,20^FS" gives FO with text "10,20", then FS with empty text. Stopping on the
        // prefix itself lets the next round start there.
        while (fim < zpl.size() && !ehPrefixo(zpl.at(fim)))
            ++fim;
        comando.texto = zpl.mid(inicioNome + tamanho, fim - inicioNome - tamanho);
        comandos.append(comando);
        i = fim;
    }
    return comandos;
}
