#include "peripherals/tbalanca.h"

#include "peripherals/log.h"
#include "peripherals/somentenumeros.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/excecao.h"
#include "platform/rtl/formatsettings.h"

#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// A scale streaming frames without the start character must not grow the buffer without bound.
constexpr qsizetype kLimiteStringSerial = 200;
// Frame length for assembly when no exact length is configured.
constexpr int kTamanhoQuadroPadrao = 25;

// Positions and lengths come from operator-set parameters and may be anything: a start before the
// text counts from its first character, a non-positive length or a start past the end gives "".
QString copia(const QString &texto, qsizetype inicio, qsizetype quantidade)
{
    if (inicio < 1)
        inicio = 1;
    if (quantidade <= 0 || inicio > texto.size())
        return {};
    return texto.mid(inicio - 1, qMin(quantidade, texto.size() - inicio + 1));
}

void apagaInicio(QString &texto, qsizetype quantidade)
{
    if (quantidade > 0)
        texto.remove(0, quantidade);
}

void removePrimeiro(QString &texto, QChar c)
{
    const qsizetype i = texto.indexOf(c);
    if (i >= 0)
        texto.remove(i, 1);
}

QString semQuebras(QString texto)
{
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}

// The scale may send one thousands or decimal mark in the number field.
QString limpaCampo(QString campo)
{
    removePrimeiro(campo, QLatin1Char(','));
    removePrimeiro(campo, QLatin1Char('.'));
    return campo;
}

// Digits, blanks and at most one remaining dot: a sign or a letter makes the field unreadable.
bool campoValido(const QString &campo)
{
    QString reduzido = campo;
    removePrimeiro(reduzido, QLatin1Char('.'));
    reduzido.remove(QLatin1Char(' '));
    return SomenteNumeros(campo) == reduzido;
}

// Doubles stand in for extended precision, so a value beyond their range counts as unreadable,
// as do the texts "nan" and "inf", which no scale sends as a weight.
std::optional<double> paraNumero(const QString &texto)
{
    try {
        const double valor = StrToFloat(texto);
        if (std::isfinite(valor))
            return valor;
    } catch (const std::invalid_argument &) {
        qCDebug(lcBalanca) << "não é um peso:" << texto;
    }
    return std::nullopt;
}

int conta(int contador)
{
    return contador < INT_MAX ? contador + 1 : contador;
}

bool digito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The bracketed protocol: one pair of brackets, one dot, and a "U" (unstable) only in front.
bool quadroProtocoloValido(QString quadro)
{
    removePrimeiro(quadro, QLatin1Char('['));
    removePrimeiro(quadro, QLatin1Char(']'));
    if (quadro.contains(QLatin1Char('[')) || quadro.contains(QLatin1Char(']')))
        return false;
    removePrimeiro(quadro, QLatin1Char('.'));
    if (quadro.contains(QLatin1Char('.')))
        return false;
    if (quadro.startsWith(QLatin1Char('U')))
        quadro.remove(0, 1);
    return !quadro.contains(QLatin1Char('U'));
}

// 1-based position of the start character in the buffer, 0 when absent. Code 0 (and any code
// that is no UTF-16 unit) never starts a frame.
qsizetype posicaoInicio(const QString &buffer, int codigo)
{
    if (codigo <= 0 || codigo > 0xFFFF)
        return 0;
    return buffer.indexOf(QChar(static_cast<char16_t>(codigo))) + 1;
}

} // namespace

void TBalanca::processarString(const QString &stringBalanca)
{
    FStringProcessada = false;
    try {
        if (FTamanhoBuffer > 0 && stringBalanca.size() != FTamanhoBuffer) {
            restaura();
            return;
        }
        if (processaSequencia(stringBalanca))
            return;
        if (FProtocoloCapturaPeso == 2) {
            if (!quadroProtocoloValido(stringBalanca)) {
                restaura();
                return;
            }
            FStringProcessada = true;
            FPeso = extrairPesoProtocolo(stringBalanca);
            confereLeituraProtocolo();
            return;
        }
        processaPosicional(stringBalanca);
        FStringProcessada = true;
    } catch (...) {
        // A frame that cannot be read must never stop the terminal: the previous verdict stands.
        qCDebug(lcBalanca) << "quadro ilegível:" << textoDaExcecao();
        restaura();
    }
}

// A new weighing sequence number starts a new weighing: weight 0, stable, no reading compared.
bool TBalanca::processaSequencia(const QString &stringBalanca)
{
    if (FFormaEnvioPeso != 1)
        return false;
    const double sequencia = extrairSequenciaPesagem(stringBalanca);
    if (sequencia == vSeqPesagemAnterior)
        return false;
    FPesoAnterior = FPeso;
    FPesoEstavel = true;
    FPeso = 0;
    QuantidadeVezesPesoVerificado = 0;
    FStringProcessada = true;
    vSeqPesagemAnterior = sequencia;
    return true;
}

void TBalanca::processaPosicional(const QString &stringBalanca)
{
    FPeso = extrairPeso(stringBalanca);
    QuantidadeVezesPesoVerificado = FPeso == FPesoAnterior ? conta(QuantidadeVezesPesoVerificado) : 0;
    FPesoEstavel = estavelPosicional(stringBalanca);
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    if (FUtilizaProtocoloPrt1)
        FPesoEstavel = true; // request/reply: the scale only answers with a settled weight
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
}

