/*
 * Posts form bodies to the statistics server and turns its answers into a success flag and a text.
 * SendRequest blocks the calling thread and sends a body as given, while SendOnce appends the send
 * number itself and waits as a coroutine. Both check the server and the active flag first, then go
 * through MakeRequest and ResultOf, and turn a runtime error into an unsuccessful result.
 */
#include "Core/Statistic/StatisticChannel.h"

#include "Engine/Base/Log.h"
#include "Engine/Net/HttpClient.h"

#include <fmt/format.h>

namespace Ember {
namespace {

/// Throws for an HTTP error status.
RequestResult ResultOf(HttpResponse response) {
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("the server answered with status {}", response.Status));
    // A success status is not enough, since the server can reject a post in the text of its
    // answer. The search must come before the move below takes the body.
    const bool accepted = response.Body.find("arguments error") == std::string::npos;
    return {accepted, std::move(response.Body)};
}

// All failed posts are logged from one place, so the error capture treats them as one repeating error.
void LogFailure(const std::exception& error) {
    Log::Error("Statistic request failed: {}", error.what());
}

} // namespace

StatisticChannel::StatisticChannel(HttpClient& http, const Options& options)
    : _http(http),
      _serverUrl(JoinUrl(options.Host, options.IsRelease ? "/android/" : "/test/")),
      _timeout(options.Timeout) {}

// The counter rises before it is read, so the first body, say a=1, becomes a=1&send_count=1.
std::string StatisticChannel::Counted(std::string_view body) {
    return fmt::format("{}&send_count={}", body, ++_sendCounter);
}

HttpRequest StatisticChannel::MakeRequest(std::string_view serverName, std::string body) const {
    return {.Method = HttpMethod::Post,
            .Url = fmt::format("{}{}/", _serverUrl, serverName),
            .Body = std::move(body),
            .ContentType = FormContentType,
            .Timeout = _timeout};
}

RequestResult StatisticChannel::SendRequest(std::string_view serverName, std::string body,
                                            const std::stop_token& stop) {
    if (!HasServer() || !_isActive)
        return {};
    try {
        return ResultOf(_http.Send(MakeRequest(serverName, std::move(body)), stop));
    } catch (const std::exception& error) {
        // Once a stop was requested, a broken wait is expected and stays out of the log.
        if (!stop.stop_requested())
            LogFailure(error);
        return {};
    }
}

void StatisticChannel::SendGdprToServer(std::string_view serverName, std::string_view body) {
    // The views are copied because the coroutine may outlive the caller's buffers.
    _tasks.Run(SendOnce(std::string(serverName), std::string(body)));
}

Task<bool> StatisticChannel::SendOnce(std::string serverName, std::string body) {
    if (!HasServer() || !_isActive)
        co_return false;
    try {
        co_return ResultOf(co_await _http.SendAsync(MakeRequest(serverName, Counted(body)))).Success;
    } catch (const std::runtime_error& error) {
        LogFailure(error);
        co_return false;
    }
}

} // namespace Ember
