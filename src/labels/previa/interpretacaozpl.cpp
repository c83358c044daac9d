/*
 * Applies ZPL commands in stream order to one field under construction, which ^FS closes, types
 * and appends to the label. Settings such as the label home, the default font, the bar defaults
 * and the code page live beside that field and carry over to later ones, so a command affects only
 * what is read from them afterwards. Closing a barcode field also turns its data into what the
 * symbol encodes. The two free functions at the end do this for Code 128 and GS1 text and can be
 * called on their own.
 */
#include "labels/previa/interpretacaozpl.h"

#include "labels/previa/comandozpl.h"

#include <QSet>

#include <algorithm>

namespace {

// Stands for an inner FNC1: DadosCode128 writes it and Gs1ComParenteses takes it as an element
// boundary, so both must use the same character.
constexpr QChar kSeparadorGs1(0x1d);

// The whole trimmed text must be a number: a blank, "12x" or "2.5" gives `padrao`, not a partial
// value.
int inteiro(const QByteArray &texto, int padrao)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : padrao;
}

double real(const QByteArray &texto, double padrao)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    return ok ? valor : padrao;
}

// Anything but Y or N, in either case, keeps the default.
bool simNao(const QByteArray &texto, bool padrao)
{
    const QByteArray t = texto.trimmed().toUpper();
    if (t == "Y")
        return true;
    if (t == "N")
        return false;
    return padrao;
}

// Only the first character counts, in upper case, so "normal" reads as 'N'.
char letra(const QByteArray &texto, char padrao)
{
    const QByteArray t = texto.trimmed().toUpper();
    return t.isEmpty() ? padrao : t.at(0);
}

RotacaoZPL rotacao(const QByteArray &texto)
{
    switch (letra(texto, 'N')) {
    case 'R': return RotacaoZPL::Direita;
    case 'I': return RotacaoZPL::Invertida;
    case 'B': return RotacaoZPL::Esquerda;
    default: return RotacaoZPL::Normal;
    }
}

int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting this bit turns 'A' to 'F' into 'a' to 'f', so one range test covers both cases;
    // digits have already returned.
    c = static_cast<char>(c | 0x20);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray semEscapesHex(const QByteArray &dados, char escape)
{
    QByteArray saida;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        // An escape character without two hex digits after it is ordinary text: with '_', "_41"
        // gives "A" but "_4" at the end stays as it is.
        if (dados.at(i) == escape && i + 2 < dados.size() && valorHex(dados.at(i + 1)) >= 0
            && valorHex(dados.at(i + 2)) >= 0) {
            saida.append(static_cast<char>(valorHex(dados.at(i + 1)) * 16 + valorHex(dados.at(i + 2))));
            // Skips the two digits; the loop's own step skips the escape character.
            i += 2;
        } else {
            saida.append(dados.at(i));
        }
    }
    return saida;
}

// Sizes of the printer's bitmap fonts (height, width in dots); the scalable font 0 defaults to 15.
struct TamanhoFonte {
    int altura;
    int largura;
};

TamanhoFonte tamanhoPadrao(char fonte)
{
    switch (fonte) {
    case 'A': return {9, 5};
    case 'B': return {11, 7};
    case 'C':
    case 'D': return {18, 10};
    case 'E': return {28, 15};
    case 'F': return {26, 13};
    case 'G': return {60, 40};
    case 'H': return {21, 13};
    // Font 0 and every letter not listed above.
    default: return {15, 12};
    }
}

// A bitmap font given only one dimension keeps its proportions; the scalable one is square.
TamanhoFonte tamanhoFonte(char fonte, int altura, int largura)
{
    const TamanhoFonte padrao = tamanhoPadrao(fonte);
    const bool escalavel = fonte == '0';
    // Zero and negative sizes count as not given.
    if (altura <= 0 && largura <= 0)
        return padrao;
    // Multiplying before dividing keeps the integer ratio from collapsing to 0 or 1: font A with
    // width 10 gets height 10 * 9 / 5 = 18, and with height 20 gets width 20 * 5 / 9 = 11.
    if (altura <= 0)
        altura = escalavel ? largura : largura * padrao.altura / padrao.largura;
    if (largura <= 0)
        largura = escalavel ? altura : altura * padrao.largura / padrao.altura;
    return {altura, largura};
}

int ampliacaoQRPadrao(int dpi)
{
    if (dpi >= 600)
        return 6;
    if (dpi >= 300)
        return 3;
    return 2;
}

