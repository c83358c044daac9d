// The operating mode's transitions: each operation moves only the flags it owns, so a flag set
// by another operation survives where the terminal relies on it.
#include "terminal/estado/modooperacao.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The six flags are positional bools, so two swapped arguments still compile and the row then
// tests another state. The operation defaults to "PR"; rows that start or end in reprocessing pass
// "RP" explicitly.
ModoOperacao modo(bool producao, bool reprocessa, bool reclassifica, bool segundaVia, bool ultima, bool estorno,
                  const char *operacao = "PR")
{
    ModoOperacao m;
    m.producao = producao;
    m.reprocessa = reprocessa;
    m.reclassifica = reclassifica;
    m.segunda_via = segundaVia;
    m.ultima_etiqueta = ultima;
    m.Estorno = estorno;
    m.Operacao = QString::fromLatin1(operacao);
    return m;
}

// Each arg() fills the lowest marker left, so the calls must follow the order of the labels, with
// the operation last in %7.
std::string descreve(const ModoOperacao &m)
{
    return QStringLiteral("producao=%1 reprocessa=%2 reclassifica=%3 segunda_via=%4 ultima=%5 Estorno=%6 %7")
        .arg(m.producao)
        .arg(m.reprocessa)
        .arg(m.reclassifica)
        .arg(m.segunda_via)
        .arg(m.ultima_etiqueta)
        .arg(m.Estorno)
        .arg(m.Operacao)
        .toStdString();
}

// One row of the table: passo holds a pointer to a member function, which std::function calls on
// the ModoOperacao it receives.
struct Transicao {
    const char *nome;
    ModoOperacao antes;
    std::function<void(ModoOperacao &)> passo;
    ModoOperacao depois;
};

// Whole states are compared, so a row fails when a flag that should stay moves as well as when one
// that should move stays. Two rows share iniciaProducao because its result depends on the start:
// reclassifica survives when reprocessa is off, but with reprocessa on both are cleared and "RP"
// returns to "PR".
TEST(ModoOperacao, CadaOperacaoMoveSoOsSeusIndicadores)
{
    // No flag set and the operation at "PR", so the opening row, which starts from "RP", also
    // checks that reinicia resets the operation.
    const ModoOperacao nenhum = modo(false, false, false, false, false, false);
    const Transicao casos[] = {
        {"opening clears everything and produces", modo(true, true, true, true, true, true, "RP"),
         &ModoOperacao::reinicia, nenhum},
        {"F1 keeps a reclassification lot outside reprocessing", modo(false, false, true, false, false, false),
         &ModoOperacao::iniciaProducao, modo(true, false, true, false, false, false)},
        {"F1 ends a reprocessing run", modo(true, true, true, true, false, false, "RP"), &ModoOperacao::iniciaProducao,
         modo(true, false, false, false, false, false)},
        {"reversal clears the modes", modo(true, false, true, true, false, false), &ModoOperacao::iniciaEstorno,
         modo(false, false, false, false, false, true)},
        {"reversal ends in production", modo(false, false, false, false, false, true), &ModoOperacao::terminaEstorno,
         modo(true, false, false, false, false, false)},
        {"a second copy stands alone", modo(true, false, true, false, true, false), &ModoOperacao::iniciaSegundaVia,
         modo(false, false, false, true, false, false)},
        {"a second copy then produces with the copy flag kept", modo(false, false, false, true, false, false),
         &ModoOperacao::terminaSegundaVia, modo(true, false, false, true, false, false)},
        {"the last label stands alone", modo(true, true, false, true, false, false),
         &ModoOperacao::iniciaUltimaEtiqueta, modo(false, false, false, false, true, false)},
        {"reprocessing is its own operation", modo(true, false, false, false, false, false),
         &ModoOperacao::iniciaReprocessamento, modo(false, true, false, false, false, false, "RP")},
        {"a reclassification lot adds to reprocessing", modo(false, true, false, false, false, false, "RP"),
         &ModoOperacao::marcaReclassificacao, modo(false, true, true, false, false, false, "RP")},
        {"a label request ends the second copy only", modo(true, false, false, true, false, false),
         &ModoOperacao::aposPedidoEtiqueta, modo(true, false, false, false, false, false)},
    };
    for (const Transicao &caso : casos) {
        // The row is const, so the step changes a copy.
        ModoOperacao m = caso.antes;
        caso.passo(m);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure; the message names
        // the row and the state reached.
        EXPECT_EQ(m, caso.depois) << caso.nome << ": " << descreve(m);
    }
}

} // namespace
