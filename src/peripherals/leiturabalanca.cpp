/*
 * Turns the text of one scale frame, or one line of a weight file, into a weight to show and a
 * decision on confirming it. The layout readers cut the weight out by mark or position, convert it
 * and compare it with the readings kept in MemoriaLeitura. The readers share that memory, which
 * must survive between calls because several of them confirm only after equal readings.
 * Nova_Pesagem gates the frame readers' confirmations: an empty scale sets it and an automatic
 * confirmation clears it.
 */
#include "peripherals/leiturabalanca.h"

#include "peripherals/leiturapeso.h"
#include "peripherals/somentenumeros.h"
#include "peripherals/tbalanca.h"
#include "platform/rtl/conversoes.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// 1-based position of a character given by its code; 0 when absent or when no character is set.
qsizetype posicao(const QString &texto, int codigo)
{
    return codigo == 0 ? 0 : texto.indexOf(QChar(codigo)) + 1;
}

// 1-based position of a one-character mark; 0 when absent or empty.
qsizetype posicao(const QString &texto, const QString &marca)
{
    return marca.isEmpty() ? 0 : texto.indexOf(marca.at(0)) + 1;
}

// Characters from the 1-based position `inicio` (below 1 counts as 1), at most `tamanho` of them.
QString copia(const QString &texto, qsizetype inicio, qsizetype tamanho)
{
    inicio = qMax<qsizetype>(inicio, 1);
    if (tamanho <= 0 || inicio > texto.size())
        return {};
    // Copying 3 from position 2 of "ABCDEF" gives "BCD". A text that ends early gives fewer
    // characters, which is how callers notice a short weight.
    return texto.mid(inicio - 1, tamanho);
}

