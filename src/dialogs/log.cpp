/*
 * Defines the category with info messages and above enabled by default, debug ones off.
 */
#include "dialogs/log.h"

Q_LOGGING_CATEGORY(lcDialogos, "saida.dialogos", QtInfoMsg)
