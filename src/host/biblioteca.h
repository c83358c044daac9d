#pragma once
// The library's life as the host drives it: load (the singletons, at the first call), DBSync,
// the login's opening, and exit.
#include <QDateTime>
#include <QString>

#include <functional>

class QDialog;

namespace Biblioteca {

// Creates the singletons in their order; does nothing when they exist.
void carrega();
// Adopts the host's connection (named by its Qt SQL connection name) and its parameters.
void sincroniza(const QString &nomeConexao);
void abreLogin(bool modal);
// Destroys the singletons, clearing each reference before destroying its instance.
void encerra();

// True when the server and local clocks are within 0.125 day (three hours) of each other.
bool relogiosConcordam(const QDateTime &servidor, const QDateTime &local);

// The local clock (replaceable in tests) and the login form's factory (set where it is built).
extern std::function<QDateTime()> relogioLocal;
extern std::function<QDialog *()> criaLogin;
// The search dialogs, built in a folder above this one, handed in where the library is assembled:
// the load creates them first of all the singletons, the exit destroys them first.
extern std::function<void()> criaPesquisas;
extern std::function<void()> destroiPesquisas;

} // namespace Biblioteca