// A text that is not a number becomes an empty result, so a damaged frame ends as no reading
// instead of an exception leaving the reader.
std::optional<double> numero(const QString &texto)
{
    try {
        return StrToFloat(texto);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

// With limits checked and a limit of 5, a weight of 3 counts as an empty scale; without the check
// only exactly 0 does.
bool vazia(double peso, const ContextoLeitura &ctx)
{
    return peso == 0 || (ctx.validaPesoMinimoMaximo && peso < ctx.limitePeso);
}

// Fills the weights and keeps the decision already in `r`. For 20 on the scale, tare 2 and added
// tare 0.5, net is 18; gross is 18.5 with plastic packaging and 20 without.
ResultadoLeitura mostra(double peso, const ContextoLeitura &ctx, ResultadoLeitura r = {})
{
    r.mostra = true;
    r.bruto = ctx.embalagemPlastica ? peso - ctx.tara + ctx.taraAgregada : peso;
    r.liquido = peso - ctx.tara;
    return r;
}

// A confirmation prints by itself in automatic weighing, and the next one needs a new weighing.
void confirma(ResultadoLeitura &r, const ContextoLeitura &ctx, MemoriaLeitura &m)
{
    r.decisao = DecisaoLeitura::Confirma;
    if (ctx.automatica) {
        // The same box keeps sending equal frames; clearing this refuses them until the scale is
        // seen empty, so one box does not print repeatedly.
        m.Nova_Pesagem = false;
        r.disparaConfirmacao = true;
    }
}

void armaSeVazia(double peso, const ContextoLeitura &ctx, MemoriaLeitura &m)
{
    if (!m.Nova_Pesagem && vazia(peso, ctx))
        m.Nova_Pesagem = true;
}

// Values that can never match a reading, so the next pair starts afresh.
void reiniciaPar(MemoriaLeitura &m)
{
    m.contador2 = 0;
    m.nPeso1 = 1;
    m.nPeso2 = 2;
    m.nPeso3 = 3;
}

// Two stable readings in a row, equal and above zero, confirm.
void confirmaPar(double peso, ResultadoLeitura &r, const ContextoLeitura &ctx, MemoriaLeitura &m)
{
    if (peso <= 0)
        return;
    // Readings fill nPeso1 and nPeso2 in turn and the two are compared after each one. From the
    // reset values 1 and 2, a first 5 is refused (5 against 2), a second 5 confirms, and a 6 after
    // that is refused (6 against 5).
    if (++m.contador2 == 1) {
        m.nPeso1 = peso;
    } else if (m.contador2 == 2) {
        m.nPeso2 = peso;
        m.contador2 = 0;
    }
    const bool recusa
        = !m.Nova_Pesagem || (r.liquido <= 1 && ctx.validaPesoMinimoMaximo) || m.nPeso1 <= 0 || m.nPeso1 != m.nPeso2;
    if (recusa)
        r.decisao = DecisaoLeitura::Desabilita;
    else
        confirma(r, ctx, m);
}

// Weights arrive without a decimal point: with 3 configured decimals 12500 becomes 12.5, and
// without a configured port 1250 does.
double divisor(const TParametrizacaoPeriferico &p, bool parametrizado)
{
    return parametrizado ? std::pow(10.0, p.NumeroDecimais) : 100.0;
}

// The moving and stable phases that the Toledo and Digitron readers share. `texto` is the
// weight text; only a `completo` one (of the layout's full length) is shown by the stable phase.
ResultadoLeitura fases(bool movendo, bool estavel, const QString &texto, bool completo, double div,
                       const ContextoLeitura &ctx, MemoriaLeitura &m)
{
    ResultadoLeitura r;
    if (movendo) {
        r.decisao = DecisaoLeitura::Desabilita;
        // A moving weight is shown even when its text is short, but it never enters the pair, so
        // only stable readings can confirm.
        if (const auto valor = numero(texto.trimmed())) {
            const double peso = *valor / div;
            r = mostra(peso, ctx, r);
            armaSeVazia(peso, ctx, m);
        }
    }
    if (!estavel)
        return r;
    const auto valor = numero(texto.trimmed());
    if (!valor)
        return r;
    const double peso = *valor / div;
    // Done before the length check, so a short text that reads as empty still allows a new
    // weighing and drops the half-filled pair.
    if (vazia(peso, ctx)) {
        m.Nova_Pesagem = true;
        reiniciaPar(m);
    }
    if (!completo)
        return r;
    r = mostra(peso, ctx, r);
    confirmaPar(peso, r, ctx, m);
    return r;
}

// Also wipes the kept readings, so that a weight taken before a product was chosen cannot pair
// with one taken after.
bool semProduto(const ContextoLeitura &ctx, MemoriaLeitura &m)
{
    if (ctx.produtoEscolhido)
        return false;
    m.nPeso1 = m.nPeso2 = m.nPeso3 = 0;
    return true;
}

} // namespace

namespace LeituraBalanca {

// Relies on the scale object to parse the frame and judge stability, so one stable reading is
// enough to confirm; no earlier readings are compared.
ResultadoLeitura LeituraGenerica(TBalanca &balanca, const QString &quadro, const ContextoLeitura &ctx,
                                 MemoriaLeitura &m)
{
    if (!ctx.pesagemAtiva)
        return {};
    balanca.processarString(quadro);
    const double peso = balanca.Peso();
    ResultadoLeitura r = mostra(peso, ctx);
    if (!balanca.PesoEstavel()) {
        r.decisao = DecisaoLeitura::Desabilita;
        // Unlike vazia(), this counts a weight equal to the limit as empty and ignores whether
        // limits are checked.
        if (!m.Nova_Pesagem && (peso == 0 || !ctx.detalhesAbertos || ctx.limitePeso >= peso))
            m.Nova_Pesagem = true;
        return r;
    }
    if (peso <= 0)
        return r;
    if (!m.Nova_Pesagem || (r.liquido <= 0 && ctx.validaPesoMinimoMaximo))
        r.decisao = DecisaoLeitura::Desabilita;
    else
        confirma(r, ctx, m);
    return r;
}

ResultadoLeitura LeituraToledo(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                               MemoriaLeitura &m)
{
    if (!ctx.pesagemAtiva || semProduto(ctx, m))
        return {};
    const qsizetype a = posicao(quadro, p.CaracterInicio), b = posicao(quadro, p.CaracterFim);
    // Skips the character right after the start mark and stops before the end mark: with marks at
    // 1 and 12 the line is characters 3 to 11.
    const QString linha = a < b ? copia(quadro, a + 2, b - 1 - (a + 2) + 1) : QString();
    const qsizetype o = posicao(linha, p.CaracterOsc), e = posicao(linha, p.CaracterEstab);
    const double div = divisor(p, ctx.parametrizado);
    ResultadoLeitura r;
    if (o > 0) {
        // One character between the mark and the weight is skipped: a mark at 1 puts the
        // six-character weight at 3 to 8.
        const QString texto = copia(linha, o + 2, 6);
        r = fases(true, false, texto, texto.size() == 6, div, ctx, m);
    }
    if (e > 0) {
        const QString texto = copia(linha, e + 2, 6);
        ResultadoLeitura estavel = fases(false, true, texto, texto.size() == 6, div, ctx, m);
        // The stable pass gives no decision when its text is unreadable, short or not above zero.
        if (estavel.decisao == DecisaoLeitura::Nenhuma)
            estavel.decisao = r.decisao; // a moving mark in the same frame still disables
        if (estavel.mostra || estavel.decisao != DecisaoLeitura::Nenhuma)
            r = estavel;
    }
    return r;
}

ResultadoLeitura LeituraDigitron(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                                 MemoriaLeitura &m)
{
    if (!ctx.pesagemAtiva || semProduto(ctx, m))
        return {};
    const qsizetype a = posicao(quadro, p.CaracterInicio), b = posicao(quadro, p.CaracterFim);
    if (b <= a)
        return {};
    // The start mark stays in the line, so the configured positions count it as 1: with marks at 1
    // and 10 the line is characters 1 to 9.
    const QString linha = copia(quadro, qMax<qsizetype>(a, 1), b - 1);
    const QString status = copia(linha, p.PosicoesInicioEstab, 1);
    const QString bruto = copia(linha, p.PosicoesInicioPeso, p.TamanhoString);
    // Without a configured stable mark, or with any other status, the frame counts as moving and
    // cannot confirm.
    const bool estavel = !p.CaracterEstab.isEmpty() && status == p.CaracterEstab.left(1);
    // The digits alone are read; a full weight text has the configured length.
    return fases(!estavel, estavel, SomenteNumeros(bruto), bruto.size() == p.TamanhoString,
                 divisor(p, ctx.parametrizado), ctx, m);
}

ResultadoLeitura LeituraLibraTek(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                                 MemoriaLeitura &m)
{
    if (!ctx.pesagemAtiva || semProduto(ctx, m))
        return {};
    const qsizetype a = posicao(quadro, p.CaracterInicio), b = posicao(quadro, p.CaracterFim);
    // Marks at 1 and 27 give characters 2 to 26, exactly the 25 required below; the weight is the
    // last seven of them.
    const QString linha = a < b ? copia(quadro, a + 1, b - 2) : QString();
    if (linha.size() != 25 || posicao(linha, p.CaracterEstab) == 0)
        return {};
    const QString texto = copia(linha, 19, 7);
    const auto valor = numero(texto.trimmed());
    if (!valor)
        return {};
    // The number is used as received, with no divisor. Without a configured port the weight is 0,
    // which shows as empty and disables confirming.
    const double peso = ctx.parametrizado ? *valor : 0;
    if (vazia(peso, ctx)) {
        m.Nova_Pesagem = true;
        reiniciaPar(m);
    }
    ResultadoLeitura r = mostra(peso, ctx);
    if (peso <= 0) {
        r.decisao = DecisaoLeitura::Desabilita;
        return r;
    }
    confirmaPar(peso, r, ctx, m);
    return r;
}

ResultadoLeitura LeituraLider(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                              MemoriaLeitura &m)
{
    if (!ctx.pesagemAtiva)
        return {};
    const bool param = ctx.parametrizado;
    const QString inicio = QString(QChar(param ? p.CaracterInicio : 2)),
                  fim = QString(QChar(param ? p.CaracterFim : 3));
    const QString valor = LeituraPeso::RetornaValor(inicio, fim, quadro);
    const QString marca = param ? p.CaracterOsc.left(1) : QStringLiteral("I");
    if (valor.isEmpty())
        return {};
    // The last character is the status and the rest is the weight: "012.500I" splits into "I" and
    // "012.500".
    const QString status = valor.right(1);
    const auto lido = numero(valor.chopped(1).trimmed());
    if (!lido)
        return {};
    double peso = *lido;
    ResultadoLeitura r = mostra(peso, ctx);
    r.formatoLider = true;
    armaSeVazia(peso, ctx, m);
    if (!ctx.detalhesAbertos || status == marca) {
        r.decisao = DecisaoLeitura::Desabilita;
        return r;
    }
    // With a limit of 3 and a box of 12 already loaded, readings count as 0 until one of 3 or less
    // arrives. The labels keep the real weight, because `r` was filled before this.
    if (m.ligou == 1) {
        if (ctx.limitePeso >= peso)
            m.ligou = 0;
        else
            peso = 0; // a box already on the scale when it was switched on does not count
    }
    if (ctx.validaPesoMinimoMaximo && peso < ctx.limitePeso) {
        r.decisao = DecisaoLeitura::Desabilita;
        m.habilita_botao = m.contador1 = 0;
        m.nPeso1 = 1, m.nPeso2 = 2, m.nPeso3 = 3, m.npeso4 = 4;
        return r;
    }
    // The four slots are overwritten in rotation and contador1 stays within 0 to 3. After a reset
    // to 1, 2, 3, 4, three readings of 8 leave 8, 8, 8, 4 and are refused; the fourth confirms.
    double *leituras[] = {&m.nPeso1, &m.nPeso2, &m.nPeso3, &m.npeso4};
    *leituras[m.contador1] = peso;
    m.contador1 = (m.contador1 + 1) % 4;
    const bool recusa
        = !m.Nova_Pesagem || m.nPeso1 <= 0 || m.nPeso2 != m.nPeso1 || m.nPeso3 != m.nPeso1 || m.npeso4 != m.nPeso1;
    if (recusa)
        r.decisao = DecisaoLeitura::Desabilita;
    else
        confirma(r, ctx, m);
    return r;
}

void LigaArquivo(MemoriaLeitura &m)
{
    m.ligou = 1;
    m.contador = 0;
    // Three different values, so that slots left equal by an earlier run do not confirm at once.
    m.nPeso1 = 1, m.nPeso2 = 2, m.nPeso3 = 3;
    m.habilita_botao = 0;
}

ResultadoLeitura LeituraArquivo(const QString &linha, const QString &modelo, const QString &origem,
                                const ContextoLeitura &ctx, MemoriaLeitura &m)
{
    // A line that does not convert (a file half written) is no reading: nothing counts it.
    if (modelo == QLatin1String("TOLEDO")) {
        // The weight is characters 4 to 9: 001250 reads as 12.5, or as 125 when `origem` is "T".
        const auto valor = numero(copia(linha, 4, 6));
        if (!valor)
            return {};
        m.nPeso = *valor / (origem == QLatin1String("T") ? 10 : 100);
    } else if (modelo == QLatin1String("LIDER") || modelo == QLatin1String("DIGITRON")) {
        const auto valor = numero(linha.left(8));
        if (!valor)
            return {};
        m.nPeso = *valor;
    }
    // Checked after the conversion, so nPeso follows the file even while no product record is
    // open.
    if (!ctx.detalhesAbertos)
        return {};
    double peso = m.nPeso;
    if (m.ligou == 1) {
        if (ctx.limitePeso >= peso)
            m.ligou = 0;
        else
            peso = 0;
    }
    if (ctx.validaPesoMinimoMaximo && peso < ctx.limitePeso) {
        m.habilita_botao = m.contador = 0;
        m.nPeso1 = 1, m.nPeso2 = 2, m.nPeso3 = 3;
    } else {
        // A rotation of three: from 1, 2, 3, readings of 5 give 5, 2, 3, then 5, 5, 3, then 5, 5,
        // 5, and the third confirms.
        double *leituras[] = {&m.nPeso1, &m.nPeso2, &m.nPeso3};
        *leituras[m.contador] = peso;
        m.contador = (m.contador + 1) % 3;
    }
    ResultadoLeitura r;
    r.mostra = true;
    r.bruto = peso;
    // A negative weight is taken as 0 for the net value, leaving just the tare with its sign
    // reversed.
    r.liquido = peso > 0 ? peso - ctx.tara : -ctx.tara;
    if (m.nPeso1 == m.nPeso3) {
        m.habilita_botao = 1;
        r.decisao = DecisaoLeitura::Confirma;
        // Set whether or not weighing is automatic, and without consulting Nova_Pesagem, unlike
        // the frame readers, which go through confirma().
        r.disparaConfirmacao = true;
    } else {
        m.habilita_botao = 0;
        r.decisao = DecisaoLeitura::Desabilita;
    }
    return r;
}

} // namespace LeituraBalanca
