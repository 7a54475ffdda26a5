#include "Engine/Data/Files.h"
#include "Support/StagedBattle.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;

/// The disk fills up in the middle of a battle: the battle is still won, the save keeps what it had, and the win is
/// written with the first save once there is room again.
TEST(FullDisk, LosesNothingThatWasSavedAndThePlayGoesOn) {
    StagedBattle game({{.Units = {{"archer", 2, 1, 1}}}}, {.BlankHome = true});
    const fs::path temp = game.Folders.Files() / "temp.json";
    ASSERT_EQ(game.ReadSave()->MaxCompletedLevel, 0);
    const std::string before = ReadTextFile(game.Folders.Files() / "state.json");

    fs::remove(temp);
    fs::create_symlink("/dev/full", temp);
    ASSERT_TRUE(game.WinFirstWave());
    EXPECT_EQ(game.User().MaxCompletedLevel, 1);
    EXPECT_EQ(game.ReadSave()->MaxCompletedLevel, 0);
    EXPECT_EQ(ReadTextFile(game.Folders.Files() / "state.json"), before);
    EXPECT_THAT(game.Errors(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(game.Errors(), Each(HasSubstr("Failed to save user state: ")));

    fs::remove(temp);
    game.Quit();
    game.Start();
    EXPECT_EQ(game.User().MaxCompletedLevel, 1);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Ember
