/*
 * Follows the names in the built content to what they stand for: a sprite in the right group, a
 * model with its clips, a translated term, a glyph in a font, a sound. The fixture reads the
 * shipped configuration and the asset catalog anew for each test, and the tests look names from
 * the former up in the latter. Most checks are EXPECTs inside loops, so that one run reports many
 * missing names and not just the first. The battlefield test stands outside the fixture and starts
 * a game instead.
 */
#include "App/GameContent.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Base/Names.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/MessagePack.h"
#include "Engine/Render/Model.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/Utf8.h"
#include "Support/GameDriver.h"
#include "Support/ShippedContent.h"

#include <gmock/gmock.h>

#include <set>

// Whatever the content names has to exist.
namespace Ember {
namespace {

class ContentNames : public testing::Test {
protected:
    using Texts = std::map<std::string, std::string>;

    // The table is an array whose first item maps a term to nested arrays, with the text at
    // [0][0]: [{"Title": [["Play"]]}] gives "Title" the text "Play".
    Texts ReadLanguage(const std::string& code) const {
        Texts texts;
        // Has to be a named variable: the loop below walks a reference into it, which would dangle
        // if the table were a temporary.
        const JsonValue table = FromMessagePack(ReadFile(PathOf(code, "text")));
        for (const auto& [term, entry] : table.AsArray().at(0).AsObject())
            texts[term] = entry.AsArray().at(0).AsArray().at(0).AsString();
        return texts;
    }

    // An asset is found by address and type together. Throwing fails the test with the missing
    // name in the message, where a null pointer would crash it.
    std::filesystem::path PathOf(const std::string& address, std::string_view type) const {
        const AssetLocation* asset = _catalog.Find(address, type);
        if (!asset)
            throw std::runtime_error(fmt::format("There is no {} '{}'", type, address));
        return _content.Folder / asset->Path;
    }

    // ASSERT leaves this helper alone and not the test that called it, so the caller's loop goes
    // on to the next sprite. Being in the catalog is not enough: the sprite must carry the group's
    // name among its labels.
    void ExpectSprite(const std::string& name, ResourceGroup group) const {
        const AssetLocation* sprite = _catalog.Find(name, "sprite");
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_THAT(sprite->Labels, testing::Contains(EnumName(group))) << name;
    }

    // Units first, then heroes. The pointers lead into _model and hold as long as the fixture
    // does.
    std::vector<const IUnit*> Fighters() const {
        std::vector<const IUnit*> fighters;
        for (const auto& [id, unit] : _model.UnitsConfigs.Configs)
            fighters.push_back(&unit);
        for (const auto& [id, hero] : _model.HeroesConfigs.Configs)
            fighters.push_back(&hero);
        return fighters;
    }

