// Number and date text with the process format settings.
#include "platform/rtl/conversoes.h"
#include "platform/rtl/formatsettings.h"

#include <gtest/gtest.h>

namespace {

// Checks how numbers and dates become text under format settings shared by the whole process. The
// expected texts rely on a decimal comma and a thousands point being in force from the start, so
// this test, which publishes other settings, has to put the original ones back for the tests after
// it.
TEST(Conversoes, NumerosUsamOSeparadorDecimalDoProcesso)
{
    const FormatSettings original = *FormatSettings::atual();
    EXPECT_EQ(FloatToStr(1.5), QStringLiteral("1,5"));
    // The binary sum is slightly above 0.3, so the text must be rounded to hide the excess digits.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(StrToFloat(QStringLiteral("2,25")), 2.25);
    EXPECT_THROW(StrToFloat(QStringLiteral("2.25")), std::invalid_argument);

    FormatSettings ponto = original;
    ponto.DecimalSeparator = QLatin1Char('.');
    FormatSettings::publica(ponto);
    EXPECT_EQ(FloatToStr(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(StrToFloat(QStringLiteral("2.25")), 2.25);
    FormatSettings::publica(original);
}

TEST(Conversoes, FormatFloatSegueAPicture)
{
    struct Caso {
        const char *mascara;
        double valor;
        const char *esperado;
    };
    // A # shows a digit only when there is one, so 2 under 0.## loses even the separator. A
    // negative value that rounds to zero drops its sign.
    const Caso casos[] = {
        {"###,###,###,##0.000", 1234567.5, "1.234.567,500"},
        {"###,###,###,##0.000", 0, "0,000"},
        {"###,###,###,##0.000", -12.3456, "-12,346"},
        {"###,###,###,##0.000", -0.0001, "0,000"},
        {"###0.000", 1234.5, "1234,500"},
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"#,##0", 999, "999"},
        {"#,##0", 1000, "1.000"},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(caso.mascara), caso.valor), QString::fromLatin1(caso.esperado))
            << caso.mascara << " " << caso.valor;
}

TEST(Conversoes, DataHoraOmiteAMeiaNoite)
{
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 3, 7), QTime(0, 0))), QStringLiteral("07/03/2026"));
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 3, 7), QTime(13, 5, 9))), QStringLiteral("07/03/2026 13:05:09"));
}

} // namespace
