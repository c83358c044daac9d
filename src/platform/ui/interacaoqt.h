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

// The caption a message box's button shows: the installation's component text, else the built-in one.
QString textoBotao(BotaoMensagem botao);
