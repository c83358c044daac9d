// Fills ZPL templates with arbitrary columns and values, as the label engine does with a row of the
// layout's data statement, and the hexadecimal UTF-16 text of "<<UNICODE ...>>" placeholders.
// Aborts when text without a placeholder changes, when a column's own placeholder survives its
// substitution, or when the hexadecimal reader gives more characters than its digits hold.
#include "host/u_norta.h"
#include "labels/camposlayout.h"

#include "exigencia.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

namespace { } // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider dados(data, size);
    QList<CampoLayout> campos;
    const int n = dados.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < n; ++i)
        campos.append({texto(dados, 16), texto(dados, 40)});
    const QString modelo = texto(dados, 400);

    const QString etiqueta = SubstituiCamposLayout(modelo, campos);

    if (!modelo.contains(QLatin1String("<<")))
        EXIGE(etiqueta == modelo);
    // The last column's placeholder is gone, unless its value or its decoded text can build it
    // again (brackets of its own, or the column's name between the template's brackets).
    if (!campos.isEmpty()) {
        const CampoLayout &ultimo = campos.last();
        const QString marca = QStringLiteral("<<") + ultimo.nome + QStringLiteral(">>");
        const QString unicode = HexParaTexto(ultimo.valor.toLatin1());
        const auto refaz = [&ultimo](const QString &s) {
            return s.contains(QLatin1Char('<')) || s.contains(QLatin1Char('>'))
                || s.contains(ultimo.nome, Qt::CaseInsensitive);
        };
        if (!ultimo.nome.isEmpty() && !refaz(ultimo.valor) && !refaz(unicode) && !ultimo.nome.contains(QLatin1Char('<'))
            && !ultimo.nome.contains(QLatin1Char('>')))
            EXIGE(!etiqueta.contains(marca));
    }
    const QByteArray hexa = texto(dados, 64).toLatin1();
    EXIGE(HexParaTexto(hexa).size() <= hexa.size() / 4);
    return 0;
}
