/*
 * Opens the privacy policy with a range of web hosts and checks which address reaches the platform
 * and what is logged. A host that is accepted leads to the web page; an empty or refused one leads
 * to the English copy shipped with the game.
 */
#include "Core/View/PageOpener.h"
#include "Core/View/PolicyPages.h"
#include "Support/FakePlatform.h"
#include "Support/GameDriver.h"
#include "Support/ShippedPage.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

TEST(PolicyPages, OpenOnlyOnAnHttpsHostAndElseFromTheGamesOwnCopies) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    const std::filesystem::path content = game->Engine.Assets.ContentFolder();
    const std::string local = FileUrl(content / "documents/en/privacy-policy.html");
    // A bare host gains the https scheme, a scheme in capitals is put in lower case, and trailing
    // slashes collapse into one. A port and a path are kept; another scheme, a user name, a query
    // or a leading space leads to the local copy.
    const std::pair<const char*, std::string> cases[] = {
        {"", local},
        {"example.org", "https://example.org/privacy-policy.html"},
        {"https://example.org", "https://example.org/privacy-policy.html"},
        {"https://example.org/", "https://example.org/privacy-policy.html"},
        {"HTTPS://example.org:8443/games//", "https://example.org:8443/games/privacy-policy.html"},
        {"http://example.org", local},
        {"ftp://example.org", local},
        {"file:///etc", local},
        {"https://", local},
        {"user@example.org", local},
        {"example.org/page?x=1", local},
        {"javascript:alert(1)", local},
        {" example.org", local},
    };
    for (const auto& [host, opened] : cases) {
        // A new recorder for each host, so exactly one link is expected.
        FakeFacilities links;
        PageOpener opener({links, game->Core.Factory, game->Boot.LoaderCanvas, game->Engine.Logger});
        const LogCapture log;
        PolicyPages(host, content, {opener, game->View.Locale, game->Engine.Logger})
            .Open(PolicyPages::Page::PrivacyPolicy);
        EXPECT_THAT(links.OpenedLinks, testing::ElementsAre(opened)) << host;
        // An empty host is a normal setting and gives no warning, although it too ends at the
        // local copy.
        const bool refused = *host && opened == local;
        EXPECT_EQ(log.Count(fmt::format("The web host \"{}\" is not a plain https host", host)), refused ? 1 : 0)
            << host;
        // The log names a local page by its path and a web page by its address.
        const std::string where = opened == local ? PathOfFileUrl(local).string() : opened;
        EXPECT_EQ(log.Count("Opened " + where), 1) << host;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(PathOfFileUrl(local)));
}

} // namespace
} // namespace Ember
