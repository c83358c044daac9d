#pragma once
// The operator sounds: files named in the settings (sons/ok, sons/erro), with the plant's
// traditional paths as defaults. Played through the interaction seam, which beeps when the file
// does not exist.
#include <QString>

QString ArquivoSomOk();
QString ArquivoSomErro();
