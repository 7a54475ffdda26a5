#include "Engine/Base/Log.h"

#include "Engine/Base/Cancellation.h"
#include "Engine/Base/CrashWriting.h"
#include "Engine/Base/LogFile.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/SignalStack.h"

#include <spdlog/pattern_formatter.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace Ember {

struct LogSession::Sinks {
    explicit Sinks(const LogOptions& options);

    LogOptions Options;
    // Made before the file and ended after it, so that the file's last round is written under it too.
    std::optional<HarmlessWriteSignals> Harmless;
    std::unique_ptr<LogFile> File;
    spdlog::pattern_formatter Stamp{LogFile::StampPattern};
    std::optional<SignalStack> CrashStack; // on the thread that opened the session, for the crash handlers
    std::optional<CrashWriting> Crashes;

    LogFile::Receipt WriteToFile(const LogEntry& entry, std::string_view origin) {
        if (!File)
            return {};
        const bool isError = entry.Kind >= LogKind::Error;
        const std::string line = fmt::format("{}: {}{}", entry.Kind, entry.Text, origin);
        spdlog::memory_buf_t stamped;
        Stamp.format({{}, isError ? spdlog::level::err : spdlog::level::info, line}, stamped);
        if (Crashes)
            Crashes->FollowLocalTime();
        // An error may come just before the end, so it is written at once.
        return File->Add({stamped.data(), stamped.size()}, isError);
    }
};

namespace {

constexpr std::size_t LargestFile = std::size_t{8} << 20;

struct Routing {
    std::recursive_mutex Mutex;
    std::vector<LogSession*> Sessions;
    std::vector<LogListener*> Listeners;
    std::atomic<bool> IsVerbose = true;
    bool IsInListener = false;
};

Routing& GetRouting() {
    static Routing routing;
    return routing;
}

std::unique_ptr<LogFile> OpenFile(const std::filesystem::path& path) {
    try {
        return std::make_unique<LogFile>(path, LargestFile);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Playing without a log file: {}\n", error.what());
        return nullptr;
    }
}

std::string Origin(const std::source_location& where) {
    return fmt::format(" ({}:{})", where.file_name(), where.line());
}

} // namespace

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
    const LogEntry entry{kind, std::move(text), where};
    const bool isError = kind >= LogKind::Error;
    const std::string origin = isError ? Origin(where) : "";

    Routing& routing = GetRouting();
    LogFile::Receipt written;
    {
        const std::scoped_lock lock(routing.Mutex);
        LogSession::Sinks* sinks = routing.Sessions.empty() ? nullptr : routing.Sessions.back()->_sinks.get();
        if (sinks)
            written = sinks->WriteToFile(entry, origin);
        if (isError && (!sinks || sinks->Options.ErrorsToStderr))
            std::fputs(fmt::format("{}: {}{}\n", kind, entry.Text, origin).c_str(), stderr);

        if (!std::exchange(routing.IsInListener, true)) {
            const ScopeExit leave([&routing] { routing.IsInListener = false; });
            for (std::size_t index = 0; index < routing.Listeners.size(); ++index)
                Guard([&] { routing.Listeners[index]->_handler(entry); });
        }
    }
    // Once the other threads may log again.
    written.Await();
}

void Log::WriteFormatted(LogKind kind, std::string_view prefix, fmt::string_view pattern, fmt::format_args args,
                         std::source_location where) {
    Write(kind, std::string(prefix) + fmt::vformat(pattern, args), where);
}

LogListener::LogListener(std::function<void(const LogEntry&)> handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(GetRouting().Mutex);
    GetRouting().Listeners.push_back(this);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(GetRouting().Mutex);
    std::erase(GetRouting().Listeners, this);
}

LogSession::Sinks::Sinks(const LogOptions& options) : Options(options) {
    if (options.WritesOnCrash)
        Harmless.emplace();
    if (!options.File.empty())
        File = OpenFile(options.File);
}

LogSession::LogSession(const LogOptions& options) : _sinks(std::make_unique<Sinks>(options)) {
    Routing& routing = GetRouting();
    const std::scoped_lock lock(routing.Mutex);
    routing.Sessions.push_back(this);
    routing.IsVerbose = options.IsVerbose;
    if (options.WritesOnCrash && _sinks->File) {
        _sinks->CrashStack.emplace();
        _sinks->Crashes.emplace(*_sinks->File);
    }
}

LogSession::~LogSession() {
    Routing& routing = GetRouting();
    const std::scoped_lock lock(routing.Mutex);
    std::erase(routing.Sessions, this);
    routing.IsVerbose = routing.Sessions.empty() || routing.Sessions.back()->_sinks->Options.IsVerbose;
    // Once no thread reaches them, the sinks end with this: the crash handlers first, then the file.
}

void LogSession::WriteToFile(LogKind kind, std::string text, std::source_location where) const {
    LogFile::Receipt written;
    {
        const std::scoped_lock lock(GetRouting().Mutex);
        if (kind < LogKind::Error && !_sinks->Options.IsVerbose)
            return;
        written = _sinks->WriteToFile({kind, std::move(text), where}, kind >= LogKind::Error ? Origin(where) : "");
    }
    written.Await();
}

void LogSession::SetVerbose(bool isVerbose) {
    Routing& routing = GetRouting();
    const std::scoped_lock lock(routing.Mutex);
    _sinks->Options.IsVerbose = isVerbose;
    routing.IsVerbose = routing.Sessions.back()->_sinks->Options.IsVerbose;
}

} // namespace Ember
