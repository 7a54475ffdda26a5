#pragma once

#include "Engine/Base/Log.h"

namespace Ember {

struct LoggerSettings {
    bool ShowTime = false; // the log file stamps every line either way
    bool ShowClasses = false;
};

/// Writes lines to the engine's log behind a prefix. A ready text is written as `Log("{}", text)`.
class ILogger {
public:
    template <class... Args>
    void Log(LogFormat<Args...> format, const Args&... args) const {
        Ember::Log::Format(LogKind::Info, _prefix, format, args...);
    }
    template <class... Args>
    void LogWarn(LogFormat<Args...> format, const Args&... args) const {
        Ember::Log::Format(LogKind::Warning, _prefix, format, args...);
    }
    template <class... Args>
    void LogError(LogFormat<Args...> format, const Args&... args) const {
        Ember::Log::Format(LogKind::Error, _prefix, format, args...);
    }
    template <class... Args>
    void LogFatal(LogFormat<Args...> format, const Args&... args) const {
        LogError(format, args...);
    }

protected:
    explicit ILogger(std::string prefix) : _prefix(std::move(prefix)) {}

private:
    std::string _prefix;
};

/// The game's one shared logger. A service takes it in its constructor and keeps a `TypedLogger` made from it.
class EngineLogger : public ILogger {
public:
    explicit EngineLogger(LoggerSettings settings = {}) : ILogger(""), _settings(settings) {}

    template <class... Args>
    void LogInfo(LogFormat<Args...> format, const Args&... args) const {
        Log(format, args...);
    }

    const LoggerSettings& Settings() const { return _settings; }

private:
    LoggerSettings _settings;
};

/// Puts "[T] " before each line when the settings ask for class names.
template <class T>
class TypedLogger : public ILogger {
public:
    TypedLogger(const EngineLogger& base) : ILogger(base.Settings().ShowClasses ? "[" + TypeName<T>() + "] " : "") {}
};

} // namespace Ember
