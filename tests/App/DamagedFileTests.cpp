/*
 * Damages one file at a time, starts the game on it and checks what survives: the save, the
 * preferences, a downloaded language table, then the content files. Each test first lets a healthy
 * game run and quit, which gives it good files or texts to compare with. One driver then serves
 * all rounds of a test, so a round must quit the game and clear away whatever would colour the
 * next.
 */
#include "Core/Locale/LanguageSource.h"
#include "Core/User/UserData.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/JsonValue.h"
#include "Support/FileDamage.h"
#include "Support/GameDriver.h"
#include "Support/RandomPlayer.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

/// The files of a folder that hold exactly these bytes.
std::vector<fs::path> FilesHolding(const fs::path& folder, const std::string& bytes) {
    // Looks at the folder itself, not at subfolders, and returns bare file names in whatever order
    // the directory gives them.
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && ReadFile(entry.path()) == bytes)
            found.push_back(entry.path().filename());
    return found;
}

// Clears the copies set aside in one round, so that the next is judged by its own copy alone.
void RemoveAside(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".unreadable") != std::string::npos)
            fs::remove(entry.path());
}

TEST(DamagedFileTest, ASaveThatCannotBeReadIsKeptAsideAndTheGameStartsAfresh) {
    GameDriver game({.CompletedLevels = 3});
    game.Start();
    game.Quit();
    const fs::path save = game.Folders.Files() / "state.json";
    const std::string good = ReadFile(save);

    ForEachDamage(good, false, [&](const std::string& bad, const std::string& trace) {
        WriteFile(save, bad);
        game.Start();
        // No error after the start means that the damaged save was accepted; this decides which of
        // the two outcomes the rest of the round expects.
        const bool wasRead = game.Errors().empty();
        if (!wasRead) {
            EXPECT_THAT(game.Errors().front(), HasSubstr("state.json")) << trace;
            // A fresh player has completed no level, while the undamaged save holds 3.
            EXPECT_EQ(game.User().MaxCompletedLevel, 0) << trace;
        }
        // What was taken is played on.
        RandomPlayer player(game, std::hash<std::string>()(trace));
        for (int action = 0; action < 60; ++action)
            player.Act();
        if (wasRead)
            EXPECT_THAT(game.Errors(), IsEmpty()) << trace << ": " << player.Journal();
        game.Quit();
        // One that reads is taken, and written again in the game's own form; one that does not is kept aside.
        if (wasRead)
            EXPECT_NE(game.ReadSave(), nullptr) << trace;
        else
            EXPECT_THAT(FilesHolding(game.Folders.Files(), bad), testing::Contains(fs::path("state.json.unreadable")))
                << trace;
        RemoveAside(game.Folders.Files());
    });
}

TEST(DamagedFileTest, DamagedPreferencesAreStartedAfresh) {
    GameDriver game({.CompletedLevels = 3});
    game.Start();
    game.Quit();
    const fs::path file = game.Folders.PreferencesFile();
    const std::string good = ReadFile(file);
    ForEachDamage(good, false, [&](const std::string& bad, const std::string& trace) {
        WriteFile(file, bad);
        game.Start();
        // The progress of 3 levels lives in the save, so losing the preferences must not touch it.
        EXPECT_EQ(game.User().MaxCompletedLevel, 3) << trace;
        // Holds for an empty list too: damage may pass unnoticed, but an error about anything else
        // fails the round.
        EXPECT_THAT(game.Errors(), Each(HasSubstr("preferences"))) << trace;
        game.Quit();
        WriteFile(file, good);
    });
}

