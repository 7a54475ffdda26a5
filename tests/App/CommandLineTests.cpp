/*
 * Checks that command-line arguments become the right fields or an error that names the culprit,
 * and that the game's content opens from the built folder, with settings laid over it from a
 * separate file. The command-line tests go through one helper that puts the program name in front.
 */
#include "App/CommandLine.h"
#include "App/GameContent.h"
#include "Engine/Data/Files.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes the list by value, so the program name can go in at index 0 without changing the caller's
// own list.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "emberhollow");
    return CommandLine::Parse(arguments);
}

TEST(CommandLineTest, ReadsEveryOption) {
    // Covers both forms, a value as the next argument and one after an equals sign, and a value
    // with a space in it.
    const CommandLine line =
        Parse({"--data-dir", "a b", "--content=c", "--settings", "s.json", "--size", "540x1200", "--seed", "42"});
    EXPECT_EQ(line.DataFolder, "a b");
    EXPECT_EQ(line.ContentFolder, "c");
    EXPECT_EQ(line.SettingsFile, "s.json");
    EXPECT_EQ(line.WindowSize, glm::ivec2(540, 1200));
    EXPECT_EQ(line.Seed, 42u);
    EXPECT_THAT(Parse({"--help"}).Help, HasSubstr("--data-dir"));
    EXPECT_TRUE(Parse({"--version"}).ShowVersion);
}

TEST(CommandLineTest, NamesABadOption) {
    // The offending argument stands first in each case, since the check looks for element 0 in the
    // message.
    const std::vector<const char*> cases[] = {
        {"--fast"},          {"stray"},        {"--size", "540"}, {"--size", "0x0"},  {"--size", "540x1200x3"},
        {"--seed", "three"}, {"--seed", "-1"}, {"--seed"},        {"--data-dir", ""},
    };
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { Parse(arguments); }, ThrowsMessage<std::exception>(HasSubstr(arguments[0])));
}

TEST(GameContentTest, ShipsOfflineAndTakesAnOverlay) {
    const TempFolder folder;
    WriteFile(folder / "mine.json", R"({"Version": "1.0.1"})");
    const Settings settings = GameContent::Open(GameContent::BuiltFolder(), folder / "mine.json").Settings;
    // The overlay sets the version alone, so the identifier below must still come from the built
    // settings.
    EXPECT_EQ(settings.Version, "1.0.1");
    EXPECT_EQ(settings.AppId, "emberhollow");
    EXPECT_EQ(settings.StaticHost + settings.ApiHost + settings.StatisticsHost + settings.WebHost +
                  settings.CommunityUrl,
              "");
}

TEST(GameContentTest, NamesABadFolderOrSettingsFile) {
    const TempFolder folder;
    EXPECT_THAT([&] { GameContent::Open(folder.Path()); },
                ThrowsMessage<std::exception>(HasSubstr(folder.Path().string())));
    // The null entry must stay first: it stands for a missing file, and each later text overwrites
    // the one before.
    for (const char* text : {static_cast<const char*>(nullptr), "{", "[]", R"({"IsLogEnabled": "perhaps"})"}) {
        if (text)
            WriteFile(folder / "mine.json", text);
        EXPECT_THAT([&] { GameContent::Open(GameContent::BuiltFolder(), folder / "mine.json"); },
                    ThrowsMessage<std::exception>(HasSubstr("mine.json")));
    }
}

} // namespace
} // namespace Ember
