/*
 * Reduces a key press to one character by testing the named keys first, then Ctrl+letter, then the
 * text Qt supplies.
 */
#include "common/caracteredatecla.h"

#include <QKeyEvent>

QChar caractereDaTecla(const QKeyEvent &evento)
{
    const int tecla = evento.key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        return QChar(13);
    if (tecla == Qt::Key_Escape)
        return QChar(27);
    if (tecla == Qt::Key_Backspace)
        return QChar(8);
    // Shift is left out of the mask, so Ctrl+Shift+C still gives 3 (C is two after A, plus 1) and
    // Shift alone reaches the text below.
    const Qt::KeyboardModifiers mods = evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+letter types the control characters (Ctrl+C is 3, Ctrl+V 22, Ctrl+X 24).
    if (mods == Qt::ControlModifier && tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        return QChar(tecla - Qt::Key_A + 1);
    if (mods)
        return QChar();
    const QString texto = evento.text();
    if (texto.isEmpty() || texto.at(0) < QLatin1Char(' ') || texto.at(0) == QChar(127))
        return QChar();
    return texto.at(0);
}
