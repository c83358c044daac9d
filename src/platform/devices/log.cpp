/*
 * Defines the devices' log category; QtInfoMsg keeps debug messages off by default.
 */
#include "platform/devices/log.h"

Q_LOGGING_CATEGORY(lcDispositivos, "saida.dispositivos", QtInfoMsg)
