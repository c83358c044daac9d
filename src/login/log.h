#pragma once
// The operator's login: the log category "saida.login".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLogin)
