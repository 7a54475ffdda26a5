#include "Engine/Platform/TiedChildren.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <utility>

namespace Ember {
namespace {

// The tie belongs to the thread, and a child is a copy of the thread that forked it, so the child reads it too.
thread_local pid_t tiedTo = 0;

// Runs in the child of every fork. Its own children are not tied.
void TieChild() {
    const pid_t parent = std::exchange(tiedTo, 0);
    if (parent == 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the tie was made, and then nothing would be sent.
    if (getppid() != parent)
        raise(SIGKILL);
}

} // namespace

TiedChildren::TiedChildren() : _outer(tiedTo) {
    static std::once_flag registered;
    std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, TieChild); });
    tiedTo = getpid();
}

TiedChildren::~TiedChildren() {
    tiedTo = _outer;
}

} // namespace Ember
