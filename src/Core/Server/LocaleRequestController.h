#pragma once

#include "Core/Server/BaseRequestController.h"
#include "Core/Utils/Logger.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ember {

/// The client of the server module that serves the language tables. Sends nothing while the game is offline.
class LocaleRequestController : BaseRequestController {
public:
    LocaleRequestController(RequestController& requests, const EngineLogger& logger);

    /// The bytes of the language's table. None when offline or refused; fails with `HttpError` when no reply comes.
    Task<std::optional<std::string>> GetLocaleAsync(std::string languageCode);
    /// The same, blocking and outside the queue.
    std::optional<std::string> GetLocale(const std::string& languageCode);
    /// Whether the server has texts newer than `lastUpdate` (Unix seconds). Every failure is a no.
    Task<bool> HasUpdate(std::string languageCode, std::int64_t lastUpdate);

private:
    int TextsVersion() const;
    FormFields GetPostParams(const std::string& languageCode) const;
    Task<bool> AskForUpdate(FormFields fields);

    TypedLogger<LocaleRequestController> _logger;
};

} // namespace Ember
