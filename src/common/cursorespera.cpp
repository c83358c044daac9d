/*
 * Pushes the wait cursor on Qt's override stack and pops it, so scopes can nest.
 */
#include "common/cursorespera.h"

#include <QApplication>

CursorEspera::CursorEspera()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}
