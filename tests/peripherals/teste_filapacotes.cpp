// A reader's codes are handled one at a time, in the order they arrived, even when the handling of
// one runs an event loop (a message) that delivers the next.
#include "peripherals/filapacotes.h"
#include "platform/ui/abort.h"

#include <gtest/gtest.h>

namespace {

TEST(FilaPacotes, UmDeCadaVezNaOrdemEmQueChegaram)
{
    QStringList eventos;
    FilaPacotes *fila = nullptr;
    FilaPacotes filaDoLeitor([&](const QString &pacote) {
        eventos << QStringLiteral("início ") + pacote;
        if (pacote == QLatin1String("A")) {
            // Two codes scanned while A's message is open.
            fila->recebe(QStringLiteral("B"));
            fila->recebe(QStringLiteral("C"));
            EXPECT_TRUE(fila->tratando());
        }
        if (pacote == QLatin1String("B"))
            Abort(); // B refused silently: C is still handled
        eventos << QStringLiteral("fim ") + pacote;
    });
    fila = &filaDoLeitor;

    filaDoLeitor.recebe(QStringLiteral("A"));
    EXPECT_EQ(eventos,
              (QStringList{QStringLiteral("início A"), QStringLiteral("fim A"), QStringLiteral("início B"),
                           QStringLiteral("início C"), QStringLiteral("fim C")}));
    EXPECT_FALSE(filaDoLeitor.tratando());

    eventos.clear();
    filaDoLeitor.recebe(QStringLiteral("D"));
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("início D"), QStringLiteral("fim D")}));
}

} // namespace
