#include "labels/camposlayout.h"

#include "host/u_norta.h"

namespace {

void substitui(QString &texto, const QString &marca, const QString &valor)
{
    // The exact spelling decides whether the column is printed at all; the replacement then
    // takes every spelling, as the layouts written so far expect.
    if (texto.contains(marca, Qt::CaseSensitive))
        texto.replace(marca, valor, Qt::CaseInsensitive);
}

} // namespace

QString SubstituiCamposLayout(const QString &modelo, const QList<CampoLayout> &campos)
{
    QString texto = modelo;
    for (const CampoLayout &campo : campos) {
        substitui(texto, QStringLiteral("<<") + campo.nome + QStringLiteral(">>"), campo.valor);
        substitui(texto, QStringLiteral("<<UNICODE ") + campo.nome + QStringLiteral(">>"),
                  HexParaTexto(campo.valor.toLatin1()));
    }
    return texto;
}
