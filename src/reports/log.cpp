/*
 * Defines the report log category, with debug messages off by default.
 */
#include "reports/log.h"

Q_LOGGING_CATEGORY(lcRelatorios, "saida.relatorios", QtInfoMsg)
