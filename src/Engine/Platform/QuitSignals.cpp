#include "Engine/Platform/QuitSignals.h"

#include <atomic>

namespace Ember {
namespace {

// Read by the loop and written by the handler, on whichever thread the signal lands.
std::atomic<bool> HasArrived = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteArrival(int) {
    HasArrived.store(true, std::memory_order_relaxed);
}

// Another thread's system call goes on: the signal is only read between frames.
TakenSignals TakeQuitting() {
    HasArrived = false;
    return TakenSignals({SIGINT, SIGTERM}, NoteArrival);
}

} // namespace

QuitSignals::QuitSignals() : _taken(TakeQuitting()) {}

bool QuitSignals::HaveArrived() const {
    return HasArrived.load(std::memory_order_relaxed);
}

} // namespace Ember