// One instance reads one label: nothing clears the label or the carried settings, so a second
// stream needs a new instance.
class Interpretador {
public:
    explicit Interpretador(int dpi) : dpi(dpi) { }

    EtiquetaZPL le(const QList<ComandoZPL> &comandos)
    {
        for (const ComandoZPL &comando : comandos) {
            // An ^XZ before the first ^XA does not end the reading, and commands before ^XA are
            // executed as well. A field still open when the reading stops is lost, since only ^FS
            // appends it.
            if (comando.prefixo == '^' && comando.nome == "XZ" && iniciada)
                break;
            executa(comando);
        }
        return etiqueta;
    }

private:
    void executa(const ComandoZPL &c);
    void naoSuportado(const ComandoZPL &c);
    void fonteDoCampo(const ComandoZPL &c);
    void fontePadrao(const ComandoZPL &c);
    void codigoBarras(const ComandoZPL &c, SimbologiaZPL simbologia);
    void fimDoCampo();
    QString dadosDoCampo() const;
    void dadosDeBarras(CampoZPL &campo) const;

    const int dpi;
    EtiquetaZPL etiqueta;
    bool iniciada = false;
    int homeX = 0;
    int homeY = 0;
    // The letter and its size change together in fontePadrao; the initial 9 by 5 is the size of
    // font A in tamanhoPadrao.
    char fonteCF = 'A';
    TamanhoFonte tamanhoCF{9, 5};
    // Set by ^BY and copied into the field by codigoBarras, so a ^BY that follows the barcode
    // command acts on the next barcode, not on this one.
    int moduloBY = 2;
    double razaoBY = 3.0;
    int alturaBY = 10;
    bool utf8 = false;
    // The field under construction, between its first command and ^FS.
    CampoZPL campo;
    // Which kinds of command the open field has seen; fimDoCampo derives the field's type from
    // them.
    bool temFonte = false;
    bool temDados = false;
    bool temCaixa = false;
    bool temBarras = false;
    // 0 while the field has no ^FH, which leaves its data without escape handling.
    char escapeHex = 0;
    char modo128 = 'N';
    QByteArray dados;
};

