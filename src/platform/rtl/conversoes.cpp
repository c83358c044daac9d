/*
 * Turns numbers and dates into text and reads numbers back, taking separators and default masks
 * from the FormatSettings snapshot in force. FormatFloat works as a pipeline: secoes cuts the
 * picture at its semicolons, leSecao parses the chosen section into pieces, and parteInteira and
 * parteFracao lay the rounded digits over those pieces. The minus sign is decided last, from the
 * rounded digits. Dates go through mascaraQt, which rewrites the mask in Qt's letters before
 * QDateTime formats it.
 */
#include "platform/rtl/conversoes.h"

#include "platform/rtl/formatsettings.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

QString FloatToStr(double valor)
{
    // Fifteen significant digits, general format; exponent written as E+n without padding.
    QString texto = QString::number(valor, 'g', 15);
    // Qt signs the exponent and pads it to two digits, so it is read as an integer and written
    // again: 1.5e-07 becomes 1.5E-7 and 1e+20 becomes 1E20.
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

// Counts from the right: a separator goes before a character when those still to write are a
// multiple of three, so "1234567" gives "1.234.567" with a dot. A sign would count as a digit, so
// it has to be added afterwards.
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

namespace {

// One piece of a picture section: a digit placeholder, the decimal point or literal text.
struct Peca {
    enum Tipo { Zero, Cerquilha, Ponto, Literal } tipo;
    QString texto;
};

// A section after parsing: quotes, commas and the point have become pieces or flags, so the
// writing functions walk placeholders and literals alone.
struct Secao {
    QList<Peca> inteira;
    QList<Peca> fracao;
    bool agrupa = false;
    bool temPonto = false;
};

// Splits at semicolons outside quotes and keeps the quotes, because leSecao still needs them to
// tell literals from placeholders. The list starts with one empty entry, so partes.at(0) exists
// even for an empty picture.
QStringList secoes(const QString &picture)
{
    QStringList partes{QString()};
    QChar aspa;
    for (const QChar c : picture) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspa = c;
        } else if (c == QLatin1Char(';')) {
            partes << QString();
            continue;
        }
        partes.last() += c;
    }
    return partes;
}

// "0.000 Kg" gives one Zero in inteira, then three Zero pieces and the literals of " Kg" in
// fracao. Literals stay in sequence with the placeholders, which fixes where they appear in the
// result.
Secao leSecao(const QString &texto)
{
    Secao s;
    QChar aspa;
    QList<Peca> *destino = &s.inteira;
    for (const QChar c : texto) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            else
                destino->append(Peca{Peca::Literal, QString(c)});
            continue;
        }
        switch (c.unicode()) {
        case '\'':
        case '"': aspa = c; break;
        case '0': destino->append(Peca{Peca::Zero, {}}); break;
        case '#': destino->append(Peca{Peca::Cerquilha, {}}); break;
        case ',':
            // One comma anywhere in the integer part turns grouping on for all of it; its position
            // has no effect. After the point a comma is dropped.
            if (destino == &s.inteira)
                s.agrupa = true;
            break;
        case '.':
            if (!s.temPonto) {
                s.temPonto = true;
                destino = &s.fracao;
            }
            break;
        default: destino->append(Peca{Peca::Literal, QString(c)}); break;
        }
    }
    return s;
}

int conta(const QList<Peca> &pecas, Peca::Tipo tipo)
{
    int n = 0;
    for (const Peca &p : pecas)
        n += p.tipo == tipo ? 1 : 0;
    return n;
}

// From the first '0' on, every placeholder of the integer part is written.
int inteirosMinimos(const QList<Peca> &inteira)
{
    // "###,##0" gives 1, while "#0##" gives 3, since the places after the zero count as well.
    int minimo = 0;
    bool achouZero = false;
    for (const Peca &p : inteira) {
        achouZero = achouZero || p.tipo == Peca::Zero;
        if (achouZero && p.tipo != Peca::Literal)
            ++minimo;
    }
    return minimo;
}