TEST(DamagedFileTest, ADamagedDownloadedLanguageTableGivesWayToTheBuiltOne) {
    GameDriver game(
        {.CompletedLevels = 3, .EditNewPlayer = [](UserData& user) { user.SetCurrentLanguage("Japanese"); }});
    game.Start();
    game.Restart(); // the new player's language is the save's, and takes effect at the next start
    const std::vector<std::string> japanese = game.Texts();
    // Without this, a game that stayed in another language would make the comparisons below pass
    // for the wrong reason.
    ASSERT_THAT(japanese, testing::Contains("\u30b7\u30e7\u30c3\u30d7")); // "Shop"
    game.Quit();
    const fs::path table = game.Folders.PersistentData() / "languages" / "ja.bytes";
    // The damaged bytes come from the built table but go to the downloaded table's place, so the
    // built one stays whole to fall back on.
    ForEachDamage(game.Content.Read("locale/ja.bytes"), true, [&](const std::string& bad, const std::string& trace) {
        WriteFile(table, bad);
        game.Start();
        // A flipped bit inside a text can leave a table that reads, and then it is the player's table as it stands.
        bool reads = true;
        // Unpacks the same bytes as a yardstick: an exception, no languages at all, or a first
        // language without a value each count as unreadable.
        try {
            const LanguageSource unpacked = LanguageSource::Unpack(bad);
            reads = !unpacked.Languages.empty() && unpacked.Languages.front().has_value();
        } catch (const std::exception&) {
            reads = false;
        }
        if (!reads)
            EXPECT_EQ(game.Texts(), japanese) << trace;
        EXPECT_THAT(game.Errors(), IsEmpty()) << trace; // as the locale does with every failure: silently
        game.Quit();
    });
}

struct ContentFile {
    const char* Path;
    bool IsPacked = false;
};

// Runs the test below once for each content file in the list at the end.
class DamagedContentTest : public testing::TestWithParam<ContentFile> {};

TEST_P(DamagedContentTest, StopsTheStartOrIsTakenAndNeverWritesOverTheSave) {
    GameDriver game;
    game.Start();
    game.Quit();
    const fs::path save = game.Folders.Files() / "state.json";
    // Kept byte for byte, as a refused or failed start must leave exactly this on the disk.
    const std::string goodSave = ReadFile(save);
    const std::string good = game.Content.Read(GetParam().Path);

    ForEachDamage(good, GetParam().IsPacked, [&](const std::string& bad, const std::string& trace) {
        // Replaces the file with a damaged form of the good bytes, so damage does not add up from
        // round to round.
        game.Content.Write(GetParam().Path, bad);
        // What the game cannot be made of is refused before anything starts, with one line for the player.
        try {
            game.Launch();
        } catch (const std::runtime_error& refused) {
            // The message needs to hold just the stem: for "configs/units.json" that is "units".
            EXPECT_THAT(refused.what(), HasSubstr(fs::path(GetParam().Path).stem().string())) << trace;
            EXPECT_EQ(ReadFile(save), goodSave) << trace;
            // Leaves the lambda, not the test: the next damage still gets its round.
            return;
        }
        const Runner::Status status = game.FinishStartUp();
        if (status == Runner::Status::Failed) {
            EXPECT_THAT(game.Errors(), Not(IsEmpty())) << trace;
            // Quits before the comparison, so that a save written on the way out would be caught
            // as well.
            game.Quit();
            EXPECT_EQ(ReadFile(save), goodSave) << trace;
        } else {
            // A start that has not failed must have finished; a status in between fails here.
            EXPECT_EQ(status, Runner::Status::Started) << trace;
            // What was taken is played on: it may well be logged as wrong, but it must not bring the game down.
            RandomPlayer player(game, std::hash<std::string>()(trace));
            for (int action = 0; action < 60; ++action)
                player.Act();
            game.Quit();
            EXPECT_NE(game.ReadSave(), nullptr) << trace;
            // Play has changed the save, so the good one goes back for the next round to start
            // from and compare with.
            WriteFile(save, goodSave);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, DamagedContentTest,
                         testing::Values(ContentFile{"levels/0.json"}, ContentFile{"configs/units.json"},
                                         ContentFile{"configs/heroes.json"}, ContentFile{"configs/quests.json"},
                                         ContentFile{"configs/meta_chests.json"}, ContentFile{"configs/state.json"},
                                         ContentFile{"settings.json"}, ContentFile{"locale/en.bytes", true},
                                         ContentFile{"locale/languages.json"}),
                         [](const auto& test) {
                             std::string name = test.param.Path;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names: "configs/meta_chests.json" becomes "configsmetachestsjson".
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
} // namespace Ember