void Interpretador::executa(const ComandoZPL &c)
{
    const QByteArray &n = c.nome;
    if (c.prefixo == '~') {
        naoSuportado(c);
        return;
    }
    // ^XZ and ^FX have an empty branch of their own below, which keeps them out of the list of
    // unsupported commands.
    if (n == "XA") {
        iniciada = true;
    } else if (n == "XZ" || n == "FX") {
    } else if (n == "LH") {
        // The home is added when ^FO or ^FT is read, so it moves only fields positioned after it;
        // a field with neither command stays at 0,0.
        homeX = inteiro(c.parametro(0), 0);
        homeY = inteiro(c.parametro(1), 0);
    } else if (n == "PW") {
        etiqueta.largura = inteiro(c.parametro(0), 0);
    } else if (n == "LL") {
        etiqueta.altura = inteiro(c.parametro(0), 0);
    } else if (n == "PQ") {
        etiqueta.quantidade = std::max(1, inteiro(c.parametro(0), 1));
    } else if (n == "CI") {
        // Any value but 28 goes back to Latin-1. The flag is read at ^FS, so a ^CI between ^FD and
        // ^FS still applies to that field.
        utf8 = inteiro(c.parametro(0), 0) == 28;
    } else if (n == "FO" || n == "FT") {
        // With ^LH20,0 a following ^FO50,10 gives x = 70.
        campo.x = homeX + inteiro(c.parametro(0), 0);
        campo.y = homeY + inteiro(c.parametro(1), 0);
        campo.origemTipografica = n == "FT";
    } else if (n == "A") {
        fonteDoCampo(c);
    } else if (n == "CF") {
        fontePadrao(c);
    } else if (n == "FB") {
        campo.temBloco = true;
        campo.bloco = {inteiro(c.parametro(0), 0), std::max(1, inteiro(c.parametro(1), 1)), inteiro(c.parametro(2), 0),
                       letra(c.parametro(3), 'L'), inteiro(c.parametro(4), 0)};
    } else if (n == "FR") {
        campo.reverso = true;
    } else if (n == "FH") {
        // A bare ^FH selects the underscore.
        escapeHex = c.texto.isEmpty() ? '_' : c.texto.at(0);
    } else if (n == "FD") {
        // Appended, so several ^FD before one ^FS form a single text.
        dados += c.texto;
        temDados = true;
    } else if (n == "FS") {
        fimDoCampo();
    } else if (n == "GB") {
        temCaixa = true;
        // The thickness comes first because it is the lower limit of both sides: ^GB400,0,3
        // becomes 400 by 3, a horizontal line.
        campo.espessura = std::max(1, inteiro(c.parametro(2), 1));
        campo.largura = std::max(campo.espessura, inteiro(c.parametro(0), 0));
        campo.altura = std::max(campo.espessura, inteiro(c.parametro(1), 0));
        campo.corBranca = letra(c.parametro(3), 'B') == 'W';
        campo.arredondamento = std::clamp(inteiro(c.parametro(4), 0), 0, 8);
    } else if (n == "BY") {
        // A blank parameter keeps the value in force: ^BY3 changes the module width and leaves the
        // ratio and height alone.
        moduloBY = std::clamp(inteiro(c.parametro(0), moduloBY), 1, 10);
        razaoBY = std::clamp(real(c.parametro(1), razaoBY), 2.0, 3.0);
        alturaBY = std::max(1, inteiro(c.parametro(2), alturaBY));
    } else if (n == "BC") {
        codigoBarras(c, SimbologiaZPL::Code128);
        campo.digitoControle = simNao(c.parametro(4), false);
        modo128 = letra(c.parametro(5), 'N');
    } else if (n == "BE") {
        codigoBarras(c, SimbologiaZPL::Ean13);
    } else if (n == "B2") {
        codigoBarras(c, SimbologiaZPL::Intercalado2de5);
        campo.digitoControle = simNao(c.parametro(4), false);
    } else if (n == "BQ") {
        codigoBarras(c, SimbologiaZPL::QRCode);
        // codigoBarras has read the parameters as a height and Y/N flags, which does not fit ^BQ,
        // where parameter 2 is the magnification. These assignments overwrite that and must come
        // after the call.
        campo.linhaInterpretacao = false;
        campo.ampliacao = std::clamp(inteiro(c.parametro(2), ampliacaoQRPadrao(dpi)), 1, 10);
        campo.modulo = campo.ampliacao;
        campo.alturaBarras = 0;
        campo.correcao = letra(c.parametro(3), 'Q');
    } else if (n == "BX") {
        codigoBarras(c, SimbologiaZPL::DataMatrix);
        campo.linhaInterpretacao = false;
        // The module size has its own parameter here and falls back to the ^BY width; as with the
        // QR code, the bar height is cleared after the common reading.
        campo.modulo = std::max(1, inteiro(c.parametro(1), moduloBY));
        campo.alturaBarras = 0;
    } else {
        naoSuportado(c);
    }
}

void Interpretador::naoSuportado(const ComandoZPL &c)
{
    const QString nome = QLatin1Char(c.prefixo) + QString::fromLatin1(c.nome);
    if (!etiqueta.naoSuportados.contains(nome))
        etiqueta.naoSuportados.append(nome);
}

// ^Afo,h,w: the font letter comes right after the A, the orientation right after the font.
void Interpretador::fonteDoCampo(const ComandoZPL &c)
{
    const QByteArray texto = c.texto;
    // Without any text the font is the ^CF one.
    campo.fonte = texto.isEmpty() ? fonteCF : static_cast<char>(QChar::toUpper(texto.at(0)));
    // For "0N,30,20" the font is '0' and the rest splits into "N", "30" and "20".
    const QList<QByteArray> partes = texto.mid(1).split(',');
    campo.rotacao = rotacao(partes.value(0));
    // Only blank sizes take over the ^CF size, and only when the font is the same: after ^CF0,40 a
    // plain ^A0N is 40 by 40. An explicit 0 is not blank and goes to tamanhoFonte, which gives the
    // font's own default.
    const bool semTamanho = partes.size() < 2 || partes.at(1).trimmed().isEmpty();
    const TamanhoFonte tamanho = semTamanho && partes.value(2).trimmed().isEmpty() && campo.fonte == fonteCF
        ? tamanhoCF
        : tamanhoFonte(campo.fonte, inteiro(partes.value(1), 0), inteiro(partes.value(2), 0));
    campo.alturaFonte = tamanho.altura;
    campo.larguraFonte = tamanho.largura;
    temFonte = true;
}

