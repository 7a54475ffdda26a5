/*
 * Sends POST requests and turns the replies into optional values. Both the queued and the blocking
 * paths pass through `BeginSend`, which resolves the address and fills in the optional record. The
 * raw calls let a failed send reach the caller, whereas the JSON calls go through
 * `RequestAndParse`, which logs the failure and leaves the result empty.
 */
#include "Core/Server/RequestController.h"

#include "Core/Server/IServerController.h"
#include "Core/Utils/VersionOrigin.h"

namespace Ember {

std::string BeautifyDictionary(const FormFields& fields) {
    std::string body;
    // The separator goes before each pair but the first: version 137 and locale en give
    // "version=137&locale=en".
    for (const auto& [name, value] : fields)
        body.append(body.empty() ? "" : "&").append(name).append("=").append(value);
    return body;
}

// The stopwatch and the queue read `_context`, not the parameter, which has been moved from by
// then. This relies on `_context` being declared first.
RequestController::RequestController(ServerContext context, const IServerController& server, const EngineLogger& logger)
    : _context(std::move(context)),
      _server(server),
      _logger(logger),
      _stopwatch(_context.Clock),
      _taskQueue(_context.Scheduler) {}

bool RequestController::Dev() const {
    return !_context.Version.IsReleaseVersion();
}

bool RequestController::CheckInternet() const {
    return _server.CheckInternet();
}

// The request is held by value in this coroutine's frame, because `SendPostAsync` takes it by
// reference and the send uses its client.
Task<bool> RequestController::DoRequest(ApiRequest request) {
    co_return (co_await SendPostAsync(request)).IsSuccess();
}

Task<std::optional<std::string>> RequestController::DoRequestWithStringResponse(ApiRequest request) {
    const UniResponse reply = co_await SendPostAsync(request);
    co_return reply.IsSuccess() ? std::optional(reply.Text()) : std::nullopt;
}

Task<std::optional<std::string>> RequestController::DoRequestWithBinaryResponseAsync(ApiRequest request) {
    UniResponse reply = co_await SendPostAsync(request);
    co_return reply.IsSuccess() ? std::optional(std::move(reply.Body)) : std::nullopt;
}

std::optional<std::string> RequestController::DoRequestWithBinaryResponse(const ApiRequest& request) {
    UniResponse reply = request.Client.StringPost(BeginSend(request), BeautifyDictionary(request.Fields));
    return reply.IsSuccess() ? std::optional(std::move(reply.Body)) : std::nullopt;
}

Task<> RequestController::RequestAndParse(ApiRequest request, Encoding encoding,
                                          std::function<void(const JsonValue&)> parse) {
    UniResponse reply;
    try {
        reply = co_await SendPostAsync(request, encoding);
    } catch (const std::exception& error) {
        _logger.Log("[REQUEST] {} {}", request.Url, error.what());
        // The caller's value was never assigned, so it sees an empty result. The same holds below
        // for a bad status, an empty body or a parse that throws.
        co_return;
    }
    if (request.Record && encoding == Encoding::Form)
        request.Record->StatusCode = reply.Status;

    const std::string text = reply.Text();
    try {
        if (reply.IsSuccess() && !text.empty())
            parse(JsonValue::Parse(text));
    } catch (const std::exception&) {
        _logger.Log("[REQUEST] response error url: {} {}", reply.RequestUri, text);
    }
}

Task<UniResponse> RequestController::SendPostAsync(const ApiRequest& request, Encoding encoding) {
    std::string url = BeginSend(request);
    return encoding == Encoding::Form
               ? request.Client.BinaryPostAsync(std::move(url), request.Fields)
               : request.Client.StringPostAsync(std::move(url), BeautifyDictionary(request.Fields));
}

std::string RequestController::BeginSend(const ApiRequest& request) {
    // An address that starts with "http" is used as it is; "/list" becomes
    // "/emberhollow/events/list" on the API host.
    std::string url = request.Url.starts_with("http")
                          ? request.Url
                          : JoinUrl(_context.Settings.ApiHost, "/emberhollow/events" + request.Url);
    if (request.Record) {
        request.Record->StartSendTime = static_cast<float>(_stopwatch.ElapsedMilliseconds());
        request.Record->URI = url;
        // The record gets the text form of the fields even when they are sent as a multipart form.
        request.Record->Body = BeautifyDictionary(request.Fields);
    }
    return url;
}

} // namespace Ember
