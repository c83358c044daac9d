#pragma once
// Operator dialogue and event handlers: the log category "saida.ui".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi)
