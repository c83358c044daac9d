/*
 * Keeps the state of a simulated scale and has quadroAtual() turn it into a frame, on a timer or
 * on request. Weight, stability and signal are only stored when set, so a change shows in the next
 * frame built. Setting a command character moves the output from the leitura signal to the return
 * value of responde().
 */
#include "simuladorbalanca.h"

#include <algorithm>

namespace {
constexpr int INTERVALO_PADRAO = 200;
} // namespace

SimuladorBalanca::SimuladorBalanca(std::unique_ptr<FormatoQuadro> formato, QObject *parent)
    : QObject(parent), m_formato(std::move(formato))
{
    m_relogio.setInterval(INTERVALO_PADRAO);
    connect(&m_relogio, &QTimer::timeout, this, &SimuladorBalanca::emiteLeitura);
}

void SimuladorBalanca::definePeso(double pesoKg)
{
    m_peso = pesoKg;
}

void SimuladorBalanca::defineEstavel(bool estavel)
{
    m_estavel = estavel;
}

void SimuladorBalanca::defineSemSinal(bool semSinal)
{
    m_semSinal = semSinal;
}

void SimuladorBalanca::defineIntervalo(int milissegundos)
{
    // A zero interval would flood the clients and starve the window.
    m_relogio.setInterval(std::max(milissegundos, 1));
}

void SimuladorBalanca::defineComandoLeitura(char comando)
{
    m_comandoLeitura = comando;
    // Matters when inicia() ran first; when it runs later, it leaves the timer off by itself.
    m_relogio.stop();
}

void SimuladorBalanca::inicia()
{
    if (!porPedido())
        m_relogio.start();
}

QByteArray SimuladorBalanca::quadroAtual() const
{
    // A weight the model cannot carry goes out as nothing, as from an overloaded scale.
    return m_semSinal ? QByteArray() : m_formato->monta(m_peso, m_estavel);
}

QByteArray SimuladorBalanca::responde(const QByteArray &recebido) const
{
    if (!m_comandoLeitura)
        return {};
    // With 'P' as the command, "PxP" returns two frames back to back.
    return quadroAtual().repeated(recebido.count(*m_comandoLeitura));
}

void SimuladorBalanca::emiteLeitura()
{
    if (porPedido())
        return;
    const QByteArray quadro = quadroAtual();
    if (quadro.isEmpty())
        return;
    emit leitura(quadro, m_peso, m_estavel);
}
