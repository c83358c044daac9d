/*
 * Defines the terminal's log category, with debug messages off by default.
 */
#include "terminal/log.h"

Q_LOGGING_CATEGORY(lcTerminal, "saida.terminal", QtInfoMsg)
