// Drives the weight-string processor with arbitrary chunks, frames and parameters.
// Aborts when a frame rejected for its shape changes weight or verdict where it must not, when
// the assembly buffer outgrows its cap, or when a weight that is not a finite number comes out;
// ASan and UBSan catch the rest.
#include "peripherals/tbalanca.h"
#include "platform/rtl/formatsettings.h"

#include "exigencia.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Mostly the small values scales are configured with, sometimes anything a SmallInt holds.
int pequenoOuQualquer(FuzzedDataProvider &dados, int minimo, int maximo)
{
    return dados.ConsumeBool() ? dados.ConsumeIntegralInRange(minimo, maximo) : dados.ConsumeIntegral<qint16>();
}

void publicaSeparador(bool ponto)
{
    FormatSettings fs = *FormatSettings::atual();
    fs.DecimalSeparator = ponto ? QLatin1Char('.') : QLatin1Char(',');
    fs.ThousandSeparator = ponto ? QLatin1Char(',') : QLatin1Char('.');
    FormatSettings::publica(fs);
}

void ajustaUm(TBalanca &b, FuzzedDataProvider &dados)
{
    switch (dados.ConsumeIntegralInRange(0, 13)) {
    case 0: b.setPosicaoCaracterEstabilizacao(pequenoOuQualquer(dados, -2, 30)); break;
    case 1: b.setCaracterPesoEstavel(texto(dados, 2)); break;
    case 2: b.setPosicaoInicioPeso(pequenoOuQualquer(dados, -2, 30)); break;
    case 3: b.setTamanhoPeso(pequenoOuQualquer(dados, -2, 30)); break;
    case 4: b.setCasasDecimaisPeso(pequenoOuQualquer(dados, -3, 6)); break;
    case 5: b.setUtilizaEstabilizacaoBalanca(dados.ConsumeIntegralInRange(-1, 2)); break;
    case 6: b.setQuantidadeVerificacoesPeso(pequenoOuQualquer(dados, -1, 5)); break;
    case 7: b.setUtilizaProtocoloPrt1(dados.ConsumeBool()); break;
    case 8: b.setProtocoloCapturaPeso(dados.ConsumeIntegralInRange(0, 3)); break;
    case 9: {
        const int codigos[] = {0, 2, '[', 'U', dados.ConsumeIntegral<int>()};
        b.setCaracterInicioString(codigos[dados.ConsumeIntegralInRange(0, 4)]);
        break;
    }
    case 10: b.setTamanhoBuffer(pequenoOuQualquer(dados, -2, 30)); break;
    case 11: b.setFormaEnvioPeso(dados.ConsumeIntegralInRange(0, 2)); break;
    case 12: b.setPosicaoInicioIndicadorPesagem(pequenoOuQualquer(dados, -2, 10)); break;
    default: publicaSeparador(dados.ConsumeBool()); break;
    }
}

// The shape check of the bracketed protocol, stated by counting instead of by position.
bool formaDoProtocoloValida(QString quadro)
{
    for (const char c : {'[', ']', '.'}) {
        const qsizetype i = quadro.indexOf(QLatin1Char(c));
        if (i >= 0)
            quadro.remove(i, 1);
    }
    const qsizetype us = quadro.count(QLatin1Char('U'));
    return !quadro.contains(QLatin1Char('[')) && !quadro.contains(QLatin1Char(']'))
        && !quadro.contains(QLatin1Char('.')) && (us == 0 || (us == 1 && quadro.startsWith(QLatin1Char('U'))));
}

class Sessao {
public:
    explicit Sessao(FuzzedDataProvider &dados) : dados(dados) { }

    void executa()
    {
        const int ajustesIniciais = dados.ConsumeIntegralInRange(0, 16);
        for (int i = 0; i < ajustesIniciais; ++i)
            ajustaUm(balanca, dados);
        while (dados.remaining_bytes() > 0) {
            switch (dados.ConsumeIntegralInRange(0, 3)) {
            case 0: recebePedaco(); break;
            case 1: processa(texto(dados, 48)); break;
            default: ajustaUm(balanca, dados); break;
            }
        }
    }

private:
    void recebePedaco()
    {
        const QString quadro = balanca.geraStringLeitura(texto(dados, 96));
        const int tamanhoQuadro = balanca.TamanhoBuffer() == 0 ? 25 : balanca.TamanhoBuffer();
        // Only a buffer still shorter than one frame may pass the cap.
        EXIGE(balanca.tamanhoStringSerial() <= std::max<qsizetype>(200, tamanhoQuadro - 1));
        EXIGE(quadro.isEmpty() || quadro.size() == tamanhoQuadro);
        EXIGE(quadro.isEmpty() || balanca.CaracterInicioString() != 0);
        if (!quadro.isEmpty())
            processa(quadro);
    }

    void processa(const QString &quadro)
    {
        const double peso = balanca.Peso();
        const bool estavel = balanca.PesoEstavel();
        // Captured before: reading the sequence number moves the weight's start position.
        const bool protocolo = balanca.ProtocoloCapturaPeso() == 2;
        const bool sequencia = balanca.FormaEnvioPeso() == 1;
        const bool tamanhoErrado = balanca.TamanhoBuffer() > 0 && quadro.size() != balanca.TamanhoBuffer();
        semprePosicional = semprePosicional && !protocolo && !sequencia;

        balanca.processarString(quadro);

        EXIGE(std::isfinite(balanca.Peso()));
        if (tamanhoErrado)
            EXIGE(!balanca.StringProcessada());
        const bool formaErrada = !tamanhoErrado && protocolo && !formaDoProtocoloValida(quadro);
        if (formaErrada && !sequencia)
            EXIGE(!balanca.StringProcessada());
        // A new weighing sequence is accepted before the protocol's shape is looked at.
        if (formaErrada && balanca.StringProcessada())
            EXIGE(sequencia && balanca.Peso() == 0 && balanca.PesoEstavel());
        const bool rejeitado = tamanhoErrado || (formaErrada && !balanca.StringProcessada());
        if (rejeitado && (semprePosicional || anteriorRejeitado)) {
            EXIGE(balanca.Peso() == peso);
            EXIGE(balanca.PesoEstavel() == estavel);
        }
        anteriorRejeitado = rejeitado;
    }

    FuzzedDataProvider &dados;
    TBalanca balanca;
    // Positional frames store each weight as the previous one, so a rejection keeps it exactly;
    // a new sequence or the bracketed protocol may leave an older weight to go back to.
    bool semprePosicional = true;
    bool anteriorRejeitado = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider dados(data, size);
    publicaSeparador(dados.ConsumeBool());
    Sessao(dados).executa();
    return 0;
}
