#pragma once
// Search dialogs, form bases and the numeric edit: the log category "saida.comum".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcComum)
