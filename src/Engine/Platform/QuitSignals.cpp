#include "Engine/Platform/QuitSignals.h"

#include <atomic>

namespace Ember {
namespace {

constexpr std::array<int, 2> Quitting{SIGINT, SIGTERM};

// Read by the loop and written by the handler, on whichever thread the signal lands.
std::atomic<bool> HasArrived = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteArrival(int) {
    HasArrived.store(true, std::memory_order_relaxed);
}

bool IsAtDefault(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

} // namespace

QuitSignals::QuitSignals() {
    HasArrived = false;
    struct sigaction noting{};
    noting.sa_handler = NoteArrival;
    sigemptyset(&noting.sa_mask);
    // Another thread's system call goes on: the signal is only read between frames.
    noting.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < Quitting.size(); ++index) {
        Taken& taken = _taken[index];
        sigaction(Quitting[index], nullptr, &taken.Previous);
        taken.IsTaken = IsAtDefault(taken.Previous) && sigaction(Quitting[index], &noting, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t index = 0; index < Quitting.size(); ++index) {
        if (_taken[index].IsTaken)
            sigaction(Quitting[index], &_taken[index].Previous, nullptr);
    }
}

bool QuitSignals::HaveArrived() const {
    return HasArrived.load(std::memory_order_relaxed);
}

} // namespace Ember
