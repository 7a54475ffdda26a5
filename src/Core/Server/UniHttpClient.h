#pragma once

#include "Engine/Base/Task.h"
#include "Engine/Net/HttpMessages.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Ember {

class HttpClient;

/// A reply of any status, with the address that was asked.
struct UniResponse : HttpResponse {
    std::string RequestUri;
};

/// The game's kinds of request, under one time-out. A request that gets no reply fails with `HttpError`.
class UniHttpClient {
public:
    UniHttpClient(HttpClient& http, std::chrono::milliseconds timeout) : _http(&http), _timeout(timeout) {}

    Task<UniResponse> GetAsync(std::string url, CancellationToken token = {}) const;
    /// Sends the body as UTF-8 plain text, unescaped.
    Task<UniResponse> StringPostAsync(std::string url, std::string body, CancellationToken token = {}) const;
    /// The same, blocking the calling thread.
    UniResponse StringPost(std::string url, std::string body) const;
    /// Sends the fields as a standard form.
    Task<UniResponse> BinaryPostAsync(std::string url, const FormFields& fields, CancellationToken token = {}) const;

    /// Holds for the requests sent from now on.
    void SetTimeout(std::chrono::milliseconds timeout) { _timeout = timeout; }
    std::chrono::milliseconds GetTimeout() const { return _timeout; }

private:
    HttpRequest Post(std::string url, std::string body, const char* contentType) const;

    HttpClient* _http;
    std::chrono::milliseconds _timeout;
};

/// How one network flow begins its warning for each kind of failure.
struct FailurePrefixes {
    std::string_view Timeout;
    std::string_view Http;
    std::string_view Cancelled;
    std::string_view Unexpected;

    std::string Describe(const std::exception& error) const;
};

} // namespace Ember
