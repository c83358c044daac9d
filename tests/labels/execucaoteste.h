#pragma once
// A label run for tests: the synchronised steps run in place, and every message to the operator
// is recorded with its font size and sound instead of being shown.
#include "labels/execucaoetiqueta.h"

#include <QList>
#include <QString>

struct MensagemMostrada {
    QString texto;
    int tamanhoFonte = 0;
    bool somErro = false;
};

class ExecucaoTeste : public ExecucaoEtiqueta {
public:
    QList<MensagemMostrada> mensagens;
    int passosSincronizados = 0;

    void MostraMensagemSincronizada(const QString &texto, int tamanhoFonte, bool somErro) override
    {
        mensagens.append({texto, tamanhoFonte, somErro});
    }
    void sincronizado(const std::function<void()> &passo) override
    {
        ++passosSincronizados;
        passo();
    }
};
