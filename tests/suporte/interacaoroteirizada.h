#pragma once
// The operator, scripted: every message and sound is recorded, answers come from a queue, and each
// modal dialog is handed to the next scripted step, which plays the operator's part on it (while
// it is visible on the offscreen platform) and returns its result. Installed for its lifetime.
#include "platform/ui/interacao.h"

#include <QList>
#include <QStringList>

#include <functional>

class InteracaoRoteirizada : public Interacao {
public:
    using PassoModal = std::function<int(QDialog &)>;

    InteracaoRoteirizada();
    ~InteracaoRoteirizada() override;

    int mostraMensagem(const Mensagem &mensagem) override;
    int exibeModal(QDialog &dialogo) override;
    void tocaSom(const QString &arquivo) override;
    void beep() override;

    // Answers to the next messages, in order; without one: OK, or Yes for a question.
    QList<int> respostas;
    QList<PassoModal> passosModais;

    QList<Mensagem> mensagens;
    QStringList sons;           // file names, "beep" for the system beep
    QStringList modaisExibidos; // objectName (or class) of each modal shown
};
