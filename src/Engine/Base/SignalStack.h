#pragma once

#include <cstddef>

namespace Ember {

/// A stack of its own for the signal handlers of the thread that makes it, so that a handler still runs once the
/// thread's stack is used up. A thread that already has one, as a sanitiser gives each thread, keeps it. Ends on the
/// thread that made it; ended on another, it keeps its memory rather than free a stack that may still be in use.
class SignalStack {
public:
    SignalStack();
    ~SignalStack();
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;

private:
    char* _mapping = nullptr; // a guard page, then the stack
    std::size_t _mappingSize = 0;
};

} // namespace Ember
