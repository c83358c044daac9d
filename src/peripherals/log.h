#pragma once
// Scales, readers and their parameters: the log category "saida.balanca".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBalanca)
