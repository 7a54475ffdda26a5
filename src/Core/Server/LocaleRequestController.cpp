/*
 * Turns calls about a language's texts into form fields and sends them through the shared request
 * controller. The asynchronous calls wait their turn on the task queue, while the blocking one
 * goes out at once. Each public call first asks `CanSend`, and a refusal gives an empty or
 * negative result without a request.
 */
#include "Core/Server/LocaleRequestController.h"

#include "Core/Server/RequestController.h"
#include "Core/Utils/VersionOrigin.h"

namespace Ember {

LocaleRequestController::LocaleRequestController(RequestController& requests, const EngineLogger& logger)
    : BaseRequestController(requests, RequestModuleType::Locale, "/emberhollow/locale/api/v", 2), _logger(logger) {}

Task<std::optional<std::string>> LocaleRequestController::GetLocaleAsync(std::string languageCode) {
    if (!CanSend())
        return TaskFromResult<std::optional<std::string>>(std::nullopt);
    // The fields are built now and copied into the job, but the request itself is made only when
    // the queue reaches it.
    return _taskQueue.Enqueue([this, fields = GetPostParams(languageCode)] {
        _logger.Log("[REQUEST] get locale");
        return _requestController.DoRequestWithBinaryResponseAsync(MakeRequest("/get-locale", fields));
    });
}

std::optional<std::string> LocaleRequestController::GetLocale(const std::string& languageCode) {
    if (!CanSend())
        return std::nullopt;
    _logger.Log("[REQUEST] get locale");
    return _requestController.DoRequestWithBinaryResponse(MakeRequest("/get-locale", GetPostParams(languageCode)));
}

Task<bool> LocaleRequestController::HasUpdate(std::string languageCode, std::int64_t lastUpdate) {
    if (!CanSend())
        return TaskFromResult(false);
    FormFields fields = GetPostParams(languageCode);
    fields.emplace_back("date", std::to_string(lastUpdate));
    _logger.Log("[REQUEST] has update request: {} {} {}", languageCode, lastUpdate, TextsVersion());
    return _taskQueue.Enqueue([this, fields] { return AskForUpdate(fields); });
}

// Takes the fields by value, so they outlive the queued lambda while the coroutine is suspended.
// Only the exact text "yes" counts; a missing reply or an `HttpError` leaves the answer at no.
Task<bool> LocaleRequestController::AskForUpdate(FormFields fields) {
    bool hasUpdate = false;
    try {
        const auto reply =
            co_await _requestController.DoRequestWithResponse<std::string>(MakeRequest("/has-update", fields));
        hasUpdate = reply && reply->data == "yes";
    } catch (const HttpError& badHost) {
        _logger.Log("[REQUEST] {}", badHost.what());
    }
    _logger.Log("{}", hasUpdate ? "yes" : "no");
    co_return hasUpdate;
}

int LocaleRequestController::TextsVersion() const {
    const VersionOrigin& version = _requestController.Context().Version;
    // Release version 37 is sent as 137, and a dev version is sent as 101.
    return version.IsDevVersion() ? 101 : version.GetReleaseVersion() + 100;
}

FormFields LocaleRequestController::GetPostParams(const std::string& languageCode) const {
    FormFields fields;
    if (_requestController.Dev())
        fields.emplace_back("dev", "true");
    fields.emplace_back("version", std::to_string(TextsVersion()));
    fields.emplace_back("locale", languageCode);
    return fields;
}

} // namespace Ember