// With "#,##0" and "1234567" there are four places for seven digits: the first place writes digits
// 0 to 2 and then its own, the others one each, giving "1.234.567" with a dot as separator.
QString parteInteira(const Secao &s, QString digitos, QChar separadorMilhar)
{
    const int lugares = conta(s.inteira, Peca::Zero) + conta(s.inteira, Peca::Cerquilha);
    const int minimo = inteirosMinimos(s.inteira);
    // Leading zeros go first, so that a zero value has no digits and a '#' writes nothing for it;
    // the padding then puts back as many as minimo asks for.
    while (digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1);
    if (digitos.size() < minimo)
        digitos.prepend(QString(minimo - digitos.size(), QLatin1Char('0')));
    QString saida;
    const auto escreve = [&](qsizetype k) {
        saida += digitos.at(k);
        const qsizetype aDireita = digitos.size() - 1 - k;
        if (s.agrupa && aDireita > 0 && aDireita % 3 == 0)
            saida += separadorMilhar;
    };
    int lugar = 0;
    for (const Peca &p : s.inteira) {
        if (p.tipo == Peca::Literal) {
            saida += p.texto;
            continue;
        }
        // Aligns digits and placeholders at the right. While k is negative there are more places
        // than digits, and such a place writes nothing.
        const qsizetype k = digitos.size() - lugares + lugar;
        if (lugar == 0)
            for (qsizetype i = 0; i < k; ++i) // the digits that found no placeholder
                escreve(i);
        if (k >= 0)
            escreve(k);
        ++lugar;
    }
    if (lugares == 0) // a picture without placeholders still shows the number
        for (qsizetype i = 0; i < digitos.size(); ++i)
            escreve(i);
    return saida;
}

// Drops trailing zeros down to the count of '0' placeholders: "500" under "0##" becomes "5".
// Places left without a digit write nothing, but their literals still appear.
QString parteFracao(const Secao &s, QString fracao, QChar separadorDecimal)
{
    const int minimo = conta(s.fracao, Peca::Zero);
    while (fracao.size() > minimo && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    QString saida;
    int lugar = 0;
    for (const Peca &p : s.fracao) {
        if (p.tipo == Peca::Literal)
            saida += p.texto;
        else if (lugar < fracao.size())
            saida += fracao.at(lugar++);
    }
    // With no digit left the separator goes too, so 2 in "0.## Kg" gives "2 Kg".
    return fracao.isEmpty() ? saida : separadorDecimal + saida;
}

} // namespace

bool SoZeros(const QString &numero)
{
    return std::none_of(numero.cbegin(), numero.cend(),
                        [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

// Under the default separators, 1234.5 in "#,##0.00" becomes "1234.50", then "1.234" and ",50". In
// "0.00;(0.00)", -1.5 takes the second section and gives "(1,50)". An absent or empty second or
// third section falls back to the first.
QString FormatFloat(const QString &picture, double valor)
{
    const QStringList partes = secoes(picture);
    QString escolhida = partes.at(0);
    bool comSinal = valor < 0;
    if (valor < 0 && partes.size() > 1 && !partes.at(1).isEmpty()) {
        escolhida = partes.at(1);
        comSinal = false; // the negative section writes its own sign
    } else if (valor == 0 && partes.size() > 2 && !partes.at(2).isEmpty()) {
        escolhida = partes.at(2);
    }
    const Secao s = leSecao(escolhida);
    const int decimais = conta(s.fracao, Peca::Zero) + conta(s.fracao, Peca::Cerquilha);
    // Rounding to the number of fraction placeholders happens once, here, on the absolute value,
    // so both writing functions work on the same digits without a sign.
    const QString numero = QString::number(std::abs(valor), 'f', decimais);
    const qsizetype ponto = numero.indexOf(QLatin1Char('.'));
    const auto fs = FormatSettings::atual();
    QString texto = parteInteira(s, ponto < 0 ? numero : numero.left(ponto), fs->ThousandSeparator);
    if (s.temPonto)
        texto += parteFracao(s, ponto < 0 ? QString() : numero.mid(ponto + 1), fs->DecimalSeparator);
    // -0.001 in "0.00" has rounded to "0.00", so it is written without a minus.
    return comSinal && !SoZeros(numero) ? QLatin1Char('-') + texto : texto;
}

namespace {
// Translates the Pascal-style mask to Qt's own: months are 'm' there, minutes 'n'.
QString mascaraQt(const QString &mascara)
{
    QString qt;
    for (QChar c : mascara) {
        // Letters match in either case. "dd/mm/yyyy hh:nn" becomes "dd/MM/yyyy HH:mm"; the capital
        // H asks Qt for the 24-hour clock.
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

// The midnight time is there because FormatDateTime takes a QDateTime. A null date makes an
// invalid one, which Qt formats as empty text.
QString DateToStr(const QDate &valor)
{
    return FormatDateTime(FormatSettings::atual()->ShortDateFormat, QDateTime(valor, QTime(0, 0)));
}

QString DateTimeToStr(const QDateTime &valor)
{
    // One snapshot serves both masks, so a publication in between cannot mix an old date format
    // with a new time format.
    const auto fs = FormatSettings::atual();
    if (valor.time() == QTime(0, 0))
        return FormatDateTime(fs->ShortDateFormat, valor);
    return FormatDateTime(fs->ShortDateFormat + QLatin1Char(' ') + fs->LongTimeFormat, valor);
}
