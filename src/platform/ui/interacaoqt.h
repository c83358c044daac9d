#pragma once
#include "platform/ui/interacao.h"

// Real dialogs and sounds.
class InteracaoQt : public Interacao {
public:
    int mostraMensagem(const Mensagem &mensagem) override;
    int exibeModal(QDialog &dialogo) override;
    void tocaSom(const QString &arquivo) override;
    void beep() override;
};
