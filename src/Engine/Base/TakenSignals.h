#pragma once

#include <csignal>
#include <initializer_list>
#include <vector>

namespace Ember {

/// While it lives, each of the signals that it finds at its default runs `handler`, and a system call that one of them
/// breaks into goes on. A signal that is not at its default, as one that a parent ignores, is left as it is. At its
/// end, each that still runs `handler` has its default again.
class TakenSignals {
public:
    using Handler = void (*)(int);

    TakenSignals(std::initializer_list<int> signals, Handler handler);
    ~TakenSignals();
    TakenSignals(const TakenSignals&) = delete;
    TakenSignals& operator=(const TakenSignals&) = delete;

private:
    Handler _handler;
    std::vector<int> _taken;
};

} // namespace Ember
