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

/// Hears every line that is written while it exists, on the thread that logs it and one line at a time, once the line
/// has been handed to the log. A line that a listener writes itself reaches no listener.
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
    /// The file also gets a line that names the signal when the process dies of one, an abort among them; a
    /// file-size limit or a closed pipe no longer ends it (see `HarmlessWriteSignals`). The signal handlers are the
    /// process's, and stay once put in (see `HandOverFatalSignals`).
    bool WritesOnCrash = false;
    /// The program that keeps the file; empty: the one beside this program.
    std::filesystem::path Keeper;
};

/// Where the lines of one started game go. Each line leaves the game as it is logged, into a pipe to a keeper of its
/// own, which alone writes the file: a line whose logging call has returned is in the file after any end of the game,
/// SIGKILL included, and no logging call waits for the disk. A line that the keeper cannot take in time is dropped,
/// and the file says how many were. Where the keeper cannot start, the lines go to stderr, and the game plays on.
class LogSession {
public:
    explicit LogSession(const LogOptions& options);
    /// Waits briefly for the keeper to finish the file, so that whoever reads it after a quit finds it whole; a disk
    /// that stops answering is not waited for.
    ~LogSession();
    LogSession(const LogSession&) = delete;
    LogSession& operator=(const LogSession&) = delete;

    void SetVerbose(bool isVerbose);

    /// A line for this session's file alone, as for a failure that the program tells on the terminal in words of
    /// its own.
    void WriteToFile(LogKind kind, std::string text,
                     std::source_location where = std::source_location::current()) const;

    /// A pidfd of the file's keeper, readable once it has ended; -1 without one. It closes with the session: to wait
    /// past that, keep a copy.
    int Keeper() const;

private:
    struct Sinks;
    /// Sends the lines where the newest session's go. Under the routing's lock.
    static void Reroute();

    std::unique_ptr<Sinks> _sinks;
};

} // namespace Ember
