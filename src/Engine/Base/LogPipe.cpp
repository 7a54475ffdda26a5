/*
 * Builds the pipe and the shared count of dropped lines, spawns the keeper on them, and later
 * waits for it to end. The constructor makes both before `Start`, which hands copies of their
 * descriptors to the child. `Close` ends the writing and reaps the keeper; `Release` frees what is
 * held without waiting. It may follow `Close` or a construction that failed halfway, as -1 and
 * nullptr mark what is not held.
 */
#include "Engine/Base/LogPipe.h"

#include "Engine/Base/ScopeExit.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>

namespace Ember {
namespace {

namespace Protocol = LogKeeperProtocol;

/// Asked for, so that a burst of lines waits in the kernel rather than being dropped; an ordinary user who holds many
/// pipes gets less.
constexpr int WishedPipeSize = 1 << 20;

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

int Checked(int result, const char* what) {
    if (result < 0)
        Fail(errno, what);
    return result;
}

int PidfdOf(pid_t process) {
    return static_cast<int>(syscall(SYS_pidfd_open, process, 0));
}

/// A copy above every number that the keeper's descriptors take, so that none stands on another's place before it
/// moves there.
int CopyAboveTheKeepersNumbers(int descriptor) {
    // The copies get numbers from 10 up, clear of the targets 3 to 5. Were the game's pidfd itself
    // number 3, moving the lines' end to 3 would overwrite it before it reached 4.
    return Checked(fcntl(descriptor, F_DUPFD_CLOEXEC, 10), "a copy for the log's keeper");
}

std::string Ending(const siginfo_t& end) {
    // `si_status` is an exit status only after CLD_EXITED, and otherwise a signal's number: status
    // 2 gives "with status 2", a SIGKILL "on signal KILL".
    if (end.si_code == CLD_EXITED)
        return end.si_status == Protocol::FileUnwritable ? "as it could not write the file"
                                                         : fmt::format("with status {}", end.si_status);
    return fmt::format("on signal {}", sigabbrev_np(end.si_status) ? sigabbrev_np(end.si_status) : "?");
}

} // namespace

LogPipe::LogPipe(const std::filesystem::path& keeper, const std::filesystem::path& file, std::size_t largest)
    : _file(file) {
    try {
        int ends[2];
        Checked(pipe2(ends, O_CLOEXEC), "the log's pipe");
        _read = ends[0];
        _write = ends[1];
        // Set on this end alone; the flag given to `pipe2` would make the keeper's reads
        // nonblocking too.
        Checked(fcntl(_write, F_SETFL, O_NONBLOCK), "the log's pipe");
        // A refusal is no failure: the pipe keeps the size it has, and the next line reads what
        // was granted.
        fcntl(_write, F_SETPIPE_SZ, WishedPipeSize);
        _size = static_cast<std::size_t>(Checked(fcntl(_write, F_GETPIPE_SZ), "the log's pipe"));

        _droppedFile = Checked(memfd_create("ember-log-dropped", MFD_CLOEXEC), "the log's count of dropped lines");
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        // A new memfd is empty, and touching a mapped page past its end raises SIGBUS.
        Checked(ftruncate(_droppedFile, static_cast<off_t>(page)), "the log's count of dropped lines");
        void* const mapping = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_SHARED, _droppedFile, 0);
        if (mapping == MAP_FAILED)
            Fail(errno, "the log's count of dropped lines");
        _dropped = new (mapping) Protocol::DroppedCount;

        Start(keeper, file, largest);
    } catch (...) {
        // No destructor runs for an object whose constructor throws.
        Release();
        throw;
    }
}

LogPipe::~LogPipe() {
    Release();
}

void LogPipe::Start(const std::filesystem::path& keeper, const std::filesystem::path& file, std::size_t largest) {
    const int game = Checked(PidfdOf(getpid()), "a pidfd of the game");
    const ScopeExit closeGame([game] { close(game); });
    const int copies[] = {CopyAboveTheKeepersNumbers(_read), CopyAboveTheKeepersNumbers(game),
                          CopyAboveTheKeepersNumbers(_droppedFile)};
    const ScopeExit closeCopies([&copies] {
        for (const int copy : copies)
            close(copy);
    });

    // Nothing of the game's reaches it: a session of its own, which no terminal's signal reaches, every signal at its
    // default and none held back, /dev/null for its standard streams, the root for its folder, and of the game's
    // descriptors only those that it is handed.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    const ScopeExit destroyAttributes([&attributes] { posix_spawnattr_destroy(&attributes); });
    // Without these flags the mask and the defaults set below are ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit destroyActions([&actions] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, copies[0], Protocol::LinesDescriptor);
    posix_spawn_file_actions_adddup2(&actions, copies[1], Protocol::GameDescriptor);
    posix_spawn_file_actions_adddup2(&actions, copies[2], Protocol::DroppedDescriptor);
    // File actions run in the order they are added: closing any earlier would take the copies, all
    // at 10 or above, before they are moved.
    posix_spawn_file_actions_addclosefrom_np(&actions, Protocol::FirstUnused);
    posix_spawn_file_actions_addchdir_np(&actions, "/");

    std::string name = Protocol::ProgramName;
    std::string version = Protocol::Version;
    std::string path = file.string();
    std::string limit = std::to_string(largest);
    char* const arguments[] = {name.data(), version.data(), path.data(), limit.data(), nullptr};
    pid_t started = 0;
    // The error is the return value here, not `errno`.
    if (const int error = posix_spawn(&started, keeper.c_str(), &actions, &attributes, arguments, environ))
        Fail(error, "the log's keeper " + keeper.string());
    // A child that has ended stays until it is reaped, so its number cannot name another process meanwhile.
    _keeper = PidfdOf(started);
    // Without a pidfd `Close` could not wait for the child, so it is killed and reaped at once.
    // `errno` is saved first, as both calls may change it.
    if (_keeper < 0) {
        const int error = errno;
        kill(started, SIGKILL);
        waitpid(started, nullptr, 0);
        Fail(error, "a pidfd of the log's keeper");
    }
}

void LogPipe::Close(std::chrono::milliseconds patience) {
    // A pipe ends for its reader only once every copy of the write end is closed, one that
    // `LogRoute::Take` made included.
    if (_write >= 0)
        close(std::exchange(_write, -1));
    if (_keeper < 0)
        return;
    using Clock = std::chrono::steady_clock;
    pollfd ended{.fd = _keeper, .events = POLLIN, .revents = 0};
    int ready = 0;
    for (const auto deadline = Clock::now() + patience;;) {
        // Worked out anew after each interruption, so signals do not stretch the wait. Rounded up,
        // 0.4 ms left polls for 1 ms rather than 0; kept from going negative, which would wait
        // forever.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        ready = poll(&ended, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR)
            break;
    }
    siginfo_t end{};
    // Zero means that the patience ran out, with the keeper still running and unreaped. After a
    // first reaping, `waitid` fails and a second call returns silently.
    if (ready <= 0 || waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(_keeper), &end, WEXITED) != 0)
        return;
    if (end.si_code != CLD_EXITED || end.si_status != Protocol::Done)
        fmt::print(stderr, "The log's keeper ended {}: {} may lack lines.\n", Ending(end), _file.string());
}

void LogPipe::Release() {
    for (int* descriptor : {&_read, &_write, &_droppedFile, &_keeper}) {
        if (*descriptor >= 0)
            close(std::exchange(*descriptor, -1));
    }
    // Only this mapping goes; the keeper's own keeps the count alive. References from `Dropped`
    // end here.
    if (_dropped)
        munmap(std::exchange(_dropped, nullptr), static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
}

} // namespace Ember
