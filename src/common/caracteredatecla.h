#pragma once
// The character a key press types, as the forms and the numeric edit see it (13 Enter, 27 Esc,
// 8 Backspace, Ctrl+letter the control characters); QChar() for keys that type none (arrows,
// Delete, function keys), which the controls handle themselves.
#include <QChar>

class QKeyEvent;

QChar caractereDaTecla(const QKeyEvent &evento);
