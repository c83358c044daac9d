#pragma once
// The silent abort: ends the current operator action without any message. Handlers let it pass
// and the handler wrapper swallows it.
#include <exception>

class EAbort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort()
{
    throw EAbort();
}
