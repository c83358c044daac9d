#pragma once
// Record layouts printed as a label file: one formatting statement wraps the layout's data
// statement and gives every record of a row as one line of a temporary file named after the box
// number, which then goes to the port or the spooler. A field of kind "U" sends the joined text
// straight to the port instead (the direct mode). A layout that cannot be built cancels the unit.
#include "labels/cabecalholayout.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class ExecucaoEtiqueta;
class Query;

class ImpressaoLayoutRegistro {
public:
    explicit ImpressaoLayoutRegistro(ExecucaoEtiqueta &execucao, QString databaseName = QStringLiteral("Data_Base"));
    // Also marks the slaughter record printed when the request asks for it; true only when the
    // label was written and sent.
    bool ImprimeLayoutRegistro(const CabecalhoLayout &layout);

    // The system's temporary folder + "NORTA/", created when missing.
    static QString PastaTemporaria();
    // "etiqueta_" + box number in the folder; while taken, the same name time-stamped
    // (DDMMYY_HH_NN_SS), at most 11 times; nothing when every try is taken.
    static std::optional<QString> NomeArquivoEtiqueta(const QString &pasta, const QString &numeroCaixa,
                                                      const std::function<QDateTime()> &agora = {});

private:
    enum class Resultado { Enviar, Impresso, NaoImpresso };
    Resultado geraEtiqueta(const CabecalhoLayout &layout, QString &arquivo);
    void abreDados(Query &dados, const QString &sql);
    QString listaSelect(const CabecalhoLayout &layout, Query &dados);
    void semLinhas(const CabecalhoLayout &layout, Query &dados);
    bool enviaDireto(Query &formatado);
    void gravaArquivo(Query &formatado, const QString &arquivo);
    bool envia(const QString &arquivo);

    ExecucaoEtiqueta &execucao;
    QString databaseName;
};
