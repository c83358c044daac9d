#pragma once
// The accounting inconsistency report: the log category "saida.relatorios".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRelatorios)
