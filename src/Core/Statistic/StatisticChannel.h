#pragma once

#include "Engine/Base/Task.h"

#include <atomic>
#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>

namespace Ember {

class HttpClient;
struct HttpRequest;
struct HttpResponse;

struct RequestResult {
    bool Success = false;
    std::string Response{};
};

/// The way to the statistics server, shared by the queue and the consent records. Numbers the posts of this run.
class StatisticChannel {
public:
    struct Options {
        std::string Host; // empty: there is no statistics server
        bool IsRelease = true;
        std::chrono::milliseconds Timeout = std::chrono::seconds(5);
    };

    StatisticChannel(HttpClient& http, const Options& options);

    bool HasServer() const { return !_serverUrl.empty(); }
    /// While inactive every post fails without a request.
    void SetActive(bool active) { _isActive = active; }

    /// The body followed by the next send number.
    std::string Counted(std::string_view body);
    /// Posts the body as it is and waits for the answer; `stop` aborts the wait. A failure is logged. Any thread.
    RequestResult SendRequest(std::string_view serverName, std::string body, const std::stop_token& stop = {});
    /// Posts once, outside the queue, without waiting. Main thread.
    void SendGdprToServer(std::string_view serverName, std::string_view body);
    /// Posts once, outside the queue, and tells whether the server accepted it. Main thread.
    Task<bool> SendOnce(std::string serverName, std::string body);

private:
    HttpRequest MakeRequest(std::string_view serverName, std::string body) const;

    HttpClient& _http;
    const std::string _serverUrl;
    const std::chrono::milliseconds _timeout;
    std::atomic<bool> _isActive = true;
    std::atomic<int> _sendCounter = 0;
    TaskScope _tasks;
};

} // namespace Ember
