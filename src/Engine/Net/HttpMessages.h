#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ember {

enum class HttpMethod { Get, Post };

/// One request, with its own time-out.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url{};
    std::string Body{};
    std::string ContentType{};
    /// Real time for the whole transfer; zero waits for as long as bytes keep coming.
    std::chrono::milliseconds Timeout = std::chrono::seconds(100);
};

/// Any complete answer, whatever its status.
struct HttpResponse {
    int Status = 0;
    std::string Body;
    std::string ContentType;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
    /// The body as UTF-8 without a byte-order mark, converted from the character set that the server named.
    std::string Text() const;
};

enum class HttpFailure { BadAddress, Transport, Timeout, Cancelled };

/// No complete answer came.
class HttpError : public std::runtime_error {
public:
    HttpError(HttpFailure failure, const std::string& message) : std::runtime_error(message), _failure(failure) {}

    HttpFailure Failure() const { return _failure; }

private:
    HttpFailure _failure;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* FormContentType = "application/x-www-form-urlencoded";

/// The standard form encoding, in the fields' order.
std::string EncodeForm(const FormFields& fields);

/// A base address from the settings followed by a path that starts with "/". Empty when the base is: no such server.
std::string JoinUrl(std::string_view base, std::string_view path);

/// The "file://" address of a local file, made absolute, with every byte of its path escaped but for letters, digits,
/// "-._~" and the separating "/".
std::string FileUrl(const std::filesystem::path& file);

/// The host name of an absolute http(s) address. Throws `HttpError` for any other text.
std::string HostOfUrl(const std::string& url);

} // namespace Ember
