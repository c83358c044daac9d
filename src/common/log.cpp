/*
 * Defines the shared log category, with debug messages off by default.
 */
#include "common/log.h"

Q_LOGGING_CATEGORY(lcComum, "saida.comum", QtInfoMsg)
