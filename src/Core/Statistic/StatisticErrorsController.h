#pragma once

#include "Core/Statistic/FirstStageStatisticController.h"
#include "Core/Utils/Logger.h"

#include <map>
#include <optional>
#include <string>

namespace Ember {

/// Reports the errors that reach the log, those of failed tasks included. It runs on the thread that wrote the line,
/// one line at a time, and never hears its own.
class StatisticErrorsController : FirstStageStatisticController {
public:
    StatisticErrorsController(StatisticContext context, std::string osVersion, const EngineLogger& logger);

    /// Starts listening, until this object goes.
    void Initialize();

private:
    void OnLogLine(const LogEntry& entry);
    void SendErrorEvent(const std::string& condition, const std::string& stack, IncrementalData place);

    const std::string _osVersion;
    TypedLogger<StatisticErrorsController> _logger;
    std::map<std::string, std::int64_t> _errorsStacks; // when each was last reported, in seconds
    std::optional<LogListener> _listener;
};

/// Cleans a stack trace of what would only take up room, and cuts it to 500 characters.
std::string PrepareStackTrace(std::string_view stack);

} // namespace Ember
