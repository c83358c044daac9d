#pragma once
// Turns the text a generic scale sends into a weight and a stable/unstable verdict.
// It knows nothing about ports: the terminal feeds it frames (or raw chunks, assembled first by
// geraStringLeitura) and reads Peso, PesoEstavel and StringProcessada after each frame.
// Nothing thrown inside ever leaves it: a frame it cannot read restores the previous verdict.
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class TBalanca {
public:
    TBalanca() = default;

    // Processes one frame; the results are left in Peso, PesoEstavel and StringProcessada.
    void processarString(const QString &stringBalanca);
    // Appends a raw chunk to the assembly buffer and returns the next complete frame, or "".
    QString geraStringLeitura(const QString &pedaco);

    int PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(int valor) { FPosicaoCaracterEstabilizacao = static_cast<qint16>(valor); }
    const QString &CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString &valor) { FCaracterPesoEstavel = valor; }
    int PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(int valor) { FPosicaoInicioPeso = static_cast<qint16>(valor); }
    int TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(int valor) { FTamanhoPeso = static_cast<qint16>(valor); }
    int CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(int valor) { FCasasDecimaisPeso = static_cast<qint16>(valor); }
    int UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(int valor) { FUtilizaEstabilizacaoBalanca = static_cast<qint16>(valor); }
    int QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(int valor) { FQuantidadeVerificacoesPeso = static_cast<qint16>(valor); }
    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }
    void setStringProcessada(bool valor) { FStringProcessada = valor; }
    bool UtilizaProtocoloPrt1() const { return FUtilizaProtocoloPrt1; }
    void setUtilizaProtocoloPrt1(bool valor) { FUtilizaProtocoloPrt1 = valor; }
    int ProtocoloCapturaPeso() const { return FProtocoloCapturaPeso; }
    void setProtocoloCapturaPeso(int valor) { FProtocoloCapturaPeso = static_cast<qint16>(valor); }
    int CaracterInicioString() const { return FCaracterInicioString; }
    void setCaracterInicioString(int valor) { FCaracterInicioString = valor; }
    const QDateTime &UltimaLeituraBalanca() const { return FUltimaLeituraBalanca; }
    void setUltimaLeituraBalanca(const QDateTime &valor) { FUltimaLeituraBalanca = valor; }
    int TamanhoBuffer() const { return FTamanhoBuffer; }
    void setTamanhoBuffer(int valor) { FTamanhoBuffer = static_cast<qint16>(valor); }
    int FormaEnvioPeso() const { return FFormaEnvioPeso; }
    void setFormaEnvioPeso(int valor) { FFormaEnvioPeso = static_cast<qint16>(valor); }
    int PosicaoInicioIndicadorPesagem() const { return FPosicaoInicioIndicadorPesagem; }
    void setPosicaoInicioIndicadorPesagem(int valor) { FPosicaoInicioIndicadorPesagem = static_cast<qint16>(valor); }
    int TamanhoIndicadorPesagem() const { return FTamanhoIndicadorPesagem; }
    void setTamanhoIndicadorPesagem(int valor) { FTamanhoIndicadorPesagem = static_cast<qint16>(valor); }

    // Characters waiting in the assembly buffer, so that its cap can be checked from outside.
    qsizetype tamanhoStringSerial() const { return FStringSerial.size(); }

private:
    QString retornaCaracterEstabilizacao(const QString &stringBalanca) const;
    double fatorCasasDecimais() const;
    double extrairPeso(const QString &stringBalanca) const;
    double extrairSequenciaPesagem(const QString &stringBalanca);
    double extrairPesoProtocolo(const QString &stringBalanca);

    bool processaSequencia(const QString &stringBalanca);
    void processaPosicional(const QString &stringBalanca);
    bool estavelPosicional(const QString &stringBalanca) const;
    void confereLeituraProtocolo();
    void restaura();
    QString retiraQuadro(int tamanhoQuadro);

    // SmallInt fields keep their width: a value set out of range wraps as it did there.
    qint16 FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    qint16 FPosicaoInicioPeso = 0;
    qint16 FTamanhoPeso = 0;
    qint16 FCasasDecimaisPeso = 0;
    qint16 FUtilizaEstabilizacaoBalanca = 0;
    qint16 FQuantidadeVerificacoesPeso = 0;
    double FPesoAnterior = 0;
    double FPesoAnteriorChecagem = 0;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
    bool FUtilizaProtocoloPrt1 = false;
    qint16 FProtocoloCapturaPeso = 0;
    QString FStringSerial;
    int FCaracterInicioString = 0;
    QDateTime FUltimaLeituraBalanca;
    qint16 FTamanhoBuffer = 0;
    qint16 FFormaEnvioPeso = 0;
    qint16 FPosicaoInicioIndicadorPesagem = 0;
    qint16 FTamanhoIndicadorPesagem = 0;
    int QuantidadeVezesPesoVerificado = 0;
    int QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;
};
