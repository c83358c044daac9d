#pragma once
// Serial ports, sockets and packets: the log category "saida.dispositivos".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDispositivos)
