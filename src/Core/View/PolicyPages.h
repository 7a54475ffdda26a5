#pragma once

#include "Core/Utils/Logger.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ember {

class LocaleControllerBase;
class PageOpener;

/// The privacy policy and the terms of service. With a web host they open on it, always over https. Without one, or
/// with a host that is not plainly https, the copies that come with the game open: "documents/CODE/PAGE" in the
/// content folder, in the player's language, else in English.
class PolicyPages {
public:
    enum class Page { PrivacyPolicy, TermsOfService };

    struct Services {
        PageOpener& Opener;
        const LocaleControllerBase& Locale;
        const EngineLogger& Logger;
    };

    /// Logs once when the host is refused.
    PolicyPages(std::string_view webHost, const std::filesystem::path& contentFolder, Services services);

    void Open(Page page) const;

    /// "https://" and the host, given bare or with https and maybe a path, without trailing slashes. Empty for an
    /// empty host, and for one with another scheme or anything else that does not belong in an address's start.
    static std::optional<std::string> SecureBase(std::string_view webHost);

private:
    std::filesystem::path LocalPage(std::string_view file) const;

    Services _use;
    std::filesystem::path _documents;
    std::optional<std::string> _webBase;
    TypedLogger<PolicyPages> _logger;
};

} // namespace Ember
