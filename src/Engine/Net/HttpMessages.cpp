/*
 * Builds and reads the text around a request: form bodies, addresses and the decoded answer. Form
 * fields and file paths share one set of unreserved characters and differ in how they treat the
 * space and the slash. Address parsing is left to libcurl and character sets to iconv.
 */
#include "Engine/Net/HttpMessages.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <iconv.h>

#include <cstdint>
#include <memory>

namespace Ember {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Works byte by byte, so "a b&" becomes "a+b%26" and a two-byte "é" becomes "%C3%A9". The cast
// keeps bytes above 127 from being formatted as negative numbers.
void AppendEncoded(std::string& body, std::string_view text) {
    for (const char c : text) {
        if (IsUnreserved(c))
            body += c;
        else if (c == ' ')
            body += '+';
        else
            body += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return {};
    // libcurl allocates the text; it is copied into the returned string before this owner frees
    // it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

/// The bytes as they are when the character set is unknown or they do not follow it.
std::string ToUtf8(std::string bytes, const std::string& charset) {
    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return bytes;
    // One character takes at most four bytes in UTF-8, hence the factor.
    std::string text(bytes.size() * 4, '\0');
    char* from = bytes.data();
    char* to = text.data();
    std::size_t unread = bytes.size();
    std::size_t room = text.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    // iconv counts `room` down as it writes, so the difference is the length written: 40 bytes
    // with 30 left over gives 10.
    text.resize(text.size() - room);
    // Input left unread means that the conversion stopped early, and a half-converted text is
    // dropped for the original bytes.
    return unread == 0 ? text : bytes;
}

} // namespace

std::string HttpResponse::Text() const {
    constexpr std::string_view CharsetKey = "charset=";
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = Body;
    if (const std::size_t key = ContentType.find(CharsetKey); key != std::string::npos) {
        const std::size_t start = key + CharsetKey.size();
        // For `text/html; charset="utf-8"` the key is at 11 and the value starts at 19. Without a
        // later ";" the count is huge and `substr` stops at the end; the quotes go next.
        std::string charset = ContentType.substr(start, ContentType.find(';', start) - start);
        std::erase(charset, '"');
        text = ToUtf8(std::move(text), charset);
    }
    // Removed last, so that a mark is dropped whether or not the text was converted.
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        AppendEncoded(body, name);
        body += '=';
        AppendEncoded(body, value);
    }
    return body;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
    while (base.ends_with('/'))
        base.remove_suffix(1);
    return base.empty() ? std::string() : fmt::format("{}{}", base, path);
}

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(file).lexically_normal().string()) {
        if (IsUnreserved(c) || c == '/')
            url += c;
        else
            url += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return url;
}

std::string HostOfUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // With no flags libcurl refuses a text without a scheme, so "host/x" ends in the exception
    // below.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
        if (scheme == "http" || scheme == "https")
            return PartOf(parsed.get(), CURLUPART_HOST);
    }
    throw HttpError(HttpFailure::BadAddress, fmt::format("\"{}\" is not an http(s) address", url));
}

} // namespace Ember
