#pragma once
// The printing spooler (CUPS): a label file as a raw job of a named queue or of the default one,
// byte for byte. The job number is the job; a job that was created but could not be completed is
// cancelled, not left waiting in the queue.
#include <QString>

enum class EtapaSpool {
    Agendado,      // the job is in the queue
    Abertura,      // the queue (or the default queue) was not found, or the spooler did not answer
    Adicao,        // the spooler refused a new job
    Transferencia, // the file could not be read or its bytes did not reach the spooler
    Escalonamento, // the spooler did not take the finished job
};

struct ResultadoSpool {
    EtapaSpool etapa = EtapaSpool::Agendado;
    // The spooler's (IPP) status or the system's error number of the failed step; never 0 then.
    int codigo = 0;
    int trabalho = 0;
};

class ImpressoraCups {
public:
    // An empty queue name means the default queue.
    static ResultadoSpool envia(const QString &arquivo, const QString &fila);
};
