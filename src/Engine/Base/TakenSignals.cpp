/*
 * Installs one handler for the listed signals that are at their default, and on destruction gives
 * the default back to those it took.
 */
#include "Engine/Base/TakenSignals.h"

namespace Ember {
namespace {

bool Runs(int signal, TakenSignals::Handler handler) {
    struct sigaction current{};
    // With SA_SIGINFO set, the action is held in sa_sigaction, so sa_handler must not be compared.
    return sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
           current.sa_handler == handler;
}

} // namespace

TakenSignals::TakenSignals(std::initializer_list<int> signals, Handler handler) : _handler(handler) {
    struct sigaction taking{};
    taking.sa_handler = handler;
    taking.sa_flags = SA_RESTART;
    sigemptyset(&taking.sa_mask);
    for (const int signal : signals) {
        if (Runs(signal, SIG_DFL) && sigaction(signal, &taking, nullptr) == 0)
            _taken.push_back(signal);
    }
}

TakenSignals::~TakenSignals() {
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (const int signal : _taken) {
        // A handler that someone else has installed since then stays.
        if (Runs(signal, _handler))
            sigaction(signal, &byDefault, nullptr);
    }
}

} // namespace Ember
