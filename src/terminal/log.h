#pragma once
// The terminal window and its operations: the log category "saida.terminal".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTerminal)
