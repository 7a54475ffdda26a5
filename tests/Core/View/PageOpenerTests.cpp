/*
 * Takes away the platform's means of opening pages and checks the notice that appears instead,
 * first over the consent window and then over the settings. Each round taps a page's button, reads
 * the notice, closes it and makes sure that the interface behind it still works. The fake platform
 * records opened links, so the tests can tell a page that was opened from one that was merely
 * announced.
 */
#include "Core/Locale/LocaleController.h"
#include "Engine/Data/Preferences.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// On a desktop with nothing to open pages with, the page's button tells where the page is, in front of everything.

TEST(PageOpener, WithoutAnOpenerTheConsentWindowTellsWhereItsPagesAreInThePlayersLanguage) {
    struct Case {
        const char* Language;
        const char* Code;
        const char* Title;
    };
    const Case cases[] = {
        {"English", "en", "Page not opened"},
        {"Japanese", "ja", "ページを開けませんでした"},
        {"Portuguese", "pt", "Não foi possível abrir a página"},
    };
    for (const auto& [language, code, title] : cases) {
        // The device language is set before the launch, so each language gets a game of its own.
        GameDriver game({.SkipConsent = false, .BlankScenes = true, .ScreenSize = {540, 960}});
        game.Machine.Device.Language = language;
        game.Machine.Facilities.OpenerInstalled = false;
        game.Launch();
        game.WaitFor("AcceptPolicy");
        const std::filesystem::path documents = game->Engine.Assets.ContentFolder() / "documents" / code;
        // Each page is paired with a different way to close the notice, so one pass covers both
        // buttons.
        for (const auto& [button, page, close] :
             {std::tuple("PrivacyButton", "privacy-policy.html", "PageNotice/ConfirmButton"),
              std::tuple("TermsButton", "terms-of-service.html", "PageNotice/CloseButton")}) {
            game.Tap(button);
            game.WaitFor("PageNotice");
            // For a shipped page the notice gives a plain file path in the folder of the player's
            // language, not a file URL.
            EXPECT_EQ(game.Text("PageNotice/Where"), (documents / page).string()) << code;
            EXPECT_EQ(game.Text("PageNotice/Title"), title);
            // Exactly one entry per tap; the two pages have different paths and do not mix in the
            // count.
            EXPECT_EQ(game.Logs.Count("the page is at " + (documents / page).string()), 1) << code;
            game.ScreenshotIfAsked(fmt::format("page-notice-{}-{}", code, page));
            game.Tap(close);
            game.Run(0.1f);
            EXPECT_FALSE(game.IsShown("PageNotice")) << close;
        }
        EXPECT_THAT(game.Machine.Facilities.OpenedLinks, IsEmpty());
        // Accepting still works after two notices, so neither has left anything in front of the
        // window.
        game.Tap("AcceptButton");
        game.Run(0.5f);
        EXPECT_EQ(game->Engine.Preferences.GetString("AcceptPolicy"), "Accept");
        EXPECT_THAT(game.Errors(), IsEmpty()) << code;
    }
}

TEST(PageOpener, FromTheSettingsTellsWhereAWebPageIsAndOpensItOnceAnOpenerIsThere) {
    GameDriver game({.CompletedLevels = 1, .ScreenSize = {540, 960}});
    // Set before the start. The community address is used as it stands, while the policy address
    // is the web host with the page's name added.
    game.Options.EditSettings = [](Settings& settings) {
        settings.WebHost = "https://example.org";
        settings.CommunityUrl = "https://example.org/invite";
    };
    game.Machine.Facilities.OpenerInstalled = false;
    game.Start();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    game.Tap("SettingsButton");
    game.Run(0.3f);
    for (const auto& [button, where] : {std::pair("CommunityButton", "https://example.org/invite"),
                                        std::pair("PrivacyButton", "https://example.org/privacy-policy.html")}) {
        game.Tap(button);
        game.WaitFor("PageNotice");
        EXPECT_EQ(game.Text("PageNotice/Where"), where);
        game.ScreenshotIfAsked(fmt::format("page-notice-settings-{}", button));
        game.Tap("PageNotice/ConfirmButton");
        game.Run(0.1f);
        EXPECT_FALSE(game.IsShown("PageNotice"));
    }
    // Closing the notices must not close the panel they were opened from.
    EXPECT_TRUE(game.IsShown("SettingsPanel"));

    // Changed while the game runs: the next tap already opens the page, so the missing opener is
    // not remembered.
    game.Machine.Facilities.OpenerInstalled = true;
    // Drops the entries of the earlier taps, so the checks below concern this tap alone.
    game.Logs.Clear();
    game.Tap("TermsButton");
    game.Run(0.1f);
    EXPECT_FALSE(game.IsShown("PageNotice"));
    EXPECT_THAT(game.Machine.Facilities.OpenedLinks, ElementsAre("https://example.org/terms-of-service.html"));
    EXPECT_EQ(game.Logs.Count("Opened https://example.org/terms-of-service.html"), 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember
