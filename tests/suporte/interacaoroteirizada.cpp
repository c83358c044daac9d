/*
 * Plays the operator's part in tests: while the object lives it is the installed Interacao,
 * recording what the program shows or sounds and replying from the queues the test filled
 * beforehand. The destructor installs null in its place.
 */
#include "suporte/interacaoroteirizada.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>

InteracaoRoteirizada::InteracaoRoteirizada()
{
    Interacao::instala(this);
}

InteracaoRoteirizada::~InteracaoRoteirizada()
{
    Interacao::instala(nullptr);
}

int InteracaoRoteirizada::mostraMensagem(const Mensagem &mensagem)
{
    mensagens.append(mensagem);
    if (!respostas.isEmpty())
        return respostas.takeFirst();
    return mensagem.botoes.testFlag(mbYes) ? mrYes : mrOk;
}

int InteracaoRoteirizada::exibeModal(QDialog &dialogo)
{
    modaisExibidos << (dialogo.objectName().isEmpty() ? QString::fromLatin1(dialogo.metaObject()->className())
                                                      : dialogo.objectName());
    if (passosModais.isEmpty())
        return mrCancel; // nobody scripted: the operator closes it
    dialogo.show();
    // The operator works in the dialog: it is the active window, so focus changes send their events.
    dialogo.activateWindow();
    QApplication::setActiveWindow(&dialogo);
    QCoreApplication::processEvents();
    // The step leaves the queue before it runs, so a modal opened from inside it through
    // exibeModal takes the following step, or gets mrCancel when none is left.
    const int resultado = passosModais.takeFirst()(dialogo);
    dialogo.hide();
    return resultado;
}

void InteracaoRoteirizada::tocaSom(const QString &arquivo)
{
    if (QFileInfo::exists(arquivo))
        sons << arquivo;
    else
        beep();
}

void InteracaoRoteirizada::beep()
{
    sons << QStringLiteral("beep");
}
