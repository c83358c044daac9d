#pragma once

#include "formatoquadro.h"

#include <QString>
#include <QStringList>

#include <memory>

// The scale models the simulator plays, by the model name the terminal's scale data uses:
// GENERICA (the positional frame, read by position), TOLEDO, LIDER, LIBRATEK and DIGITRON.
QStringList modelosBalanca();
// The frame of a model (any case), or nothing for a name that is not one of them.
std::unique_ptr<FormatoQuadro> formatoDoModelo(const QString &modelo);
// The weight file's text as the terminal's file reader reads that model.
std::unique_ptr<FormatoQuadro> formatoArquivoDoModelo(const QString &modelo);
