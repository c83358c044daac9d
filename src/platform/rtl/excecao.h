#pragma once
// The text of the exception being handled, for the log line of a handler that swallows it.
#include <QString>

// Only inside a catch block; "erro desconhecido" for an exception that carries no text.
QString textoDaExcecao();
