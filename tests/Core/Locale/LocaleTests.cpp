/*
 * Checks which text a term yields as the saved choice, the device language, the language files and
 * the downloads vary. The locale tests run a whole game through GameDriver, change user data or
 * files, and read the outcome through Translate. User data and language files last across Restart,
 * so the steps of a test build on one another and their order counts. PackTable makes the packed
 * tables that tests add by hand, write as files or serve. Table parsing and font lookup are
 * checked without a game.
 */
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Locale/Localize.h"
#include "Engine/Data/Files.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/TextLabel.h"
#include "Support/GameDriver.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The table calls its language "xx", yet tests load it as "en", "ja" or "pt": the code comes from
// the caller or the file name, not from the bytes. With one language there is one text per term,
// so {"a", "x"} gives "a" the list ["x"].
std::string PackTable(const std::map<std::string, std::string>& texts) {
    LanguageSource table{
        .Languages = {LanguageData{"xx", "A name that makes the table longer than any error page would be"}}};
    for (const auto& [term, text] : texts)
        table.Dictionary[term] = {{text}, term};
    return table.Pack();
}

std::string Translate(std::string_view term) {
    return LocalizationExtensions::Localize(term);
}

// The literals are split after some escapes because a hex escape swallows the hex digits behind
// it: \xA1 and a following letter a would become one escape.
TEST(LanguageTable, ReadsItsPackedFormAndRefusesWhatCannotBeMergedWhole) {
    // [{"a": [["x"], nil, 7]}, [["en"]], 7]: records may be shorter or longer than their fields.
    const LanguageSource table = LanguageSource::Unpack("\x93\x81\xA1"
                                                        "a\x93\x91\xA1x\xC0\x07\x91\x91\xA2"
                                                        "en\x07");
    EXPECT_THAT(table.Dictionary.at("a").Languages, ElementsAre("x"));
    EXPECT_EQ(table.Languages.at(0)->Code, "en");

    const std::string whole = PackTable({{"a", "x"}});
    // A wrong shape must throw, since a half-filled result would look like a table with few texts.
    // The last case is a good table less its final byte.
    for (const std::string& bytes : {"\xC0"s, "\x80"s, "\x92\x80\x90"s,
                                     "\x92\x81\xA1"
                                     "a\x91\x90\x91\x90"s,
                                     whole.substr(0, whole.size() - 1)})
        EXPECT_ANY_THROW(LanguageSource::Unpack(bytes)) << testing::PrintToString(bytes);
}

TEST(Locale, StartsInTheSavedLanguageElseTheDevicesElseEnglish) {
    GameDriver game({.BlankScenes = true});
    game.Machine.Device.Language = "Japanese";
    game.Start();
    EXPECT_EQ(Translate("hud_yes"), "はい");
    EXPECT_EQ(game.ReadSave()->CurrentLanguage(), "Japanese");

    // The device still says Japanese, so "Sim" shows that the saved choice comes first.
    game.User().SetCurrentLanguage("pt");
    game.Restart();
    EXPECT_EQ(Translate("hud_yes"), "Sim");

    game.User().SetCurrentLanguage("");
    game.Machine.Device.Language = "Finnish";
    game.Restart();
    EXPECT_EQ(Translate("hud_yes"), "Yes");
}

TEST(Locale, IncompleteTablesKeepEachTextInItsOwnLanguage) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    LocaleController& locale = game->View.Locale;
    locale.DeserializeAndAddLanguage("en",
                                     PackTable({{"all", "en"}, {"not_ja", "en"}, {"blank", "en"}, {"bad", "{0} {7"}}));
    locale.DeserializeAndAddLanguage("ja", PackTable({{"all", "ja"}, {"blank", ""}, {"only_ja", "ja"}}));
    locale.DeserializeAndAddLanguage("pt", PackTable({{"all", "pt {0}"}, {"not_ja", "pt"}}));

    // A text is sought in the current language, then in English, and at last the term itself is
    // shown. For "pt", not_ja has its own text, blank comes from English, and only_ja stays
    // "only_ja", as Japanese is no fallback.
    const std::map<std::string, std::string> expected{
        {"en", "en,en,en,only_ja,none"}, {"ja", "ja,en,en,ja,none"}, {"pt", "pt {0},pt,en,only_ja,none"}};
    // std::map goes by key, so "pt" comes last and stays the current language for the checks after
    // the loop.
    for (const auto& [code, texts] : expected) {
        game.User().SetCurrentLanguage(code);
        EXPECT_EQ(fmt::format("{},{},{},{},{}", Translate("all"), Translate("not_ja"), Translate("blank"),
                              Translate("only_ja"), Translate("none")),
                  texts);
    }
    EXPECT_EQ(LocalizationExtensions::Localize("all", 5), "pt 5");
    // The brace is never closed; the raw text comes back instead of an exception.
    EXPECT_EQ(LocalizationExtensions::Localize("bad", 5), "{0} {7");

    Node& node = game->Boot.MainCanvas.AddChild("Label");
    const TextLabel& label = node.Add<TextLabel>();
    Localize& localize = node.Add<Localize>(locale, "not_ja");
    EXPECT_EQ(label.GetText(), "pt");
    game.User().SetCurrentLanguage("en");
    localize.SetTerm("");
    EXPECT_EQ(label.GetText(), "en");
}

