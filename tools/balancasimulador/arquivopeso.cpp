#include "arquivopeso.h"

#include "simuladorbalanca.h"

#include <QSaveFile>

ArquivoPeso::ArquivoPeso(SimuladorBalanca &simulador, const QString &caminho, std::unique_ptr<FormatoQuadro> formato,
                         QObject *parent)
    : QObject(parent), m_caminho(caminho), m_formato(std::move(formato))
{
    connect(&simulador, &SimuladorBalanca::leitura, this,
            [this](const QByteArray &, double pesoKg, bool estavel) { grava(pesoKg, estavel); });
}

void ArquivoPeso::grava(double pesoKg, bool estavel)
{
    const QByteArray texto = m_formato->monta(pesoKg, estavel);
    if (texto.isEmpty())
        return;
    // Written beside the file and renamed over it: a reader sees the old text or the new one.
    QSaveFile arquivo(m_caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size() || !arquivo.commit()) {
        m_erro = arquivo.errorString();
        return;
    }
    m_erro.clear();
}
