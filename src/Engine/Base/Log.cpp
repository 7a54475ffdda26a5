#include "Engine/Base/Log.h"

#include "Engine/Base/Cancellation.h"
#include "Engine/Base/LogLine.h"
#include "Engine/Base/LogPipe.h"
#include "Engine/Base/LogSignals.h"
#include "Engine/Base/LogStamp.h"
#include "Engine/Base/SignalStack.h"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace Ember {
namespace {

constexpr std::size_t LargestFile = std::size_t{8} << 20;

/// How long a session's end waits for the keeper to finish the file: long enough on a disk that answers, and short
/// enough that a quit on a disk that has stopped answering still comes at once.
constexpr std::chrono::milliseconds KeeperPatience{200};

struct Routing {
    std::mutex Mutex;
    // Under `Mutex`:
    std::vector<LogSession*> Sessions;
    std::vector<LogListener*> Listeners;
    // Of the newest session, for the lines that need no lock:
    std::atomic<bool> IsVerbose = true;
    std::atomic<bool> IsRouted = false;    // its lines go somewhere
    std::atomic<bool> EchoesErrors = true; // errors also go to stderr
    std::atomic<bool> HasListeners = false;
};

Routing& GetRouting() {
    static Routing routing;
    return routing;
}

// A line that a listener logs reaches no listener.
thread_local bool IsInListener = false;

std::string Origin(LogKind kind, const std::source_location& where) {
    return kind >= LogKind::Error ? fmt::format(" ({}:{})", where.file_name(), where.line()) : "";
}

/// The line as the file has it: stamped, with its end, and no longer than the pipe takes in one write.
fmt::memory_buffer Stamped(LogKind kind, std::string_view text, std::string_view origin) {
    LogStamp::FollowLocalTime();
    fmt::memory_buffer line;
    line.resize(LogStamp::Size);
    LogStamp::Put(line.data());
    fmt::format_to(fmt::appender(line), "{}: {}{}\n", kind, text, origin);
    LogLine::FitToOneWrite(line);
    return line;
}

std::filesystem::path KeeperBesideThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / LogKeeperProtocol::ProgramName;
}

} // namespace

struct LogSession::Sinks {
    explicit Sinks(const LogOptions& options);

    /// Where its lines go: the keeper's pipe, the terminal, or nowhere (-1).
    int Destination() const { return Pipe ? Pipe->WriteEnd() : IsOnTerminal ? STDERR_FILENO : -1; }

    LogOptions Options;
    std::optional<HarmlessWriteSignals> Harmless;
    std::optional<LogPipe> Pipe;
    bool IsOnTerminal = false;             // it has a file, and no keeper to write it
    std::optional<SignalStack> CrashStack; // on the thread that opened the session, for the handlers
};

LogSession::Sinks::Sinks(const LogOptions& options) : Options(options) {
    if (options.WritesOnCrash)
        Harmless.emplace();
    if (options.File.empty())
        return;
    try {
        // The keeper starts in the root folder; the path is made whole without a look at its disk.
        Pipe.emplace(options.Keeper.empty() ? KeeperBesideThisProgram() : options.Keeper,
                     std::filesystem::absolute(options.File), LargestFile);
    } catch (const std::exception& error) {
        IsOnTerminal = true;
        fmt::print(stderr, "Playing with the log on the terminal only: {}\n", error.what());
    }
}

void Log::Exception(const std::exception_ptr& error, std::source_location where) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return;
    } catch (const std::exception& failure) {
        Write(LogKind::Exception, failure.what(), where);
    } catch (...) {
        Write(LogKind::Exception, "Unknown failure", where);
    }
}

bool Log::IsEnabled(LogKind kind) {
    return kind >= LogKind::Error || GetRouting().IsVerbose.load(std::memory_order_relaxed);
}

