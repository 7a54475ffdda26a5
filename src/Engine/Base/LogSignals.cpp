#include "Engine/Base/LogSignals.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/LogLine.h"
#include "Engine/Base/LogStamp.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <mutex>

namespace Ember {
namespace {

// The signals that hand over a last line, and then end the game as they would have: every signal whose default
// action ends the process, but
//  - SIGINT and SIGTERM, which the frame loop turns into a pause and a quit while it runs, and which end the game at
//    once before;
//  - SIGPIPE and SIGXFSZ, which the game outlives (`HarmlessWriteSignals`);
//  - SIGKILL, which no handler sees, and the real-time signals, which mean nothing until a library claims one.
// First the faults of an instruction and the abort, SIGSEGV to SIGTRAP: a handler that was there before, as a
// sanitiser's report, runs after this one. Then those that another process, the terminal or the system sends to end
// the game, taken only at their default, so that a profiler keeps its SIGPROF and a sandbox its SIGSYS.
constexpr std::array Ending{SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,    SIGABRT, SIGTRAP, SIGQUIT, SIGHUP, SIGUSR1,
                            SIGUSR2, SIGALRM, SIGPROF, SIGVTALRM, SIGXCPU, SIGSYS,  SIGIO,   SIGPWR, SIGSTKFLT};
constexpr std::size_t FaultCount = 6;

/// What the handler reads, in memory that lives as long as the process: a signal that comes while a session ends
/// finds it whole. The lines are made once, before the first handler is put in.
struct Caught {
    struct sigaction Previous{};
    std::array<char, 128> LastLine{}; // after the stamp, with its end
    std::size_t LastLineSize = 0;
};
std::array<Caught, Ending.size()> Signals;

/// Whether the instruction that failed raised the signal, which then comes again as soon as the handler returns. A
/// sender's code (zero or below) and the kernel's own (SI_KERNEL, which a terminal's Ctrl-\ and hang-up carry) say
/// nothing of the kind; raised again, such a signal ends the process all the same, even were it a fault that recurs.
bool RecursOnReturn(int signal, const siginfo_t& info) {
    const bool isFault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    return isFault && info.si_code > 0 && info.si_code != SI_KERNEL;
}

void HandOver(int signal, siginfo_t* info, void*) {
    const int interruptedError = errno;
    const Caught& caught = Signals[static_cast<std::size_t>(std::ranges::find(Ending, signal) - Ending.begin())];
    std::array<char, LogStamp::Size + std::tuple_size_v<decltype(caught.LastLine)>> line{};
    char* const stamped = LogStamp::Put(line.data());
    std::memcpy(stamped, caught.LastLine.data(), caught.LastLineSize);
    LogRoute::Write({line.data(), static_cast<std::size_t>(stamped - line.data()) + caught.LastLineSize});
    // The handler from before takes over, as if this one had never been: a fault comes again by itself, and any
    // other signal is raised again, to be taken as soon as this returns.
    sigaction(signal, &caught.Previous, nullptr);
    if (!RecursOnReturn(signal, *info))
        raise(signal);
    errno = interruptedError;
}

struct sigaction Current(int signal) {
    struct sigaction current{};
    sigaction(signal, nullptr, &current);
    return current;
}

bool Is(const struct sigaction& action, void (*handler)(int)) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == handler;
}

bool Is(const struct sigaction& action, void (*handler)(int, siginfo_t*, void*)) {
    return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == handler;
}

/// Caught rather than ignored, so that a program that the game starts has the signal at its default again.
void Survive(int) {}

} // namespace

void HandOverFatalSignals() {
    static std::once_flag written;
    std::call_once(written, [] {
        for (std::size_t index = 0; index < Ending.size(); ++index) {
            Caught& caught = Signals[index];
            caught.LastLineSize = fmt::format_to_n(caught.LastLine.data(), caught.LastLine.size(),
                                                   "{}: The game ends on signal SIG{} ({})\n", LogKind::Error,
                                                   sigabbrev_np(Ending[index]), sigdescr_np(Ending[index]))
                                      .size;
        }
    });
    LogStamp::FollowLocalTime();

    struct sigaction action{};
    action.sa_sigaction = HandOver;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // One line a thread: a second signal on the thread that hands over waits until it has ended the process.
    sigemptyset(&action.sa_mask);
    for (const int signal : Ending)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t index = 0; index < Ending.size(); ++index) {
        const int signal = Ending[index];
        Caught& caught = Signals[index];
        const struct sigaction current = Current(signal);
        // Taken by an earlier session already, with the handler from before kept.
        if (Is(current, HandOver))
            continue;
        // A signal that the program was started to ignore, as under nohup, stays ignored.
        caught.Previous = current;
        if (index < FaultCount ? !Is(current, SIG_IGN) : Is(current, SIG_DFL))
            sigaction(signal, &action, nullptr);
    }
}

HarmlessWriteSignals::HarmlessWriteSignals() : _taken({SIGXFSZ, SIGPIPE}, Survive) {}

} // namespace Ember
