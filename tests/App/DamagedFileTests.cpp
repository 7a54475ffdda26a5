#include "Core/User/UserData.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/JsonValue.h"
#include "Support/FaultRounds.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

#include <random>

namespace Ember {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Damage { Truncated, BitsFlipped, Junk, WrongType, DeepNesting };
constexpr Damage Damages[] = {Damage::Truncated, Damage::BitsFlipped, Damage::Junk, Damage::WrongType,
                              Damage::DeepNesting};
constexpr const char* DamageNames[] = {"truncated", "bits flipped", "junk", "wrong type", "deep nesting"};

/// The document with one of its values, chosen by `countdown`, swapped for a value of another kind.
JsonValue Retyped(const JsonValue& value, int& countdown, std::mt19937_64& random) {
    if (countdown-- == 0) {
        const JsonValue others[] = {JsonValue(),
                                    JsonValue(true),
                                    JsonValue(-1),
                                    JsonValue(1e300),
                                    JsonValue("\xff"),
                                    JsonValue::Array{JsonValue(1)},
                                    JsonValue::Object{{"x", JsonValue(1)}}};
        JsonValue other = value;
        while (other.IsArray() == value.IsArray() && other.IsObject() == value.IsObject() &&
               other.IsString() == value.IsString() && other.IsNumber() == value.IsNumber())
            other = others[std::uniform_int_distribution<std::size_t>(0, std::size(others) - 1)(random)];
        return other;
    }
    if (value.IsArray()) {
        JsonValue::Array items;
        for (const JsonValue& item : value.AsArray())
            items.push_back(Retyped(item, countdown, random));
        return items;
    }
    if (value.IsObject()) {
        JsonValue::Object members;
        for (const auto& [key, member] : value.AsObject())
            members.emplace_back(key, Retyped(member, countdown, random));
        return members;
    }
    return value;
}

int CountValues(const JsonValue& value) {
    int count = 1;
    if (value.IsArray())
        for (const JsonValue& item : value.AsArray())
            count += CountValues(item);
    if (value.IsObject())
        for (const auto& [key, member] : value.AsObject())
            count += CountValues(member);
    return count;
}

/// A good file after that damage. `packed` is MessagePack, else the file is JSON.
std::string Damaged(const std::string& good, Damage damage, bool packed, std::mt19937_64& random) {
    const auto any = [&random](std::size_t highest) {
        return std::uniform_int_distribution<std::size_t>(0, highest)(random);
    };
    std::string bad = good;
    switch (damage) {
    case Damage::Truncated:
        bad.resize(any(good.size() - 1));
        break;
    case Damage::BitsFlipped:
        for (std::size_t flips = 1 + any(7); flips > 0; --flips)
            bad[any(bad.size() - 1)] ^= static_cast<char>(1 << any(7));
        break;
    case Damage::Junk:
        bad.resize(any(4096));
        for (char& byte : bad)
            byte = static_cast<char>(any(255));
        break;
    case Damage::WrongType:
        if (packed)
            return std::string(1, static_cast<char>(any(0x7f))); // a bare number
        else {
            const JsonValue document = JsonValue::Parse(good);
            int countdown = static_cast<int>(any(static_cast<std::size_t>(CountValues(document)) - 1));
            return Retyped(document, countdown, random).Dump();
        }
    case Damage::DeepNesting:
        bad = packed ? std::string(100'000, '\x91') + '\xc0' : std::string(100'000, '[') + std::string(100'000, ']');
        break;
    }
    return bad;
}

/// Calls `check(damaged text, what was done)` for each kind of damage, as many times over as the rounds ask.
void ForEachDamage(const std::string& good, bool packed,
                   const std::function<void(const std::string&, std::string)>& check) {
    std::mt19937_64 random(std::hash<std::string>()(good));
    for (int round = 0; round < FaultRounds(); ++round) {
        for (std::size_t kind = 0; kind < std::size(Damages); ++kind) {
            const std::string bad = Damaged(good, Damages[kind], packed, random);
            check(bad, fmt::format("{}, round {}", DamageNames[kind], round));
        }
    }
}

/// The files of a folder that hold exactly these bytes.
std::vector<fs::path> FilesHolding(const fs::path& folder, const std::string& bytes) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && ReadFile(entry.path()) == bytes)
            found.push_back(entry.path().filename());
    return found;
}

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
        const bool wasRead = game.Errors().empty();
        if (!wasRead) {
            EXPECT_THAT(game.Errors().front(), HasSubstr("state.json")) << trace;
            EXPECT_EQ(game.User().MaxCompletedLevel, 0) << trace;
        }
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
        EXPECT_EQ(game.User().MaxCompletedLevel, 3) << trace;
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
    ASSERT_THAT(japanese, testing::Contains("\u30b7\u30e7\u30c3\u30d7")); // "Shop"
    game.Quit();
    const fs::path table = game.Folders.PersistentData() / "languages" / "ja.bytes";
    ForEachDamage(game.Content.Read("locale/ja.bytes"), true, [&](const std::string& bad, const std::string& trace) {
        WriteFile(table, bad);
        game.Start();
        EXPECT_EQ(game.Texts(), japanese) << trace;
        EXPECT_THAT(game.Errors(), IsEmpty()) << trace; // as the locale does with every failure: silently
        game.Quit();
    });
}

struct ContentFile {
    const char* Path;
    bool IsPacked = false;
};

class DamagedContentTest : public testing::TestWithParam<ContentFile> {};

TEST_P(DamagedContentTest, StopsTheStartOrIsTakenAndNeverWritesOverTheSave) {
    GameDriver game;
    game.Start();
    game.Quit();
    const fs::path save = game.Folders.Files() / "state.json";
    const std::string goodSave = ReadFile(save);
    const std::string good = game.Content.Read(GetParam().Path);

    ForEachDamage(good, GetParam().IsPacked, [&](const std::string& bad, const std::string& trace) {
        game.Content.Write(GetParam().Path, bad);
        // What the game cannot be made of is refused before anything starts, with one line for the player.
        try {
            game.Launch();
        } catch (const std::runtime_error& refused) {
            EXPECT_THAT(refused.what(), HasSubstr(fs::path(GetParam().Path).stem().string())) << trace;
            EXPECT_EQ(ReadFile(save), goodSave) << trace;
            return;
        }
        const Runner::Status status = game.FinishStartUp();
        if (status == Runner::Status::Failed) {
            EXPECT_THAT(game.Errors(), Not(IsEmpty())) << trace;
            game.Quit();
            EXPECT_EQ(ReadFile(save), goodSave) << trace;
        } else {
            EXPECT_EQ(status, Runner::Status::Started) << trace;
            game.Run(2.0f);
            game.Quit();
            EXPECT_NE(game.ReadSave(), nullptr) << trace;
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
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
} // namespace Ember
