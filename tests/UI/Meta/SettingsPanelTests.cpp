#include "Core/Locale/LocaleController.h"
#include "Core/User/UserData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Support/GameDriver.h"
#include "Support/LabelClearance.h"
#include "Support/ShippedPage.h"
#include "Templates/Theme.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPanel : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    void Open(std::string_view language = {}) {
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
        if (!language.empty())
            game->View.Locale.CurrentLanguage = language;
        game.Tap("SettingsButton");
        game.Run(0.3f);
    }

    Color FaceOf(const char* code) const { return game.Get(fmt::format("Language_{}", code)).Get<Image>().Tint; }
    /// Taps the language in the open list; the list closes and the choice is stored everywhere.
    void Choose(const std::string& code) {
        game.Tap("Language_" + code);
        game.Run(0.2f);
        EXPECT_FALSE(game.IsShown("Language_" + code));
        EXPECT_EQ(game.User().CurrentLanguage(), code);
        EXPECT_EQ(game->Engine.Preferences.GetString("Language"), code);
        EXPECT_EQ(game->View.Locale.CurrentLanguage, code);
    }
    /// Opens the list, where the chosen language is marked.
    void ExpectMarked(const char* chosen, const char* other) {
        game.Tap("LanguagesButton");
        EXPECT_EQ(FaceOf(chosen), Theme::Gold);
        EXPECT_EQ(FaceOf(other), Theme::Cream);
    }
    bool IsTappable(const char* button) const { return game.Get(button).Get<Button>().Interactable; }

    GameDriver game{{.CompletedLevels = 1}};
};

TEST_F(SettingsPanel, OpensOverADimAndClosesAgain) {
    Open();
    EXPECT_TRUE(game.IsShown("SettingsPanel"));
    EXPECT_TRUE(game.IsShown("CloseSettingsButton"));
    game.Tap("CloseSettingsButton");
    EXPECT_FALSE(game.IsShown("SettingsPanel"));
    EXPECT_FALSE(game.IsShown("CloseSettingsButton"));
    game.Tap("SettingsButton");
    EXPECT_TRUE(game.IsShown("SettingsPanel"));
}

TEST_F(SettingsPanel, ALanguageChosenClosesTheListAndIsMarkedAlsoWhenStoredByName) {
    Open("Japanese");
    game.Run(0.1f);
    EXPECT_FALSE(game.IsShown("Language_ja"));
    ExpectMarked("ja", "en");
    Choose("pt");
    EXPECT_EQ(game.Text("SoundRow/Caption"), "Som");
    ExpectMarked("pt", "ja");
}

TEST_F(SettingsPanel, ALanguageWhoseTableFailsToLoadIsStillChosenAndStored) {
    game.Content.Write("locale/ja.bytes", "not a table");
    Open();
    game.Tap("LanguagesButton");
    Choose("ja");
    // The texts are what the localisation gives for a language without its table.
    EXPECT_NE(game.Text("SoundRow/Caption"), "効果音");
    ExpectMarked("ja", "en");

    game.Restart();
    game.WaitForScene(Scene::Meta);
    EXPECT_EQ(game.User().CurrentLanguage(), "ja");
}

TEST_F(SettingsPanel, CopyingTwiceQuicklyCopiesOnceAndTheVersionNamesItsParts) {
    Open();
    const std::string id = game.User().StatisticData.UserId;
    EXPECT_EQ(game.Text("UserIdText"), id);
    EXPECT_THAT(game.Text("VersionText"), testing::MatchesRegex(R"(1\.0\.0:0:[0-9]+)"));

    game.Tap("UserIdCopyButton");
    game.Tap("VersionCopyButton");
    EXPECT_EQ(game.Machine.Facilities.ClipboardText, id);
    game.Run(1.1f);
    game.Tap("VersionCopyButton");
    EXPECT_EQ(game.Machine.Facilities.ClipboardText, game.Text("VersionText"));

    // Closing completes the confirmation at once.
    game.Tap("CloseSettingsButton");
    game.Tap("SettingsButton");
    EXPECT_EQ(game.Get("CopiedText").Get<TextLabel>().Tint.A, 0.0f);
    game.Tap("UserIdCopyButton");
    EXPECT_EQ(game.Machine.Facilities.ClipboardText, id);
}

TEST_F(SettingsPanel, OfflineTheDocumentsOpenFromTheGameInItsLanguageAndWithAHostFromThere) {
    Open();
    EXPECT_FALSE(IsTappable("CommunityButton"));
    game.Tap("LanguagesButton");
    Choose("pt");
    for (const char* link : {"PrivacyButton", "TermsButton"}) {
        EXPECT_TRUE(IsTappable(link)) << link;
        game.Tap(link);
    }
    EXPECT_THAT(game.Machine.Facilities.OpenedLinks,
                ElementsAre(IsShippedPage("pt/privacy-policy.html"), IsShippedPage("pt/terms-of-service.html")));

    game.Machine.Facilities.OpenedLinks.clear();
    game.Options.EditSettings = [](Settings& settings) {
        settings.WebHost = "example.org/";
        settings.CommunityUrl = "https://example.org/invite";
    };
    game.Restart();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    game.Tap("SettingsButton");
    for (const char* link : {"CommunityButton", "PrivacyButton", "TermsButton"})
        game.Tap(link);
    EXPECT_THAT(game.Machine.Facilities.OpenedLinks,
                ElementsAre("https://example.org/invite", "https://example.org/privacy-policy.html",
                            "https://example.org/terms-of-service.html"));
}

