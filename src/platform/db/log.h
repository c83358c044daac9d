#pragma once
// The logging category of the database layer ("saida.db"), defined in database.cpp.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDb)
