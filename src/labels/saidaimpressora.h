#pragma once
// The three ways a label reaches the printer: a label file through a port name or path, a label
// file as a spooler job, a label text (UTF-8) through a port name or path.
#include <QString>

class ExecucaoEtiqueta;

// 0 = sent; otherwise not sent. Shows its own messages through the run and leaves the run's
// disparaSomErro set exactly when it did not send (also, silently, for a missing file).
int EnviaArquivoPorta(const QString &arquivo, const QString &porta, ExecucaoEtiqueta &execucao);
// 0 = job scheduled; otherwise the error code of the failed step (never 0). An empty printer
// name means the default printer.
int EnviaArquivoSpool(const QString &arquivo, const QString &impressora, ExecucaoEtiqueta &execucao);
// Raises std::runtime_error with the operator's text on any failure; a blank text does nothing.
// "PRN" here is the first parallel port, as opening that name as a file gives.
void EnviaTextoPorta(const QString &texto, const QString &porta);
