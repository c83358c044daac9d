#pragma once
// The terminal's dialogs: the log category "saida.dialogos".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDialogos)