void Interpretador::fontePadrao(const ComandoZPL &c)
{
    fonteCF = static_cast<char>(QChar::toUpper(letra(c.parametro(0), fonteCF)));
    // The size is computed anew each time: ^CFD,36 gives 36 by 20, and a ^CF without sizes returns
    // to the font's default instead of keeping the earlier size.
    tamanhoCF = tamanhoFonte(fonteCF, inteiro(c.parametro(1), 0), inteiro(c.parametro(2), 0));
}

// The part common to all barcode commands. It must run before the adjustments of each symbology in
// executa, since it writes the same members.
void Interpretador::codigoBarras(const ComandoZPL &c, SimbologiaZPL simbologia)
{
    temBarras = true;
    campo.simbologia = simbologia;
    campo.rotacao = rotacao(c.parametro(0));
    campo.modulo = moduloBY;
    campo.razao = razaoBY;
    campo.alturaBarras = std::max(1, inteiro(c.parametro(1), alturaBY));
    campo.linhaInterpretacao = simNao(c.parametro(2), true);
    campo.interpretacaoAcima = simNao(c.parametro(3), false);
}

QString Interpretador::dadosDoCampo() const
{
    // Escapes are undone on the bytes, before decoding: under ^CI28 "_C3_A7" becomes two bytes and
    // then the single character "ç".
    const QByteArray bytes = escapeHex ? semEscapesHex(dados, escapeHex) : dados;
    return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

// Expects `dadosCodificados` to hold a copy of `dados` already; Interleaved 2 of 5, Data Matrix
// and Code 128 modes other than D and N leave it so.
void Interpretador::dadosDeBarras(CampoZPL &c) const
{
    switch (c.simbologia) {
    case SimbologiaZPL::Code128:
        // Mode D data is GS1 by definition. Spaces are dropped, and data that already has a
        // parenthesis is taken as fully marked.
        if (modo128 == 'D') {
            c.simbologia = SimbologiaZPL::Gs1_128;
            QString semEspacos = c.dados;
            semEspacos.remove(QLatin1Char(' '));
            c.dadosCodificados = semEspacos.contains(QLatin1Char('(')) ? semEspacos : Gs1ComParenteses(semEspacos);
        } else if (modo128 == 'N') {
            // A leading FNC1 in mode N turns the field into GS1-128.
            bool gs1 = false;
            c.dadosCodificados = DadosCode128(c.dados, &gs1);
            if (gs1)
                c.simbologia = SimbologiaZPL::Gs1_128;
        }
        // The line under the bars shows the encoded text, without the subset codes.
        c.dados = c.dadosCodificados;
        break;
    // Shorter data is filled on the left: "789123" becomes "000000789123". `dados` keeps the text
    // as given.
    case SimbologiaZPL::Ean13:
        // The printer computes the check digit itself: a given 13th digit is replaced.
        c.dadosCodificados = c.dados.left(12).rightJustified(12, QLatin1Char('0'));
        break;
    case SimbologiaZPL::QRCode: {
        // ^FD<correction><input mode>,<data>; manual input adds the data's mode (and a byte count).
        const QString &d = c.dados;
        // "QA,12345" gives correction Q and data "12345". In "MM,B0005hello" the manual mode drops
        // "B0005" and leaves "hello", while "MM,N123" drops only the N. Data without this prefix
        // is encoded whole, with the correction from ^BQ.
        if (d.size() >= 3 && QStringLiteral("HQML").contains(d.at(0).toUpper()) && d.at(2) == QLatin1Char(',')) {
            c.correcao = d.at(0).toUpper().toLatin1();
            QString resto = d.mid(3);
            if (d.at(1).toUpper() == QLatin1Char('M') && !resto.isEmpty()) {
                const QChar modo = resto.at(0).toUpper();
                resto = resto.mid(modo == QLatin1Char('B') || modo == QLatin1Char('K') ? 5 : 1);
            }
            c.dadosCodificados = resto;
        }
        c.dados = c.dadosCodificados;
        break;
    }
    default: break;
    }
}

// A box takes precedence over a barcode and a barcode over text. A ^FS after none of them appends
// nothing but still clears the field state.
void Interpretador::fimDoCampo()
{
    CampoZPL pronto = campo;
    pronto.dados = dadosDoCampo();
    pronto.utf8 = utf8;
    pronto.dadosCodificados = pronto.dados;
    if (temCaixa) {
        pronto.tipo = TipoCampoZPL::Caixa;
        etiqueta.campos.append(pronto);
    } else if (temBarras) {
        pronto.tipo = TipoCampoZPL::CodigoBarras;
        dadosDeBarras(pronto);
        etiqueta.campos.append(pronto);
    } else if (temDados) {
        pronto.tipo = TipoCampoZPL::Texto;
        // Without ^A the text takes the ^CF font in force at ^FS.
        if (!temFonte) {
            pronto.fonte = fonteCF;
            pronto.alturaFonte = tamanhoCF.altura;
            pronto.larguraFonte = tamanhoCF.largura;
        }
        etiqueta.campos.append(pronto);
    }
    // Each field starts anew; the label home, default font, module width and code page stay.
    campo = CampoZPL();
    // A flag left set would give the next field the wrong type, such as a text drawn as a barcode.
    temFonte = temDados = temCaixa = temBarras = false;
    escapeHex = 0;
    modo128 = 'N';
    dados.clear();
}

// Length of the application identifier that starts `dados` at `i`, and of its data when fixed
// (0 when the data runs to the next separator).
struct IdentificadorGs1 {
    int tamanho;
    int dadosFixos;
};

// The first two digits decide the identifier's length and whether its data is fixed: "3103001250"
// splits into 3103 and the six digits 001250.
IdentificadorGs1 identificadorGs1(const QString &dados, qsizetype i)
{
    const int dois = dados.mid(i, 2).toInt();
    switch (dois) {
    case 0: return {2, 18};
    case 1:
    case 2: return {2, 14};
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17: return {2, 6};
    case 20: return {2, 2};
    // Must be caught here, as the range test for 40 to 42 below would give it variable-length
    // data.
    case 41: return {3, 13};
    default: break;
    }
    if ((dois >= 23 && dois <= 25) || (dois >= 40 && dois <= 42))
        return {3, 0};
    if (dois >= 31 && dois <= 36)
        return {4, 6};
    if (dois == 39 || (dois >= 70 && dois <= 89))
        return {4, 0};
    // The rest have two digits and variable data, such as 10 and 21.
    return {2, 0};
}

} // namespace

