/*
 * Routes application events and the main dispatcher's aboutToBlock signal to two optional
 * callbacks. The static pointer marks the one installed watcher, and installing, removing and
 * destroying all go through it, so both hooks come and go together.
 */
#include "dialogs/vigiaatividade.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

VigiaAtividade *VigiaAtividade::ativo = nullptr;

VigiaAtividade::VigiaAtividade(QObject *parent) : QObject(parent) { }

VigiaAtividade::~VigiaAtividade()
{
    remove();
}

void VigiaAtividade::instala()
{
    if (instalado())
        return;
    if (ativo)
        ativo->remove();
    ativo = this;
    QCoreApplication::instance()->installEventFilter(this);
    // The main thread's dispatcher: the one whose waits mean the operator does nothing.
    if (auto *despachante = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()))
        ocioso = connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (aoOcioso)
                aoOcioso();
        });
}

void VigiaAtividade::remove()
{
    if (!instalado())
        return;
    ativo = nullptr;
    // During shutdown the application object may already be gone, and then there is no filter left
    // to take off.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    disconnect(ocioso);
}

bool VigiaAtividade::eventFilter(QObject *alvo, QEvent *evento)
{
    if (aoEvento)
        aoEvento(*evento);
    return QObject::eventFilter(alvo, evento);
}
