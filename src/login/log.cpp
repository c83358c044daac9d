/*
 * Defines the login's log category, with debug messages off by default.
 */
#include "login/log.h"

Q_LOGGING_CATEGORY(lcLogin, "saida.login", QtInfoMsg)