TEST(Locale, ADownloadReplacesATableOnlyWhenItIsWhole) {
    LoopbackServer server;
    const std::string api = "/emberhollow/locale/api/v2";
    server.Serve("/projects/emberhollow/timeChecker.php", {.Body = "1700000000000"});
    server.Serve(api + "/has-update", {.Body = R"({"data":"yes"})"});
    GameDriver game({.EditSettings = [&](Settings& settings) { settings.StaticHost = settings.ApiHost = server.Url(); },
                     .BlankScenes = true});
    game.Start();
    EXPECT_THAT(server.Requests(api), IsEmpty());

    const std::string good = PackTable({{"hud_yes", "Aye"}, {"filler", std::string(100, 'x')}});
    server.Serve(api + "/get-locale", {.Body = good});
    game.Restart();
    EXPECT_EQ(Translate("hud_yes"), "Aye");
    EXPECT_THAT(game.User().LanguagesData.Languages, ElementsAre("en"));
    EXPECT_GT(game.User().LanguagesData.LastUpdate, 1);

    game.User().LanguagesData.LastUpdate = 1;
    game.User().LanguagesData.Languages.push_back("../escape");
    // Five bytes short, the table is refused: the earlier download stays in use, LastUpdate keeps
    // its 1, and the list entry that is no language code is dropped.
    server.Serve(api + "/get-locale", {.Body = good.substr(0, good.size() - 5)});
    game.Restart();
    EXPECT_EQ(Translate("hud_yes"), "Aye");
    EXPECT_THAT(game.User().LanguagesData.Languages, ElementsAre("en"));
    EXPECT_EQ(game.User().LanguagesData.LastUpdate, 1);

    WriteFile(game->View.Locale.GetLanguageFilepath("en"), "broken");
    // A replacement that was cut short leaves its temporary file, which is no table of that language.
    WriteFile(game->View.Locale.GetLanguageFilepath("pt").string() + ".new", good);
    // Both are listed, but "en" now has an unreadable table and "pt" just a temporary file. The
    // first gives way to the built-in "Yes", the second leaves the list.
    game.User().LanguagesData.Languages = {"en", "pt"};
    game.Restart();
    EXPECT_EQ(Translate("hud_yes"), "Yes");
    EXPECT_THAT(game.User().LanguagesData.Languages, ElementsAre("en"));
}

TEST(Locale, AnAppUpdateDropsTheDownloadsAlsoOfALanguageChosenByCode) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    const std::filesystem::path file = game->View.Locale.GetLanguageFilepath("pt");
    WriteFile(file, PackTable({{"hud_yes", "Velho"}}));
    game.User().SetCurrentLanguage("pt");
    game.Restart();
    ASSERT_EQ(Translate("hud_yes"), "Velho");

    // The assignment also resets the Languages list, so the file has to be found through the
    // chosen language, not through the list.
    game.User().LanguagesData = {.LocaleVersion = 1, .LastUpdate = 5};
    game.Restart();
    EXPECT_EQ(Translate("hud_yes"), "Sim");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(game.User().LanguagesData.LastUpdate, 0);
    EXPECT_EQ(game.User().LanguagesData.LocaleVersion, game->Engine.Version.GetIntAppVersion());
}

TEST(FontDB, FindsFontsInTheirExactCaseAndSpritesInAny) {
    LogSession session({.ErrorsToStderr = false});
    LogCapture logs;
    FontRegistry registry;
    FontDB fonts(registry);
    const auto font = std::make_shared<const Font>("Title", "title.otf");
    const auto sprites = std::make_shared<const InlineSprites>();
    fonts.Init(std::vector<Asset>{{"Title", font}, {"Icons", sprites}, {}});

    EXPECT_THAT(registry.FindFonts("Title"), ElementsAre(font.get()));
    EXPECT_EQ(fonts.GetFontAsset(7, "Title"), font);
    // The lookup before tied id 7 to the font, so the name no longer matters; the new id 9 below
    // is sought by name.
    EXPECT_EQ(fonts.GetFontAsset(7, "any name"), font);
    EXPECT_EQ(fonts.GetSpriteAsset(8, "ICONS"), sprites);
    EXPECT_EQ(fonts.GetFontAsset(9, "title"), nullptr);
    EXPECT_THAT(logs.Errors(), ElementsAre("Font [9] title not found"));
}

} // namespace
} // namespace Ember
