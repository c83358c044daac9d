#pragma once
// The scale simulator as a program of its own, as on the demo station, and a wait for a condition
// of the window while its events run.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

// The simulator started with `argumentos`; `sinal` is the line it prints once it is ready, and
// what follows the line's prefix in it is kept.
class Simulador {
public:
    Simulador(const QStringList &argumentos, const QString &sinal)
    {
        processo.setProgram(QStringLiteral(SIMULADOR_PROGRAMA));
        processo.setArguments(argumentos + QStringList{QStringLiteral("--sem-janela")});
        processo.setProcessChannelMode(QProcess::MergedChannels);
        processo.start();
        const QRegularExpression linha(sinal + QStringLiteral(" (\\S+)"));
        for (int i = 0; i < 100 && resposta.isEmpty(); ++i) {
            processo.waitForReadyRead(100);
            saida += QString::fromUtf8(processo.readAll());
            if (const auto achado = linha.match(saida); achado.hasMatch())
                resposta = achado.captured(1);
        }
    }
    ~Simulador() { encerra(); }
    void encerra()
    {
        if (processo.state() == QProcess::NotRunning)
            return;
        processo.kill(); // the simulator this test started, by its process
        processo.waitForFinished(5000);
    }
    // Lines for its standard input: the codes its barcode reader sends.
    void escreve(const QByteArray &linhas)
    {
        processo.write(linhas);
        processo.waitForBytesWritten(1000);
    }
    QString resposta; // the address or device it announced
    QString saida;

private:
    QProcess processo;
};

inline bool espera(const std::function<bool()> &condicao, int limiteMs = 8000)
{
    for (int decorrido = 0; decorrido < limiteMs; decorrido += 50) {
        if (condicao())
            return true;
        QTest::qWait(50);
    }
    return condicao();
}
