#pragma once

#include "formatoquadro.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

// The simulated scale: the weight on the plate, whether it is stable and whether it sends at all.
// Every interval it emits the frame of the current reading; the transports (TCP, weight file)
// only pass it on. A request/reply scale (a read command set) sends nothing by itself: it answers
// each read command character it receives with one frame of the current reading.
class SimuladorBalanca : public QObject {
    Q_OBJECT
public:
    explicit SimuladorBalanca(std::unique_ptr<FormatoQuadro> formato, QObject *parent = nullptr);

    double peso() const { return m_peso; }
    bool estavel() const { return m_estavel; }
    bool semSinal() const { return m_semSinal; }
    int intervalo() const { return m_relogio.interval(); }
    const FormatoQuadro &formato() const { return *m_formato; }

    void definePeso(double pesoKg);
    void defineEstavel(bool estavel);
    // A scale without signal (cable pulled, switched off) sends nothing until it is back.
    void defineSemSinal(bool semSinal);
    void defineIntervalo(int milissegundos);
    // From now on a request/reply scale answering this character.
    void defineComandoLeitura(char comando);
    bool porPedido() const { return m_comandoLeitura.has_value(); }

    // The frame of the current reading; empty without signal or for a weight the model cannot carry.
    QByteArray quadroAtual() const;
    // A request/reply scale's answer to what it received: one frame per read command character in
    // it, nothing for anything else (and nothing at all from a scale that sends by itself).
    QByteArray responde(const QByteArray &recebido) const;

    // Sends readings every interval from now on (a request/reply scale only waits for commands).
    void inicia();
    // One reading now, as at each interval (tests step the scale with it).
    void emiteLeitura();

signals:
    // One reading: the frame in the model's format and the weight it carries.
    void leitura(const QByteArray &quadro, double pesoKg, bool estavel);

private:
    std::unique_ptr<FormatoQuadro> m_formato;
    QTimer m_relogio;
    double m_peso = 0.0;
    bool m_estavel = true;
    bool m_semSinal = false;
    std::optional<char> m_comandoLeitura;
};
