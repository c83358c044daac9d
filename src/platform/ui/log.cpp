/*
 * Defines the category with info as its default threshold, so debug messages are dropped unless
 * logging rules enable them.
 */
#include "platform/ui/log.h"

Q_LOGGING_CATEGORY(lcUi, "saida.ui", QtInfoMsg)
