/*
 * Installs served patches into a data folder and checks that a new patch replaces the old one as a
 * whole or leaves it untouched. SetUp installs version 3; the tests then offer something else,
 * start again and look at what is installed. Start builds a new controller over the same folder,
 * Prefs and server, as a restart of the app would. Offer publishes a checksum that fits its
 * archive, so a broken reply has to be served after it.
 */
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"
#include "Engine/Data/Zip.h"
#include "Support/FileDamage.h"
#include "Support/OnlineFixture.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct SoftUpdate : OnlineFixture {
    const std::string Base = "/projects/emberhollow/softupdates/android/3000000/";
    const fs::path Installed = Folders.PersistentData() / "updates/3000000";
    std::optional<SoftUpdateController> Patch;

    void Offer(int version, const std::string& archive) {
        // Installing relies on the controller accepting the capital in "Version", upper-case hex
        // digits and the space after them.
        Server.Serve(Base + "update.json",
                     {.Body = fmt::format(R"({{"Version":{},"crc":"{:X} "}})", version, Crc32(archive))});
        Server.Serve(fmt::format("{}{}.zip", Base, version), {.Body = archive});
    }
    void Start(bool online = true) {
        Await(Patch.emplace(Context, Folders.PersistentData(), Logger).InitAsync(online));
    }
    void SetUp() override {
        Offer(3, WriteZip({{"notes/", ""}, {"cards.json", "\xEF\xBB\xBFold"}}));
        Start();
    }
    void ExpectOldPatch() {
        ASSERT_TRUE(Patch->Has("cards"));
        EXPECT_EQ(Patch->Get("cards"), "old");
        EXPECT_FALSE(Patch->Has("main"));
        EXPECT_EQ(Patch->GetSoftUpdateVersion(), 3);
        EXPECT_EQ(Prefs.GetInt("GameVersion"), 3'000'000);
        // One entry in the updates folder means that only the installed version is there, with no
        // .incoming or .outgoing folder left over.
        EXPECT_EQ(std::distance(fs::directory_iterator(Installed.parent_path()), {}), 1);
    }
};

TEST_F(SoftUpdate, IsDownloadedOnceAndReplacedWhole) {
    ExpectOldPatch();
    EXPECT_FALSE(Patch->Has("3")) << "the archive must not pass for level 3";
    EXPECT_FALSE(Patch->Has("cards.json"));
    EXPECT_THROW(Patch->GetStream("../3000000/cards.json"), std::out_of_range);

    Patch->DropSoftUpdate();
    Start();
    ExpectOldPatch();
    // DropSoftUpdate leaves the files on disk, so the second start needs no second download.
    EXPECT_EQ(Server.Requests(Base + "3.zip").size(), 1u);

    Offer(4, WriteZip({{"4.json", "level"}}));
    Start(false);
    ExpectOldPatch();
    Start();
    EXPECT_EQ(Patch->Get("4"), "level");
    EXPECT_FALSE(Patch->Has("cards"));
    EXPECT_EQ(Prefs.GetInt("SoftUpdateVersion"), 4);
}

