/*
 * Defines the host's log category, with debug messages off by default.
 */
#include "host/log.h"

Q_LOGGING_CATEGORY(lcHost, "saida.host", QtInfoMsg)
