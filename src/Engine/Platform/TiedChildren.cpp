#include "Engine/Platform/TiedChildren.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace Ember {

// The tie belongs to the thread, and a child is a copy of the thread that forked it, so the child reads it too.
struct TieOfThread {
    static thread_local const TiedChildren* Current;

    // Runs in the child of every fork. The child's own children are not tied.
    static void TieChild() {
        const TiedChildren* tie = std::exchange(Current, nullptr);
        if (!tie)
            return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended before the tie was made, and then nothing would be sent.
        if (getppid() != tie->_parent)
            raise(SIGKILL);
        for (const std::string& variable : tie->_environment) {
            const std::size_t equals = variable.find('=');
            if (equals != std::string::npos)
                setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1);
        }
    }
};

thread_local const TiedChildren* TieOfThread::Current = nullptr;

TiedChildren::TiedChildren(std::vector<std::string> environment)
    : _parent(getpid()), _environment(std::move(environment)), _outer(TieOfThread::Current) {
    static std::once_flag registered;
    std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, TieOfThread::TieChild); });
    TieOfThread::Current = this;
}

TiedChildren::~TiedChildren() {
    TieOfThread::Current = _outer;
}

} // namespace Ember
