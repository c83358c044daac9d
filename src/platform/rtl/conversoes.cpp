#include "platform/rtl/conversoes.h"

#include "platform/rtl/formatsettings.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

QString FloatToStr(double valor)
{
    // Fifteen significant digits, general format; exponent written as E+n without padding.
    QString texto = QString::number(valor, 'g', 15);
    const qsizetype e = texto.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        const int expoente = texto.mid(e + 1).toInt();
        texto = texto.left(e) + QLatin1Char('E') + (expoente < 0 ? QStringLiteral("-") : QString())
            + QString::number(std::abs(expoente));
    }
    const auto fs = FormatSettings::atual();
    texto.replace(QLatin1Char('.'), fs->DecimalSeparator);
    return texto;
}

double StrToFloat(const QString &texto)
{
    const auto fs = FormatSettings::atual();
    QString normal = texto.trimmed();
    if (fs->DecimalSeparator != QLatin1Char('.')) {
        if (normal.contains(QLatin1Char('.')))
            normal.clear(); // a dot is not a decimal separator here: reject below
        normal.replace(fs->DecimalSeparator, QLatin1Char('.'));
    }
    bool ok = false;
    const double valor = normal.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid floating point value").arg(texto).toStdString());
    return valor;
}

namespace {
struct Picture {
    int inteirosMinimos = 0;
    int decimaisMinimos = 0;
    int decimaisMaximos = 0;
    bool agrupa = false;
};

Picture lePicture(const QString &mascara)
{
    Picture p;
    const qsizetype ponto = mascara.indexOf(QLatin1Char('.'));
    const QString inteira = ponto < 0 ? mascara : mascara.left(ponto);
    const QString fracao = ponto < 0 ? QString() : mascara.mid(ponto + 1);
    p.inteirosMinimos = int(inteira.count(QLatin1Char('0')));
    p.agrupa = inteira.contains(QLatin1Char(','));
    p.decimaisMinimos = int(fracao.count(QLatin1Char('0')));
    p.decimaisMaximos = p.decimaisMinimos + int(fracao.count(QLatin1Char('#')));
    return p;
}
} // namespace

QString AgrupaMilhares(const QString &inteiro, QChar separador)
{
    QString agrupado;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            agrupado += separador;
        agrupado += inteiro.at(i);
    }
    return agrupado;
}

QString FormatFloat(const QString &mascara, double valor)
{
    const Picture p = lePicture(mascara);
    QString texto = QString::number(std::abs(valor), 'f', p.decimaisMaximos);
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    while (fracao.size() > p.decimaisMinimos && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    inteiro.remove(QRegularExpression(QStringLiteral("^0+")));
    if (inteiro.size() < p.inteirosMinimos)
        inteiro = QString(p.inteirosMinimos - inteiro.size(), QLatin1Char('0')) + inteiro;
    // A value that rounds to zero is written without a sign.
    const bool zero = !(inteiro + fracao).contains(QRegularExpression(QStringLiteral("[1-9]")));
    const auto fs = FormatSettings::atual();
    if (p.agrupa)
        inteiro = AgrupaMilhares(inteiro, fs->ThousandSeparator);
    QString resultado = fracao.isEmpty() ? inteiro : inteiro + fs->DecimalSeparator + fracao;
    if (valor < 0 && !zero)
        resultado.prepend(QLatin1Char('-'));
    return resultado;
}

namespace {
// Translates the Pascal-style mask to Qt's own: months are 'm' there, minutes 'n'.
QString mascaraQt(const QString &mascara)
{
    QString qt;
    for (QChar c : mascara) {
        switch (c.toLower().unicode()) {
        case 'm': qt += QLatin1Char('M'); break;
        case 'n': qt += QLatin1Char('m'); break;
        case 'h': qt += QLatin1Char('H'); break;
        case 'd':
        case 'y':
        case 's': qt += c.toLower(); break;
        case '/':
        case ':':
        case ' ':
        case '.':
        case '-': qt += c; break;
        default: qt += QLatin1Char('\'') + c + QLatin1Char('\''); break;
        }
    }
    return qt;
}
} // namespace

QString FormatDateTime(const QString &mascara, const QDateTime &valor)
{
    return valor.toString(mascaraQt(mascara));
}

QString DateToStr(const QDate &valor)
{
    return FormatDateTime(FormatSettings::atual()->ShortDateFormat, QDateTime(valor, QTime(0, 0)));
}

QString DateTimeToStr(const QDateTime &valor)
{
    const auto fs = FormatSettings::atual();
    if (valor.time() == QTime(0, 0))
        return FormatDateTime(fs->ShortDateFormat, valor);
    return FormatDateTime(fs->ShortDateFormat + QLatin1Char(' ') + fs->LongTimeFormat, valor);
}