// ">;>80112345678901231>810ABC" gives "(01)12345678901231(10)ABC": the first >8 marks GS1, and the
// second becomes the separator that ends the first element.
QString DadosCode128(const QString &dados, bool *gs1)
{
    QString saida;
    bool fnc1Inicial = false;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        // A ">" at the very end has no code after it and is kept as text.
        if (dados.at(i) != QLatin1Char('>') || i + 1 >= dados.size()) {
            saida.append(dados.at(i));
            continue;
        }
        const QChar codigo = dados.at(++i);
        if (codigo == QLatin1Char('>'))
            saida.append(QLatin1Char('>'));
        else if (codigo == QLatin1Char('8')) {
            // Subset codes add nothing to `saida`, so an FNC1 right after a start code still
            // counts as leading.
            if (saida.isEmpty())
                fnc1Inicial = true;
            else
                saida.append(kSeparadorGs1);
        }
        // >9 >: >; >5 >6 >7 only choose the subset: the data stays the same.
    }
    if (gs1)
        *gs1 = fnc1Inicial;
    return fnc1Inicial ? Gs1ComParenteses(saida) : saida;
}

// Each turn skips a separator or at least an identifier's two characters, so the loop always ends.
QString Gs1ComParenteses(const QString &dados)
{
    QString saida;
    qsizetype i = 0;
    while (i < dados.size()) {
        // Covers the optional separator after a fixed-length element as well as the one that ends
        // variable data.
        if (dados.at(i) == kSeparadorGs1) {
            ++i;
            continue;
        }
        const IdentificadorGs1 ai = identificadorGs1(dados, i);
        saida += QLatin1Char('(') + dados.mid(i, ai.tamanho) + QLatin1Char(')');
        i += ai.tamanho;
        qsizetype fim = ai.dadosFixos > 0 ? i + ai.dadosFixos : dados.indexOf(kSeparadorGs1, i);
        // No further separator, or fewer characters than the fixed length: the element takes what
        // is left.
        if (fim < 0 || fim > dados.size())
            fim = dados.size();
        saida += dados.mid(i, fim - i);
        i = fim;
    }
    return saida;
}

EtiquetaZPL InterpretaZPL(const QByteArray &zpl, int dpi)
{
    return Interpretador(dpi).le(LeComandosZPL(zpl));
}
