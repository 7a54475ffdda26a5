/*
 * Builds GET, text and form requests with the current time-out, hands them to the HTTP client and
 * pairs each reply with the address that was asked. The asynchronous methods are no coroutines
 * themselves: they pack everything into the request and return the task of Send. FailurePrefixes
 * turns the exception of a failed request into a warning text.
 */
#include "Core/Server/UniHttpClient.h"

#include "Engine/Net/HttpClient.h"

namespace Ember {
namespace {

constexpr const char* TextContentType = "text/plain; charset=utf-8";

// Takes its arguments by value and the client as a pointer, so neither the UniHttpClient nor the
// caller's form fields are needed once the call has returned. The HttpClient must outlive the
// task.
Task<UniResponse> Send(HttpClient* http, HttpRequest request, CancellationToken token) {
    // Copied first, since the request is moved away in the next step.
    std::string url = request.Url;
    HttpResponse response = co_await http->SendAsync(std::move(request), std::move(token));
    co_return UniResponse{std::move(response), std::move(url)};
}

} // namespace

Task<UniResponse> UniHttpClient::GetAsync(std::string url, CancellationToken token) const {
    return Send(_http, {.Url = std::move(url), .Timeout = _timeout}, std::move(token));
}

Task<UniResponse> UniHttpClient::StringPostAsync(std::string url, std::string body, CancellationToken token) const {
    return Send(_http, Post(std::move(url), std::move(body), TextContentType), std::move(token));
}

UniResponse UniHttpClient::StringPost(std::string url, std::string body) const {
    return {_http->Send(Post(url, std::move(body), TextContentType)), url};
}

Task<UniResponse> UniHttpClient::BinaryPostAsync(std::string url, const FormFields& fields,
                                                 CancellationToken token) const {
    return Send(_http, Post(std::move(url), EncodeForm(fields), FormContentType), std::move(token));
}

HttpRequest UniHttpClient::Post(std::string url, std::string body, const char* contentType) const {
    return {HttpMethod::Post, std::move(url), std::move(body), contentType, _timeout};
}

std::string FailurePrefixes::Describe(const std::exception& error) const {
    if (const auto* http = dynamic_cast<const HttpError*>(&error)) {
        switch (http->Failure()) {
        case HttpFailure::Timeout:
            return std::string(Timeout) + "Запрос превысил заданное время ожидания.";
        case HttpFailure::Transport:
            return std::string(Http) + error.what();
        case HttpFailure::Cancelled:
            return std::string(Cancelled) + error.what();
        // A bad address gets the same prefix as an error that is no HttpError.
        case HttpFailure::BadAddress:
            break;
        }
    }
    return std::string(Unexpected) + error.what();
}

} // namespace Ember