/// From the start to the settings, open on the home screen.
void OpenSettings(GameDriver& game) {
    game.Start();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    game.Tap("SettingsButton");
    game.Run(0.5f);
}

// From the shortest screen, also between bars, to the tallest, in every language: the confirmation rises clear of the
// value it confirms and stays in its row, under the shadow along the row's top, for the whole of its animation; and
// the three links under the rows have labels of one size, clear of their sides: a long name takes two lines, and none
// shrinks the others.
TEST(SettingsLayout, CopiedStaysInItsRowAndTheLinksMatch) {
    struct Copy {
        const char* Button;
        const char* Value;
        const char* Row;
    };
    constexpr float TopShadow = 8; // reference pixels
    for (const glm::ivec2& size : EveryScreen) {
        for (const char* language : EveryLanguage) {
            GameDriver game({.CompletedLevels = 1, .ScreenSize = size});
            game.Machine.Device.Language = language;
            OpenSettings(game);
            const std::string screen = fmt::format("{} at {}x{}", language, size.x, size.y);

            std::vector<float> sizes;
            for (const char* link : {"CommunityButton", "PrivacyButton", "TermsButton"}) {
                const TextLabel& label = game.Get(std::string(link) + "/Label").Get<TextLabel>();
                const TextLayout& layout = label.GetLayout();
                EXPECT_TRUE(layout.Fits) << link << ", " << screen;
                EXPECT_GE(SideClearance(label, RectOf(game.Get(link)).ScreenRect()), layout.FontSize / 2)
                    << link << ", " << screen;
                EXPECT_EQ(layout.FontSize, label.Style().Size) << link << ", " << screen;
                sizes.push_back(layout.FontSize);
            }
            EXPECT_THAT(sizes, testing::Each(sizes.front())) << screen;

            for (const Copy& copy : {Copy{"UserIdCopyButton", "UserIdText", "UserIdRow"},
                                     Copy{"VersionCopyButton", "VersionText", "VersionRow"}}) {
                game.Tap(copy.Button);
                const TextLabel& copied = game.Get("CopiedText").Get<TextLabel>();
                const Rect row = RectOf(game.Get(copy.Row)).ScreenRect();
                const float shadow = TopShadow * FrameOf(copied.GetNode()).Matrix[0].x;
                int shown = 0;
                for (int step = 0; step < 70; ++step, game.Step()) {
                    if (copied.Tint.A == 0.0f)
                        continue;
                    ++shown;
                    const Rect label = copied.GetRect().ScreenRect();
                    const std::string where = fmt::format("{}, {}, step {}", copy.Button, screen, step);
                    EXPECT_FALSE(label.Overlaps(game.Get(copy.Value).Get<TextLabel>().GetRect().ScreenRect())) << where;
                    EXPECT_GE(label.Min.y, row.Min.y) << where;
                    EXPECT_LE(label.Max.y, row.Max.y - shadow) << where;
                    if (step == 40)
                        game.ScreenshotIfAsked(fmt::format("copied_{}x{}_{}", size.x, size.y, language));
                }
                EXPECT_GT(shown, 30) << copy.Button;
            }
            EXPECT_THAT(game.Errors(), IsEmpty()) << screen;
        }
    }
}

// The open list of languages hides the rows under it: from its first entry to its last, and across the rows' whole
// width, the screen looks the same whether those rows are there or not.
TEST(SettingsLanguages, TheOpenListShowsNothingOfTheRowsBehindItOnEveryScreen) {
    for (const glm::ivec2& size : EveryScreen) {
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        GameDriver game({.CompletedLevels = 1, .ScreenSize = size});
        OpenSettings(game);
        game.Tap("LanguagesButton");
        game.Run(0.5f);

        Rect list{Vec2(1e9f), Vec2(-1e9f)};
        for (const char* entry : {"Language_en", "Language_ja", "Language_pt"}) {
            const Rect rect = RectOf(game.Get(entry)).ScreenRect();
            list = {glm::min(list.Min, rect.Min), glm::max(list.Max, rect.Max)};
        }
        const Rect row = RectOf(game.Get("UserIdRow")).ScreenRect();
        list = {{row.Min.x, list.Min.y}, {row.Max.x, list.Max.y}};
        const Bitmap over = game.Capture();
        for (const char* row : {"UserIdRow", "VersionRow"})
            game.Get(row).SetActive(false);
        const Bitmap alone = game.Capture();

        // A pixel in from the edges, where the entries' own outlines are smoothed.
        const int differing = DifferingPixels(over, alone, {list.Min + 1.0f, list.Max - 1.0f});
        EXPECT_EQ(differing, 0) << where;
        EXPECT_THAT(game.Errors(), IsEmpty()) << where;
    }
}

} // namespace
} // namespace Ember
