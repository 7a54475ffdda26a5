/*
 * Turns error and exception lines of the log into error records. Initialize registers a listener,
 * OnLogLine filters by kind and derives a stack text from the place of the line, and
 * SendErrorEvent drops quick repeats before it fills and sends a pooled record. The stack text,
 * not the message, decides what counts as a repeat.
 */
#include "Core/Statistic/StatisticErrorsController.h"

#include "Core/Statistic/IStatisticController.h"
#include "Core/Statistic/StatisticDataAccess.h"
#include "Core/Statistic/StatisticEvents.h"

namespace Ember {
namespace {

constexpr int RepeatDelaySendErrorSec = 5;
constexpr std::size_t MaxStackCharacters = 500;

/// The place where a line was written serves as its stack trace.
std::string StackOf(const std::source_location& where) {
    if (where.line() == 0)
        return {};
    // The folders would tell of the machine that built the game.
    const std::string file = std::filesystem::path(where.file_name()).filename();
    return fmt::format("{} (at {}:{})", where.function_name(), file, where.line());
}

void RemoveAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

} // namespace

std::string PrepareStackTrace(std::string_view stack) {
    std::string text = RemovePunctuatedSlashes(stack);
    if (text.empty())
        text = "Empty error stack! Environment = " + StackOf(std::source_location::current());
    // The order matters, since later parts match what earlier removals leave. " [0x0] in <0>:0 "
    // shrinks to " [x] in <>: " and then to " x in : ", which goes as a whole; " (at :0)" likewise
    // ends as " (at :)".
    for (const std::string_view part : {"0", "<", ">", "[", "]", " x in : ", " (at :)"})
        RemoveAll(text, part);

    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the cut never
        // splits a character.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > MaxStackCharacters)
            return text.substr(0, i);
    }
    return text;
}

StatisticErrorsController::StatisticErrorsController(StatisticContext context, std::string osVersion,
                                                     const EngineLogger& logger)
    : FirstStageStatisticController(context), _osVersion(std::move(osVersion)), _logger(logger) {}

void StatisticErrorsController::Initialize() {
    _listener.emplace([this](const LogEntry& entry) { OnLogLine(entry); });
}

void StatisticErrorsController::OnLogLine(const LogEntry& entry) {
    if (entry.Kind == LogKind::Error || entry.Kind == LogKind::Exception)
        SendErrorEvent(entry.Text, StackOf(entry.Where), IncrementEvent());
}

void StatisticErrorsController::SendErrorEvent(const std::string& condition, const std::string& stack,
                                               IncrementalData place) {
    _logger.LogError("Capture error! message = \n{}\nstack = \n{}", condition, stack);

    const std::int64_t now = _statistics.Data.GetLocalTime();
    const auto [reported, isFirst] = _errorsStacks.try_emplace(stack, now);
    // An error reported at 100 is dropped through 105 and sent again at 106. Dropped repeats do
    // not move the stored time, so a steady error still gets through.
    if (!isFirst && reported->second + RepeatDelaySendErrorSec >= now)
        return;
    reported->second = now;

    // From the snapshot alone: the line may come from another thread, or from inside the preferences or the save.
    auto record = _statistics.Pool.GetEventByType<StatisticEventError>();
    _statistics.Data.Populate(*record, place);
    record->error_condition = ConvertStringToValidString(condition);
    record->error_stack = PrepareStackTrace(stack);
    record->os_version = _osVersion;
    _statistics.Controller.SendEvent(std::move(record));
}

} // namespace Ember
