#pragma once
// How the login opens the terminal without knowing its window: the terminal registers its
// factory when the library starts, and the login asks it for a terminal over its session.
#include <functional>

class QDialog;
class QWidget;
class Sessao;

namespace FabricaTerminal {

// The terminal window over the session, owned by `dono`; null while no factory is registered.
extern std::function<QDialog *(Sessao &sessao, QWidget *dono)> cria;

} // namespace FabricaTerminal

// Makes the terminal window the library's terminal factory.
void RegistraTerminalImpressaoEtiquetas();