    // Members are initialised in the order of their declaration, and both _model and _catalog are
    // made from _content, so it has to stay first.
    const ShippedContent _content{GameContent::BuiltFolder()};
    const SystemModel& _model = _content.Model;
    const AssetCatalog _catalog = AssetCatalog::Read(_content.Folder);
};

TEST_F(ContentNames, SpritesAreInTheGroupsWhereTheScreensLook) {
    for (const IUnit* fighter : Fighters())
        ExpectSprite(_model.UnitsPortraitsConfig.Configs.At(fighter->Id).PortraitId, ResourceGroup::portraits);
    // The table is keyed by the rarity's name, so a rarity added to the enum needs a row of its
    // own here.
    for (const Rarity rarity : EnumValues<Rarity>())
        ExpectSprite(_model.UnitCardVisualsConfig.Configs.At(EnumName(rarity)).Bg, ResourceGroup::portraits);
    for (const auto& [id, ability] : _model.AbilitiesConfig.Configs)
        ExpectSprite(ability->Icon, ResourceGroup::abilities);
    for (const LocationModel& location : _model.LocationsModel.Locations) {
        ExpectSprite(location.ImageKey, ResourceGroup::locations_images);
        EXPECT_NE(_catalog.Find(location.LevelConfig, "text"), nullptr) << location.LevelConfig;
    }
}

TEST_F(ContentNames, EveryFighterHasAModelWithAllItsClips) {
    for (const IUnit* fighter : Fighters()) {
        // The set folds equal names into one, so a model shared by the player's and the enemy's
        // side is read once.
        for (const std::string& name : std::set{fighter->PlayerPrefab, fighter->EnemyPrefab}) {
            const auto model = Model::FromFile(PathOf(name, "model"));
            for (const char* clip : {"Idle", "Run", "Attack", "Skill", "Die"})
                EXPECT_NE(model->Rig().FindClip(clip), nullptr) << name << " " << clip;
        }
    }
}

TEST_F(ContentNames, EveryTermOfTheConfigurationIsDefined) {
    // Starts with a term that none of the tables below is asked for, then gathers the rest from
    // them. The set drops repeats, so a missing term is reported once however many entries use it.
    std::set<std::string> terms{"Preloader_text_1"};
    for (const IUnit* fighter : Fighters()) {
        const UnitLocalizeConfig& texts = _model.UnitsLocalizeConfig.Configs.At(fighter->Id);
        terms.insert({texts.NameKey, texts.DescriptionKey});
    }
    for (const auto& [id, ability] : _model.AbilitiesConfig.Configs)
        terms.insert({ability->NameKey, ability->DescriptionKey});
    for (const auto& [rarity, look] : _model.UnitCardVisualsConfig.Configs)
        terms.insert(look.LocaleKey);
    for (const LocationModel& location : _model.LocationsModel.Locations)
        terms.insert(location.NameKey);
    for (const MetaTabInfo& tab : _model.MetaTabsConfig.MetaTabInfos)
        terms.insert(tab.LocaleKey);
    for (const QuestModel& quest : _model.QuestSettingsModel.QuestModels)
        terms.insert(quest.DescriptionKey);
    for (const MechanicUnlockModel& mechanic : _model.CoreModel.MechanicsUnlock)
        terms.insert(mechanic.LocaleKey);
    for (const TutorialModel& tutorial : _model.TutorialModel.Tutorials) {
        for (const Step& step : tutorial.steps) {
            for (const auto& highlight : step.highlights) {
                // An empty id means a highlight without a text, which needs no term.
                if (!highlight->bubbleLocaleId.empty())
                    terms.insert(highlight->bubbleLocaleId);
            }
        }
    }

    const Texts english = ReadLanguage("en");
    for (const std::string& term : terms)
        EXPECT_TRUE(english.contains(term)) << term;
}

TEST_F(ContentNames, EveryTextIsTranslatedWithItsArgumentsAndCanBeDrawn) {
    const Font fallback("text_fallback", PathOf("text_fallback", "font"));
    const Font bold("text_bold", PathOf("text_bold", "font"));
    const Font black("text_black", PathOf("text_black", "font"));
    const Texts english = ReadLanguage("en");
    // English is compared with itself for the arguments, which cannot fail, but its texts still
    // have to be non-empty and drawable.
    for (const char* language : {"en", "ja", "pt"}) {
        for (const auto& [term, text] : ReadLanguage(language)) {
            SCOPED_TRACE(fmt::format("{} in {}", term, language));
            EXPECT_FALSE(text.empty());
            // Compares presence alone, so a translation may move or repeat an argument but not
            // drop or add one. A term unknown to English makes at() throw, which fails the test
            // too.
            for (const char* argument : {"{0}", "{1}", "{2}"})
                EXPECT_EQ(text.find(argument) == text.npos, english.at(term).find(argument) == text.npos);
            // Works on code points, as a Japanese character takes several bytes in UTF-8. A
            // character has to be in both the bold and the black font, or else in the fallback:
            // one that bold has and black lacks passes if the fallback has it. Line breaks and
            // zero-width spaces need no glyph.
            for (const char32_t c : DecodeUtf8(text))
                EXPECT_TRUE(c == '\n' || c == ZeroWidthSpace || (bold.Has(c) && black.Has(c)) || fallback.Has(c))
                    << EncodeUtf8({&c, 1});
        }
    }
}

TEST_F(ContentNames, JapaneseNamesAHeroOneWay) {
    // The search looks inside the whole text, so longer words that contain this one fail as well.
    for (const auto& [term, text] : ReadLanguage("ja"))
        EXPECT_EQ(text.find("ヒーロー"), text.npos) << term << ": a hero is 英雄";
}

TEST_F(ContentNames, EveryConfiguredSoundHasItsClip) {
    // The clip's type doubles as the address of its sound in the catalog.
    const JsonValue config = JsonValue::Parse(ReadTextFile(PathOf("SoundManagerConfig", "text")));
    for (const JsonValue& clip : config.At("Clips").AsArray())
        EXPECT_NE(_catalog.Find(clip.At("ClipType").AsString(), "sound"), nullptr) << clip.At("ClipType").AsString();
}

// The battlefields are built in code, so the game has to be composed to find them.
TEST(ContentTemplates, EveryLocationOpensTheOneBattlefield) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    const auto& locations = game.Configs().LocationsModel.Locations;
    // Has to stop the test, since front() of an empty list is undefined.
    ASSERT_FALSE(locations.empty());
    const LocationModel& first = locations.front();
    for (const LocationModel& location : locations) {
        EXPECT_EQ(location.LocationPrefab, first.LocationPrefab);
        EXPECT_EQ(location.ResourceGroup, first.ResourceGroup);
    }
    // Found by the name that the locations share; the template's group must then be theirs as
    // well, or the two would disagree about where the battlefield belongs.
    const NodeTemplate* battlefield = game->Engine.Templates.Find(first.LocationPrefab);
    ASSERT_NE(battlefield, nullptr) << first.LocationPrefab;
    EXPECT_EQ(battlefield->Group, EnumName(first.ResourceGroup));
}

TEST_F(ContentNames, NoResourceGroupWaitsForADownload) {
    // A group with no bundles has nothing to fetch. Walking the enum covers a group added later
    // without a change here.
    for (const ResourceGroup group : EnumValues<ResourceGroup>())
        EXPECT_THAT(_catalog.BundlesOf(EnumName(group)), testing::IsEmpty()) << EnumName(group);
}

} // namespace
} // namespace Ember