bool TBalanca::estavelPosicional(const QString &stringBalanca) const
{
    if (FFormaEnvioPeso == 1)
        return true;
    if (FUtilizaEstabilizacaoBalanca == 1)
        return retornaCaracterEstabilizacao(stringBalanca) == FCaracterPesoEstavel;
    if (FUtilizaEstabilizacaoBalanca == 0)
        return QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    return false;
}

// The bracketed protocol is only trusted after the same reading has come in repeatedly; until
// then the weight held before this frame stays.
void TBalanca::confereLeituraProtocolo()
{
    QuantidadeChecagemPeso = FPeso == FPesoAnteriorChecagem ? conta(QuantidadeChecagemPeso) : 0;
    FPesoAnteriorChecagem = FPeso;
    if (QuantidadeChecagemPeso >= 2) {
        FStringProcessada = true;
        return;
    }
    FPeso = FPesoAnterior;
    FPesoEstavelAnterior = FPesoEstavel;
    FStringProcessada = false;
}

void TBalanca::restaura()
{
    FPeso = FPesoAnterior;
    FPesoEstavel = FPesoEstavelAnterior;
}

QString TBalanca::retornaCaracterEstabilizacao(const QString &stringBalanca) const
{
    // Position in the frame as received: line breaks count here, unlike for the weight.
    return copia(stringBalanca, FPosicaoCaracterEstabilizacao, 1);
}

double TBalanca::fatorCasasDecimais() const
{
    return std::pow(10.0, FCasasDecimaisPeso);
}

double TBalanca::extrairPeso(const QString &stringBalanca) const
{
    const QString campo = limpaCampo(copia(semQuebras(stringBalanca), FPosicaoInicioPeso, FTamanhoPeso));
    if (!campoValido(campo))
        return FPesoAnterior;
    const std::optional<double> numero = paraNumero(campo);
    if (!numero)
        return FPesoAnterior;
    const double peso = *numero / fatorCasasDecimais();
    return std::isfinite(peso) ? peso : FPesoAnterior;
}

// The sequence number ends at the first blank; the weight starts right after it, wherever the
// number's length puts it in this frame.
double TBalanca::extrairSequenciaPesagem(const QString &stringBalanca)
{
    const QString texto = semQuebras(stringBalanca);
    const QString resto = copia(texto, FPosicaoInicioIndicadorPesagem, texto.size());
    FTamanhoIndicadorPesagem = static_cast<qint16>(resto.indexOf(QLatin1Char(' ')) + 1);
    FPosicaoInicioPeso = static_cast<qint16>(FPosicaoInicioIndicadorPesagem + FTamanhoIndicadorPesagem);
    const QString campo = limpaCampo(copia(texto, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem));
    if (!campoValido(campo))
        return vSeqPesagemAnterior;
    return paraNumero(campo).value_or(vSeqPesagemAnterior);
}

double TBalanca::extrairPesoProtocolo(const QString &stringBalanca)
{
    QString texto = semQuebras(stringBalanca);
    removePrimeiro(texto, QLatin1Char('['));
    removePrimeiro(texto, QLatin1Char(']'));
    texto.replace(QLatin1Char('.'), FormatSettings::atual()->DecimalSeparator);
    // A leading "U" marks an unstable weight; an empty frame has no sign of stability either.
    FPesoEstavel = !texto.isEmpty() && (texto.front() == QLatin1Char('-') || digito(texto.front()));
    if (!texto.isEmpty() && texto.front() == QLatin1Char('U'))
        texto.remove(0, 1);
    const std::optional<double> peso = paraNumero(texto);
    if (!peso)
        return FPesoAnterior;
    QuantidadeVezesPesoVerificado = *peso == FPesoAnterior ? conta(QuantidadeVezesPesoVerificado) : 0;
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    // Stored before the caller stores the new weight: the next frame compares two frames back.
    FPesoAnterior = FPeso;
    return *peso;
}

QString TBalanca::geraStringLeitura(const QString &pedaco)
{
    try {
        const int tamanhoQuadro = FTamanhoBuffer == 0 ? kTamanhoQuadroPadrao : FTamanhoBuffer;
        FStringSerial += pedaco;
        if (FStringSerial.size() < tamanhoQuadro)
            return {};
        const QString quadro = retiraQuadro(tamanhoQuadro);
        if (FStringSerial.size() > kLimiteStringSerial)
            FStringSerial = FStringSerial.right(kLimiteStringSerial);
        return quadro;
    } catch (...) {
        qCDebug(lcBalanca) << "dados da porta descartados:" << textoDaExcecao();
        FStringSerial.clear();
        return {};
    }
}

// Takes the first complete frame after the start character out of the buffer; an incomplete
// one stays, with the junk before its start character dropped.
QString TBalanca::retiraQuadro(int tamanhoQuadro)
{
    const qsizetype inicio = posicaoInicio(FStringSerial, FCaracterInicioString);
    if (inicio == 0)
        return {};
    const QString quadro = copia(FStringSerial, inicio + 1, tamanhoQuadro);
    if (quadro.size() < tamanhoQuadro) {
        apagaInicio(FStringSerial, inicio - 1);
        return {};
    }
    apagaInicio(FStringSerial, inicio + tamanhoQuadro);
    return quadro;
}
