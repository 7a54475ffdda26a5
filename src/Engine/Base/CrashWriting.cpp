#include "Engine/Base/CrashWriting.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/LogFile.h"
#include "Engine/Base/SignalSafeClock.h"

#include <fmt/format.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

namespace Ember {
namespace {

// The signals that write the lines still in memory, and then end the game as they would have: every signal whose
// default action ends the process, but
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

/// How long a signal waits for the lines that another thread is writing before it takes its course: longer than the
/// writing takes on a disk that answers.
constexpr std::chrono::seconds LongestWait{3};

/// Once it has written the lines in memory, the writing waits until no other signal has come for this long, so that
/// the lines that the threads of a crash added just before their own faults are written before the last line...
constexpr std::chrono::milliseconds Quiet{10};
/// ...but no longer than this.
constexpr std::chrono::milliseconds LongestQuiet{200};

/// How long the writing itself may take. The file gives up on a disk that stops answering, but a regular file on a
/// network folder can hold the handler's own write up for good, and only the end of the process frees it: past this,
/// the watchdog ends the process by the signal that it was writing for.
constexpr std::chrono::seconds LongestWriting{2};

struct Caught {
    struct sigaction Previous{};
    bool IsTaken = false;
    std::array<char, 128> LastLine{}; // after the stamp, with its end
    std::size_t LastLineSize = 0;
};

/// What the handler reads: all of it is set before it is installed.
struct State {
    std::atomic<LogFile*> File = nullptr;
    std::atomic<pid_t> Writer = 0; // the thread that writes the lines, once one does
    std::atomic<bool> IsWritten = false;
    std::atomic<SignalSafeClock::Instant> LastCome = 0; // when the last signal came
    std::atomic<long> ZoneOffset = 0;                   // s east of UTC
    std::array<Caught, Ending.size()> Signals{};
    std::atomic<int> WrittenFor = 0; // the signal whose lines are being written
    // Posted by the handler as the writing begins and ends, for the watchdog; without one, as in a forked process,
    // the writing may take as long as the disk holds it.
    sem_t Begun{};
    sem_t Through{};
    std::atomic<bool> IsEnding = false; // the watchdog is to stop
};

State& GetState() {
    static State state;
    return state;
}

/// Whether the instruction that failed raised the signal, which then comes again as soon as the handler returns. A
/// sender's code (zero or below) and the kernel's own (SI_KERNEL, which a terminal's Ctrl-\ and hang-up carry) say
/// nothing of the kind; raised again, such a signal ends the process all the same, even were it a fault that recurs.
bool RecursOnReturn(int signal, const siginfo_t& info) {
    const bool isFault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    return isFault && info.si_code > 0 && info.si_code != SI_KERNEL;
}

char* PutDigits(char* out, unsigned value, int count) {
    for (int place = count - 1; place >= 0; --place, value /= 10)
        out[place] = static_cast<char>('0' + value % 10);
    return out + count;
}

/// The log's stamp of this moment, as `LogFile::StampPattern` writes it, with nothing but the clock and arithmetic.
char* PutStamp(char* out, long zoneOffset) {
    using namespace std::chrono;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const sys_seconds local{seconds{now.tv_sec + zoneOffset}};
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    const auto put = [&out](unsigned value, int count, char after) {
        out = PutDigits(out, value, count);
        *out++ = after;
    };
    put(static_cast<unsigned>(static_cast<int>(date.year())), 4, '-');
    put(static_cast<unsigned>(date.month()), 2, '-');
    put(static_cast<unsigned>(date.day()), 2, ' ');
    put(static_cast<unsigned>(time.hours().count()), 2, ':');
    put(static_cast<unsigned>(time.minutes().count()), 2, ':');
    put(static_cast<unsigned>(time.seconds().count()), 2, '.');
    put(static_cast<unsigned>(now.tv_nsec / 1'000'000), 3, ' ');
    return out;
}

/// Waits for the other thread's writing, and then for the end that its signal brings, so that the game ends by the
/// first signal.
void WaitForTheWriting(const State& state) {
    using namespace SignalSafeClock;
    const Instant until = Now() + Nanoseconds(LongestWait);
    if (Patiently(until, [&state] { return state.IsWritten.load(std::memory_order_acquire); }))
        Patiently(until, [] { return false; });
}

/// Waits until no other signal has come for `Quiet`, or for `LongestQuiet` at most.
void AwaitTheOthers(const State& state, SignalSafeClock::Instant start) {
    using namespace SignalSafeClock;
    Patiently(start + Nanoseconds(LongestQuiet),
              [&state] { return Now() - state.LastCome.load(std::memory_order_relaxed) >= Nanoseconds(Quiet); });
}

/// The watchdog's thread, which holds back every signal, so that the system hands it none, and which never writes the
/// log. Once the writing has begun, it waits `LongestWriting` for it to end; if it does not, it ends the process by
/// the signal being written for, whatever thread a write holds up.
void Watch(State& state) {
    while (sem_wait(&state.Begun) != 0) {
    }
    if (state.IsEnding.load(std::memory_order_acquire))
        return;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += LongestWriting.count();
    int waited = 0;
    do
        waited = sem_clockwait(&state.Through, CLOCK_MONOTONIC, &deadline);
    while (waited != 0 && errno == EINTR);
    if (waited == 0 || errno != ETIMEDOUT)
        return;
    const int signal = state.WrittenFor.load(std::memory_order_acquire);
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}

void WriteOnCrash(int signal, siginfo_t* info, void*) {
    const int interruptedError = errno;
    State& state = GetState();
    const Caught& caught = state.Signals[static_cast<std::size_t>(std::ranges::find(Ending, signal) - Ending.begin())];
    const pid_t self = gettid();
    const SignalSafeClock::Instant start = SignalSafeClock::Now();
    state.LastCome.store(start, std::memory_order_relaxed);
    pid_t writer = 0;
    if (state.Writer.compare_exchange_strong(writer, self, std::memory_order_acq_rel)) {
        if (LogFile* file = state.File.load(std::memory_order_acquire)) {
            state.WrittenFor.store(signal, std::memory_order_release);
            sem_post(&state.Begun);
            // The threads that fault with this one added their lines before their faults came: those that came
            // meanwhile are written with the last line.
            file->WriteFromSignal({});
            AwaitTheOthers(state, start);
            std::array<char, 32 + std::tuple_size_v<decltype(caught.LastLine)>> line{};
            char* const stamped = PutStamp(line.data(), state.ZoneOffset.load(std::memory_order_relaxed));
            std::memcpy(stamped, caught.LastLine.data(), caught.LastLineSize);
            file->WriteFromSignal({line.data(), static_cast<std::size_t>(stamped - line.data()) + caught.LastLineSize});
            sem_post(&state.Through);
        }
        state.IsWritten.store(true, std::memory_order_release);
    } else if (writer != self) {
        // Its end would cut the other thread's writing short. The writing thread itself comes here again only once
        // it is through: while it writes, the handler's mask holds these signals back on it, and a fault there ends
        // the process at once, as the system ends it for any fault that it cannot deliver.
        WaitForTheWriting(state);
    }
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

CrashWriting::CrashWriting(LogFile& file) {
    State& state = GetState();
    state.File = &file;
    state.Writer = 0;
    state.IsWritten = false;
    state.LastCome = 0;
    state.WrittenFor = 0;
    FollowLocalTime();

    // The watchdog, before any handler that posts to it, made with every signal held back, which it inherits.
    sem_init(&state.Begun, 0, 0);
    sem_init(&state.Through, 0, 0);
    state.IsEnding = false;
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    _watchdog = std::thread(Watch, std::ref(state));
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    // Named by the time the log is open, for whoever looks at the threads.
    pthread_setname_np(_watchdog.native_handle(), "crash-watchdog");

    struct sigaction action{};
    action.sa_sigaction = WriteOnCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // While one handler writes, the others are held back on its thread and go to a thread that is free to wait.
    sigemptyset(&action.sa_mask);
    for (const int signal : Ending)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t index = 0; index < Ending.size(); ++index) {
        const int signal = Ending[index];
        Caught& caught = state.Signals[index];
        caught.LastLineSize =
            fmt::format_to_n(caught.LastLine.data(), caught.LastLine.size(), "{}: The game ends on signal SIG{} ({})\n",
                             LogKind::Error, sigabbrev_np(signal), sigdescr_np(signal))
                .size;
        // A signal that the program was started to ignore, as under nohup, stays ignored.
        caught.Previous = Current(signal);
        caught.IsTaken = index < FaultCount ? !Is(caught.Previous, SIG_IGN) : Is(caught.Previous, SIG_DFL);
        if (caught.IsTaken)
            sigaction(signal, &action, nullptr);
    }
}

CrashWriting::~CrashWriting() {
    State& state = GetState();
    // A handler that another part of the program has put in since stays.
    for (std::size_t index = 0; index < Ending.size(); ++index) {
        if (state.Signals[index].IsTaken && Is(Current(Ending[index]), WriteOnCrash))
            sigaction(Ending[index], &state.Signals[index].Previous, nullptr);
    }
    state.File = nullptr;
    state.IsEnding.store(true, std::memory_order_release);
    sem_post(&state.Begun);
    _watchdog.join();
    sem_destroy(&state.Begun);
    sem_destroy(&state.Through);
}

HarmlessWriteSignals::HarmlessWriteSignals() : _taken({SIGXFSZ, SIGPIPE}, Survive) {}

void CrashWriting::FollowLocalTime() {
    const std::time_t now = std::time(nullptr);
    if (now < _nextLook)
        return;
    _nextLook = now + 60;
    std::tm local{};
    if (localtime_r(&now, &local))
        GetState().ZoneOffset.store(local.tm_gmtoff, std::memory_order_relaxed);
}

} // namespace Ember
