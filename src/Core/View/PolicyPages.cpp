/*
 * Opens a policy page on the web host if that passed the checks, else from the documents folder.
 * The host is checked once, in the constructor, and its cleaned form is kept in `_webBase`; an
 * empty value there selects the local copies. The helpers accept only a short list of characters,
 * so whatever is not expected in a host or a path is refused.
 */
#include "Core/View/PolicyPages.h"

#include "Core/Extensions/StringExtensions.h"
#include "Core/Locale/LocaleControllerBase.h"
#include "Core/View/PageOpener.h"

#include <algorithm>
#include <cctype>

namespace Ember {
namespace {

constexpr std::string_view SchemeEnd = "://";
constexpr std::string_view DefaultLanguage = "en";

bool IsLetterOrDigit(char c) {
    // `isalnum` is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool IsLabel(std::string_view label) {
    return !label.empty() && std::ranges::all_of(label, [](char c) { return IsLetterOrDigit(c) || c == '-'; }) &&
           label.front() != '-' && label.back() != '-';
}

/// Dotted labels, and a port if any. Nothing else: no user, no address in brackets, no blank.
bool IsAuthority(std::string_view text) {
    // The split is at the first colon, so a second one ends up in the port and fails the digit
    // test.
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = text.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        text = text.substr(0, colon);
    }
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        // Without a further dot the length is far too large, and `substr` cuts it to the rest of
        // the text. An empty label fails, so "a..b" and a trailing dot are refused.
        if (!IsLabel(text.substr(start, dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool IsPlainPath(std::string_view path) {
    // An empty path passes. Characters such as "?", "#", "%" and "@" are not listed and so are
    // refused.
    return path.find("//") == std::string_view::npos && std::ranges::all_of(path, [](char c) {
               return IsLetterOrDigit(c) || std::string_view("-._~/").find(c) != std::string_view::npos;
           });
}

bool IsSecureScheme(std::string_view scheme) {
    return StringExtensions::ToLower(std::string(scheme)) == "https";
}

std::string_view FileOf(PolicyPages::Page page) {
    return page == PolicyPages::Page::PrivacyPolicy ? "privacy-policy.html" : "terms-of-service.html";
}

} // namespace

PolicyPages::PolicyPages(std::string_view webHost, const std::filesystem::path& contentFolder, Services services)
    : _use(services), _documents(contentFolder / "documents"), _webBase(SecureBase(webHost)), _logger(services.Logger) {
    // An empty host is a normal setup and is not logged.
    if (!webHost.empty() && !_webBase)
        _logger.LogWarn("The web host \"{}\" is not a plain https host; the pages that came with the game open instead",
                        webHost);
}

std::optional<std::string> PolicyPages::SecureBase(std::string_view webHost) {
    // The scheme may be in any case. Plain http is refused, not turned into https.
    if (const std::size_t end = webHost.find(SchemeEnd); end != std::string_view::npos) {
        if (!IsSecureScheme(webHost.substr(0, end)))
            return std::nullopt;
        webHost.remove_prefix(end + SchemeEnd.size());
    }
    // `Open` adds its own slash before the file name, and a double one must not arise.
    while (webHost.ends_with('/'))
        webHost.remove_suffix(1);
    // "host:8443/legal/" has lost its last slash by now and splits into "host:8443" and "/legal".
    // Without a slash the whole text is the authority.
    const std::string_view authority = webHost.substr(0, webHost.find('/'));
    if (!IsAuthority(authority) || !IsPlainPath(webHost.substr(authority.size())))
        return std::nullopt;
    return "https://" + std::string(webHost);
}

void PolicyPages::Open(Page page) const {
    const std::string_view file = FileOf(page);
    if (_webBase)
        _use.Opener.Open(*_webBase + "/" + std::string(file));
    else
        _use.Opener.OpenFile(LocalPage(file));
}

std::filesystem::path PolicyPages::LocalPage(std::string_view file) const {
    // The language is read at each opening, so a change counts from the next page on.
    const std::string code = _use.Locale.GetLanguageCode(_use.Locale.CurrentLanguage).value_or("");
    std::filesystem::path page = _documents / code / file;
    std::error_code error;
    // An empty code would leave the path in the documents folder itself. With the error code, a
    // failed lookup counts as a missing file and does not throw. The English page is returned
    // without a check that it exists.
    if (code.empty() || !std::filesystem::is_regular_file(page, error))
        page = _documents / DefaultLanguage / file;
    return page;
}

} // namespace Ember