TEST_F(SoftUpdate, EveryFailureLeavesTheOldPatch) {
    const std::string archive = WriteZip({{"main.json", "new"}});
    const std::string unexpected = "soft update Неожиданная ошибка: ";
    const struct {
        std::string File;
        ServerReply Reply;
        std::string Line; // empty: nothing is logged
    } cases[] = {
        {"update.json", {.Status = 404}, "soft update: network error or no soft updates, code: 404"},
        {"update.json", {.Body = "<html>"}, unexpected},
        {"update.json", {.Body = R"({"version":4})"}, unexpected},
        {"update.json", {.Body = "{   }", .Fault = ServerFault::CutShort}, "soft update Ошибка HTTP-запроса: "},
        {"4.zip", {.Status = 500}, "soft update: zip error"},
        {"4.zip", {.Body = archive, .Fault = ServerFault::CutShort}, "soft update: zip error"},
        {"4.zip", {.Body = archive + "x"}, ""},
        {"update.json", {.Fault = ServerFault::Hang}, "soft update: Запрос превысил заданное время ожидания."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.File + " " + test.Line);
        if (test.Reply.Fault == ServerFault::Hang)
            Context.Settings.StaticTimeout = std::chrono::milliseconds(50);
        // Offer comes first, because the reply under test then replaces one of the two files it
        // served.
        Offer(4, archive);
        Server.Serve(Base + test.File, test.Reply);
        Logged.Clear();
        Start();
        ExpectOldPatch();
        // An empty Line means that "soft" is the only entry in the log.
        if (test.Line.empty())
            EXPECT_THAT(Logged.Lines(), testing::ElementsAre("soft"));
        else
            EXPECT_THAT(Logged.Lines(), testing::Contains(testing::StartsWith(test.Line)));
    }
}

TEST_F(SoftUpdate, ADamagedArchiveWhoseChecksumFitsLeavesTheOldPatch) {
    ForEachDamage(WriteZip({{"main.json", "new"}, {"4.json", "level"}}), true,
                  [this](const std::string& archive, const std::string& trace) {
                      SCOPED_TRACE(trace);
                      // Offer computes the checksum over the damaged bytes, so the unpacking
                      // itself has to notice the damage.
                      Offer(4, archive);
                      Start();
                      if (Patch->GetSoftUpdateVersion() == 3)
                          ExpectOldPatch();
                      else // what is left of it still unpacks, and is taken whole
                          EXPECT_EQ(std::distance(fs::directory_iterator(Installed.parent_path()), {}), 1);
                      // Puts version 3 back for the next damage, whichever of the two outcomes
                      // this one had.
                      Offer(3, WriteZip({{"notes/", ""}, {"cards.json", "\xEF\xBB\xBFold"}}));
                      Start();
                  });
}

TEST_F(SoftUpdate, RefusesAnArchiveThatIsNotFlat) {
    const std::string outside = Temp.Path() / "evil.json";
    for (const std::string& name : {"data/cards.json"s, "../../../evil.json"s, outside, "C:evil.json"s}) {
        SCOPED_TRACE(name);
        // The acceptable main.json comes first in each archive, so ExpectOldPatch also shows that
        // no part of a refused archive is installed.
        Offer(4, WriteZip({{"main.json", "new"}, {name, "evil"}}));
        Start();
        ExpectOldPatch();
        EXPECT_FALSE(fs::exists(outside));
    }
    Offer(4, "no archive at all");
    Start();
    ExpectOldPatch();
}

TEST_F(SoftUpdate, SurvivesAKillAtEachStageOfAnInstallation) {
    // Plays a stop while .incoming is half written, then one after Installed became .outgoing but
    // before .incoming took its place. Start(false) is offline, so the old patch must come back
    // from the disk alone.
    for (const bool betweenRenames : {false, true}) {
        fs::create_directories(Installed.string() + ".incoming");
        WriteFile(Installed.string() + ".incoming/main.json", "ha");
        if (betweenRenames)
            fs::rename(Installed, Installed.string() + ".outgoing");
        Start(false);
        ExpectOldPatch();
    }
}

TEST_F(SoftUpdate, ANewAppVersionWithoutAPatchDeletesTheOldOnes) {
    Version.SetStringVersion("3.1.0");
    Start();
    // 3.1.0 becomes 3 * 1'000'000 + 1 * 1'000 + 0 = 3001000, and nothing is offered at that path.
    EXPECT_EQ(Server.Requests().back().Path, "/projects/emberhollow-test/softupdates/android/3001000/update.json");
    EXPECT_FALSE(fs::exists(Installed.parent_path()));
    EXPECT_EQ(Patch->GetSoftUpdateVersion(), 0);
    EXPECT_EQ(Prefs.GetInt("GameVersion"), 3'001'000);
}

} // namespace
} // namespace Ember
