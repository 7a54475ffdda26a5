#include "Engine/Platform/QuitSignals.h"

#include <atomic>

namespace Ember {
namespace {

enum class Arrival { None, Unanswered, Answered };

// Written by the handler, on whichever thread the signal lands, and by the loop when it reads it.
std::atomic<Arrival> State = Arrival::None;
static_assert(std::atomic<Arrival>::is_always_lock_free);

// Raised again at its default, the signal ends the process as soon as the handler returns and its mask lets it in.
void EndBy(int signal) {
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
}

void NoteArrival(int signal) {
    Arrival found = Arrival::None;
    if (!State.compare_exchange_strong(found, Arrival::Unanswered) && found == Arrival::Unanswered)
        EndBy(signal);
}

// Another thread's system call goes on: the signal is only read between frames.
TakenSignals TakeQuitting() {
    State = Arrival::None;
    return TakenSignals({SIGINT, SIGTERM}, NoteArrival);
}

} // namespace

QuitSignals::QuitSignals() : _taken(TakeQuitting()) {}

bool QuitSignals::Answer() {
    Arrival found = Arrival::Unanswered;
    return State.compare_exchange_strong(found, Arrival::Answered) || found == Arrival::Answered;
}

} // namespace Ember
