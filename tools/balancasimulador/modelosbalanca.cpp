#include "modelosbalanca.h"

#include "formatoarquivotoledo.h"
#include "formatodigitron.h"
#include "formatolibratek.h"
#include "formatolider.h"
#include "formatoposicional.h"
#include "formatotextopeso.h"
#include "formatotoledo.h"

QStringList modelosBalanca()
{
    return {QStringLiteral("GENERICA"), QStringLiteral("TOLEDO"), QStringLiteral("LIDER"), QStringLiteral("LIBRATEK"),
            QStringLiteral("DIGITRON")};
}

std::unique_ptr<FormatoQuadro> formatoDoModelo(const QString &modelo)
{
    const QString nome = modelo.trimmed().toUpper();
    if (nome == QLatin1StringView("GENERICA"))
        return std::make_unique<FormatoPosicional>();
    if (nome == QLatin1StringView("TOLEDO"))
        return std::make_unique<FormatoToledo>();
    if (nome == QLatin1StringView("LIDER"))
        return std::make_unique<FormatoLider>();
    if (nome == QLatin1StringView("LIBRATEK"))
        return std::make_unique<FormatoLibraTek>();
    if (nome == QLatin1StringView("DIGITRON"))
        return std::make_unique<FormatoDigitron>();
    return nullptr;
}

std::unique_ptr<FormatoQuadro> formatoArquivoDoModelo(const QString &modelo)
{
    // The file readers of LIDER and DIGITRON take eight characters as a number; the other models
    // have no file reader of their own, and get the same text.
    if (modelo.trimmed().toUpper() == QLatin1StringView("TOLEDO"))
        return std::make_unique<FormatoArquivoToledo>();
    return std::make_unique<FormatoTextoPeso>();
}
