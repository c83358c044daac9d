/*
 * Defines the scale log category; debug messages are off by default.
 */
#include "peripherals/log.h"

Q_LOGGING_CATEGORY(lcBalanca, "saida.balanca", QtInfoMsg)
