#pragma once

#include "Engine/Base/Names.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>

namespace Ember {

BOOST_DEFINE_ENUM_CLASS(LogKind, Info, Warning, Error, Exception)

struct LogEntry {
    LogKind Kind = LogKind::Info;
    std::string Text;
    std::source_location Where;
};

/// A format string that is checked at compile time and remembers where it was written.
template <class... Args>
struct BasicLogFormat {
    template <std::convertible_to<std::string_view> Text>
    consteval BasicLogFormat(const Text& text, std::source_location where = std::source_location::current())
        : Pattern(text), Where(where) {}

    fmt::format_string<Args...> Pattern;
    std::source_location Where;
};

template <class... Args>
using LogFormat = BasicLogFormat<std::type_identity_t<const Args&>...>;

/// The log of the running game, for any thread. Lines go to the newest `LogSession`; with none, errors go to stderr.
/// A line of a disabled kind is not formatted. Write a ready text as `Log::Info("{}", text)`.
class Log {
public:
    template <class... Args>
    static void Info(LogFormat<Args...> format, const Args&... args) {
        Format(LogKind::Info, {}, format, args...);
    }
    template <class... Args>
    static void Warning(LogFormat<Args...> format, const Args&... args) {
        Format(LogKind::Warning, {}, format, args...);
    }
    template <class... Args>
    static void Error(LogFormat<Args...> format, const Args&... args) {
        Format(LogKind::Error, {}, format, args...);
    }

    /// Logs the failure that is being handled, or the given one. A cancellation is none.
    static void Exception(const std::exception_ptr& error = std::current_exception(),
                          std::source_location where = std::source_location::current());

    /// The edge of a flow or a step: runs the action, logs its failure, and tells whether it went through.
    template <class Action>
    static bool Guard(Action&& action, std::source_location where = std::source_location::current()) {
        try {
            action();
            return true;
        } catch (...) {
            Exception(std::current_exception(), where);
            return false;
        }
    }

    static bool IsEnabled(LogKind kind);
    static void Write(LogKind kind, std::string text, std::source_location where = std::source_location::current());

    template <class... Args>
    static void Format(LogKind kind, std::string_view prefix, const LogFormat<Args...>& format, const Args&... args) {
        if (IsEnabled(kind))
            WriteFormatted(kind, prefix, format.Pattern, fmt::make_format_args(args...), format.Where);
    }

private:
    static void WriteFormatted(LogKind kind, std::string_view prefix, fmt::string_view pattern, fmt::format_args args,
                               std::source_location where);
};

/// Hears every line that is written while it exists, on the writer's thread and one line at a time. A line that a
/// listener writes itself reaches no listener.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend class Log;
    std::function<void(const LogEntry&)> _handler;
};

struct LogOptions {
    std::filesystem::path File; // empty: none
    bool IsVerbose = true;      // false keeps errors and exceptions only
    bool ErrorsToStderr = true;
    /// The file also gets its last lines, and one that names the signal, when the process dies of a signal, an abort
    /// among them; a file-size limit or a closed pipe no longer ends it (see `HarmlessWriteSignals`). The signal
    /// handlers are the process's: for one session at a time.
    bool WritesOnCrash = false;
};

/// Where the lines of one started game go. A line reaches the file within a second, an error at once, and the rest
/// when the session ends.
class LogSession {
public:
    explicit LogSession(const LogOptions& options);
    ~LogSession();

    void SetVerbose(bool isVerbose);

    /// A line for this session's file alone, as for a failure that the program tells on the terminal in words of
    /// its own.
    void WriteToFile(LogKind kind, std::string text,
                     std::source_location where = std::source_location::current()) const;

private:
    friend class Log;
    struct Sinks;
    std::unique_ptr<Sinks> _sinks;
};

} // namespace Ember
