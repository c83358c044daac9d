#pragma once
// The library's entry points, life cycle and shared routines: the log category "saida.host".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHost)
