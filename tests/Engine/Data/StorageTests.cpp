/*
 * Checks hashing, archives, file replacement, the database and the preferences, mostly by damaging
 * what they read or making their writes fail. Tests that touch the disk work in a TempFolder of
 * their own. Where data must last, a second object opens the same file and reads it back.
 */
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Data/Sqlite.h"
#include "Engine/Data/Zip.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

namespace fs = std::filesystem;

TEST(Hash, GivesTheStandardCheckValues) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

TEST(Zip, RoundTripsAndRefusesDamagedOrSwollenArchives) {
    const std::string zeros(50'000, '\0');
    const std::string archive = WriteZip({{"a/units.json", "some units"}, {"zeros", zeros}});
    const std::vector<ZipEntry> entries = ReadZip(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "a/units.json");
    EXPECT_EQ(entries[1].Bytes, zeros);

    std::string flipped = archive;
    // The name is ten bytes long, so this flips a bit shortly after its first occurrence, in the
    // first entry and not in its name.
    flipped[archive.find("units.json") + 13] ^= 1;
    for (const std::string& damaged : {std::string(), archive.substr(0, archive.size() / 2), flipped})
        EXPECT_THROW(ReadZip(damaged), std::runtime_error);
    // The entries unpack to 10 + 50,000 bytes. Neither alone is over the limit of 50,000, but
    // together they are.
    EXPECT_THROW(ReadZip(archive, 50'000), std::runtime_error);
}

TEST(Files, AFailedReplacementLeavesTheOldBytes) {
    const TempFolder folder;
    ReplaceFile(folder / "file", "old");
    // Writes to /dev/full fail as on a full disk. The test relies on ReplaceFile writing to this
    // name before it touches the file itself.
    fs::create_symlink("/dev/full", folder / "file.new");
    EXPECT_THROW(ReplaceFile(folder / "file", "new"), std::system_error);
    EXPECT_EQ(ReadFile(folder / "file"), "old");

    // Works only if the link from the failed attempt no longer gets in the way.
    ReplaceFile(folder / "file", "new");
    EXPECT_EQ(ReadFile(folder / "file"), "new");
}

TEST(Sqlite, BindsTextsAsDataAndKeepsThem) {
    const TempFolder folder;
    const std::string hostile = "x'); DROP TABLE notes; --";
    {
        // The block closes this connection, so the check after it reads what the file kept.
        SqliteDatabase database(folder / "db");
        database.Execute("CREATE TABLE notes (a TEXT, b TEXT NOT NULL)");
        // Column b is NOT NULL, so the empty value has to arrive as empty text and not as NULL.
        database.Execute("INSERT INTO notes VALUES (?, ?)", {hostile, {}});
        EXPECT_THROW(database.Execute("SELECT nothing FROM nowhere"), std::runtime_error);
    }
    EXPECT_THAT(SqliteDatabase(folder / "db").Execute("SELECT * FROM notes"),
                testing::ElementsAre(testing::ElementsAre(hostile, "")));
}

TEST(Preferences, EveryChangeIsOnTheDiskAtOnce) {
    const TempFolder folder;
    WriteFile(folder / "p.json", "{damaged");
    Preferences live(folder / "p.json");
    live.SetInt("count", 3);
    live.SetString("Language", "ja");
    live.SetString("gone", "x");
    live.DeleteKey("gone");

    // Opened while live still exists, so a write put off until its destructor would be missed
    // here.
    const Preferences afterKill(folder / "p.json");
    EXPECT_EQ(afterKill.GetInt("count"), 3);
    EXPECT_EQ(afterKill.GetString("Language"), "ja");
    EXPECT_EQ(afterKill.GetInt("Language", -1), -1);
    EXPECT_FALSE(afterKill.HasKey("gone"));

    live.DeleteAll();
    EXPECT_FALSE(Preferences(folder / "p.json").HasKey("count"));
}

TEST(Preferences, AValueOfAnotherKindOrBeyondAnIntGivesTheFallback) {
    const TempFolder folder;
    // low is one below the smallest int and edge is the largest, which still counts. real is not
    // rounded, and text is not parsed although it holds a digit.
    WriteFile(folder / "p.json",
              R"({"huge": 99999999999, "low": -2147483649, "real": 2.5, "text": "7", "edge": 2147483647})");
    const Preferences preferences(folder / "p.json");
    for (const char* key : {"huge", "low", "real", "text"})
        EXPECT_EQ(preferences.GetInt(key, -1), -1) << key;
    EXPECT_EQ(preferences.GetInt("edge"), 2147483647);
}

TEST(Preferences, LiveOnInMemoryWhenTheyCannotBeWritten) {
    const TempFolder folder;
    Preferences preferences(folder / "no such folder" / "p.json");
    preferences.SetInt("count", 3);
    EXPECT_EQ(preferences.GetInt("count"), 3);
}

} // namespace
} // namespace Ember