void Log::Write(LogKind kind, std::string text, std::source_location where) {
    if (!IsEnabled(kind))
        return;
    Routing& routing = GetRouting();
    const std::string origin = Origin(kind, where);
    if (routing.IsRouted.load(std::memory_order_relaxed)) {
        const fmt::memory_buffer line = Stamped(kind, text, origin);
        LogRoute::Write({line.data(), line.size()});
    }
    if (kind >= LogKind::Error && routing.EchoesErrors.load(std::memory_order_relaxed))
        std::fputs(fmt::format("{}: {}{}\n", kind, text, origin).c_str(), stderr);

    if (IsInListener || !routing.HasListeners.load(std::memory_order_acquire))
        return;
    const LogEntry entry{kind, std::move(text), where};
    const std::scoped_lock lock(routing.Mutex);
    IsInListener = true;
    for (std::size_t index = 0; index < routing.Listeners.size(); ++index)
        Guard([&] { routing.Listeners[index]->_handler(entry); });
    IsInListener = false;
}

void Log::WriteFormatted(LogKind kind, std::string_view prefix, fmt::string_view pattern, fmt::format_args args,
                         std::source_location where) {
    Write(kind, std::string(prefix) + fmt::vformat(pattern, args), where);
}

LogListener::LogListener(std::function<void(const LogEntry&)> handler) : _handler(std::move(handler)) {
    Routing& routing = GetRouting();
    const std::scoped_lock lock(routing.Mutex);
    routing.Listeners.push_back(this);
    routing.HasListeners = true;
}

LogListener::~LogListener() {
    Routing& routing = GetRouting();
    const std::scoped_lock lock(routing.Mutex);
    std::erase(routing.Listeners, this);
    routing.HasListeners = !routing.Listeners.empty();
}

LogSession::LogSession(const LogOptions& options) : _sinks(std::make_unique<Sinks>(options)) {
    Routing& routing = GetRouting();
    {
        const std::scoped_lock lock(routing.Mutex);
        routing.Sessions.push_back(this);
        Reroute();
    }
    if (options.WritesOnCrash && _sinks->Destination() >= 0) {
        _sinks->CrashStack.emplace();
        HandOverFatalSignals();
    }
    if (_sinks->Pipe)
        WriteToFile(LogKind::Info,
                    fmt::format("The log's lines go to its keeper through a pipe of {} bytes", _sinks->Pipe->Size()));
}

LogSession::~LogSession() {
    Routing& routing = GetRouting();
    {
        const std::scoped_lock lock(routing.Mutex);
        std::erase(routing.Sessions, this);
        Reroute();
    }
    // Once no line can reach this session's pipe: a signal from now on hands its line to where the lines go now.
    _sinks->CrashStack.reset();
    if (_sinks->Pipe)
        _sinks->Pipe->Close(KeeperPatience);
}

void LogSession::WriteToFile(LogKind kind, std::string text, std::source_location where) const {
    if (!_sinks->Pipe)
        return;
    {
        const std::scoped_lock lock(GetRouting().Mutex);
        if (kind < LogKind::Error && !_sinks->Options.IsVerbose)
            return;
    }
    const fmt::memory_buffer line = Stamped(kind, text, Origin(kind, where));
    LogLine::Write(_sinks->Pipe->WriteEnd(), _sinks->Pipe->Dropped(), {line.data(), line.size()});
}

void LogSession::Reroute() {
    Routing& routing = GetRouting();
    const Sinks* newest = routing.Sessions.empty() ? nullptr : routing.Sessions.back()->_sinks.get();
    const int destination = newest ? newest->Destination() : -1;
    LogRoute::Take(destination, newest && newest->Pipe ? newest->Pipe->DroppedFile() : -1);
    routing.IsRouted = destination >= 0;
    routing.EchoesErrors = !newest || (newest->Options.ErrorsToStderr && !newest->IsOnTerminal);
    routing.IsVerbose = !newest || newest->Options.IsVerbose;
}

int LogSession::Keeper() const {
    return _sinks->Pipe ? _sinks->Pipe->Keeper() : -1;
}

void LogSession::SetVerbose(bool isVerbose) {
    Routing& routing = GetRouting();
    const std::scoped_lock lock(routing.Mutex);
    _sinks->Options.IsVerbose = isVerbose;
    routing.IsVerbose = routing.Sessions.back()->_sinks->Options.IsVerbose;
}

} // namespace Ember
