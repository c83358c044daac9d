/*
 * Writes each code, framed by quadro(), to the master of a pseudo-terminal that abre() must open
 * first and the destructor closes.
 */
#include "terminalleitor.h"

#include <unistd.h>

#include <utility>

TerminalLeitor::TerminalLeitor(QByteArray inicio, QByteArray fim, QObject *parent)
    : QObject(parent), m_inicio(std::move(inicio)), m_fim(std::move(fim))
{ }

TerminalLeitor::~TerminalLeitor()
{
    fechaPseudoTerminal(m_pty);
}

bool TerminalLeitor::abre()
{
    return abrePseudoTerminal(m_pty, m_erro);
}

bool TerminalLeitor::envia(const QByteArray &codigo)
{
    if (m_pty.mestre < 0)
        return false;
    const QByteArray bytes = quadro(codigo);
    const ssize_t escrito = ::write(m_pty.mestre, bytes.constData(), static_cast<size_t>(bytes.size()));
    // A full queue gives -1 or a short count, and then enviado is not emitted.
    if (escrito != bytes.size())
        return false;
    emit enviado(codigo);
    return true;
}
