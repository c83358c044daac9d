#pragma once
// Login roles of the test program, created for the run and dropped at its end (roles belong to
// the whole cluster, so each program uses names of its own). Every one is an operator: a member
// of "NORTA_USER", with a lower-case password.
#include <QString>

namespace PapeisTeste {

// The role's name: upper case, unique to this run.
QString nome(const QString &papel);
QString senha();
// A connection to the test database as that role, opened over the local socket.
void abreConexao(const QString &nomeConexao, const QString &papel);

} // namespace PapeisTeste
