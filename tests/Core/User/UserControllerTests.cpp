/*
 * Runs the save controller against a real temporary folder and follows a player's state through
 * loading, queued saves, migration to a newer version and recovery from damaged files. A write
 * goes to temp.json, then to state.json.new, and only then does state.json change; the tests plant
 * faults at these names to see what survives. The fixture keeps the folder, data files and
 * scheduler while controllers come and go, so each launch sees what the last one left. Queued
 * saves finish when a test steps the scheduler, flushes or destroys the controller. Child
 * processes take the file-size limit and the kills, so the test process itself is spared.
 */
#include "Core/User/UserController.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Preferences.h"
#include "Support/Fixture.h"
#include "Support/KillMidway.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace Ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stands in for the game around the controller. The links read the members at the time of each
// call, so a test can change a data file or the soft update version between two launches. A data
// file that is not in the map reads as an empty text.
class UserControllerThreads : public testing::Test {
protected:
    /// Quits the last game, if there is one, and makes the next.
    UserController& Construct(int version = 1000000) {
        // The old controller writes out its queued saves while it is destroyed, so the next one
        // finds them in the folder.
        _users.reset();
        return _users.emplace(
            _folder.Path(), version, _scheduler, _preferences, _logger,
            UserControllerLinks{.ReadDataFile = [this](const std::string& name) { return _files[name]; },
                                .GetConfigPostfix = [](const std::string&) { return "_b"; },
                                .GetSoftUpdateVersion = [this] { return _softUpdate; },
                                .DropSoftUpdate = [this] { _softUpdate = 0; }});
    }

    // Performs a whole start in the order the controller needs: load, overlay, validate. The
    // reference belongs to the current controller and must not be used after the next launch.
    UserData& Launch(int version = 1000000) {
        Construct(version).Init();
        _users->FillState();
        _users->ValidateState();
        return _users->User();
    }

    // Waits for the background work before each step, so that the step can pick up its result and
    // the loop does not spin. It never returns if the task waits for something other than workers
    // and frames.
    void RunFramesUntil(const Task<>& task) {
        while (!task.IsDone()) {
            _scheduler.JoinWorkers();
            _scheduler.Step();
        }
    }

    // The level serves as a marker to tell one save from another. This returns once the queue is
    // done, even when the write failed, so callers must check the disk themselves.
    void SaveLevel(int level) {
        _users->User().MaxCompletedLevel = level;
        RunFramesUntil(_users->SaveUserData());
    }

    int SavedLevel() const { return ParseUserData(ReadFile(_save), "save")->MaxCompletedLevel; }

    LogSession _session{{.ErrorsToStderr = false}};
    LogCapture _log;
    TempFolder _folder;
    fs::path _save = _folder / "state.json";
    std::map<std::string, std::string> _files{{"state", FixtureState}};
    int _softUpdate = 7;
    Scheduler _scheduler;
    Preferences _preferences;
    EngineLogger _logger;
    // Declared last and so destroyed first: its final writes still need the folder, scheduler and
    // logger above.
    std::optional<UserController> _users;
};

TEST_F(UserControllerThreads, ANewPlayerIsStampedAndOverlaidOnlyOnce) {
    _files["fill_state_b"] =
        R"({"CompletedTutorials": ["intro"], "UserCurrencyData": {"Currencies": {"Unit_Keys": {"type": 2, "Value": 3}}}})";
    // A request made before any state is loaded must write nothing, which the check for an empty
    // folder below confirms.
    Construct().RequestSave();
    UserData& user = Launch();
    EXPECT_TRUE(fs::is_empty(_folder.Path()));
    // The overlay names only Unit_Keys, so the 100 of the default state stays.
    EXPECT_EQ(user.UserCurrencyData.GetValue(CurrencyType::Soft), 100);
    EXPECT_EQ(user.UserCurrencyData.GetValue(CurrencyType::Unit_Keys), 3);
    EXPECT_EQ(user.LanguagesData.LocaleVersion, 1000000);
    EXPECT_EQ(user.StatisticData.installVersion, 1000000);
    EXPECT_EQ(user.StatisticData.installSoftVersion, 7);
    // A UUID written out with its hyphens has 36 characters.
    EXPECT_EQ(user.StatisticData.UserId.size(), 36u);
    EXPECT_NE(user.StatisticData.UserId, user.StatisticData.deviceId);

    const std::string before = ToJson(user);
    _users->RequestSave();
    // Launching again destroys the first controller, which writes the queued save, and then loads
    // it. Equal text means that no new ids were made and nothing was stamped anew.
    EXPECT_EQ(ToJson(Launch()), before);
    EXPECT_EQ(ReadFile(_folder / "temp.json"), before);
}

TEST_F(UserControllerThreads, ABadDefaultStateStopsTheStartAndTouchesNothing) {
    WriteFile(_save, "precious");
    // Empty, cut short, and valid JSON that lacks the required records.
    for (const char* text : {"", "{", "{}"}) {
        _files["state"] = text;
        EXPECT_THAT([this] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("state")));
        // The controller exists although its start failed. Without a loaded state, neither a
        // request nor a flush may replace the file.
        _users->RequestSave();
        _users->Flush();
        EXPECT_EQ(ReadFile(_save), "precious");
    }
}

TEST_F(UserControllerThreads, UnreadableSavesAreKeptAside) {
    // The files kept aside stay in the folder, so each round must find the next free number. The
    // last text is valid JSON and still counts as unreadable, because a required record is null.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"MaxCompletedLevel": 5, "Sta)", "state.json.unreadable"},
        {"", "state.json.unreadable2"},
        {"null", "state.json.unreadable3"},
        {R"({"StatisticData": {}, "LanguagesData": {}, "UserCurrencyData": null})", "state.json.unreadable4"},
    };
    for (const auto& [text, keptAs] : cases) {
        WriteFile(_save, text);
        _log.Clear();
        EXPECT_EQ(Launch().MaxCompletedLevel, 0);
        // One message, then the path and the full text of the file, so the log alone is enough to
        // recover the content.
        EXPECT_THAT(_log.Errors(), testing::ElementsAre(testing::_, _save.string(), text));
        SaveLevel(1);
        EXPECT_EQ(ReadFile(_folder / keptAs), text);
    }
}

TEST_F(UserControllerThreads, TheLastWholeCopyOfADamagedSaveIsNotWrittenOver) {
    Launch();
    SaveLevel(4);
    const std::string good = ReadFile(_save);
    // Both state.json and temp.json held level 4. With the first cut in half, temp.json is the
    // last whole copy, and the next save would write over it unless it is set aside first.
    WriteFile(_save, good.substr(0, good.size() / 2));
    EXPECT_EQ(Launch().MaxCompletedLevel, 0);
    SaveLevel(1);
    EXPECT_EQ(ReadFile(_folder / "temp.json.before-unreadable"), good);
    EXPECT_EQ(SavedLevel(), 1);
}

/// Writes the save in a child process whose files may not grow past `limit` bytes, and tells whether the write met
/// the refusal, as it meets a full disk.
bool WriteRefusedPast(const fs::path& folder, const std::string& text, rlim_t limit) {
    // The limit applies to a whole process, so a child takes it and the test can go on writing.
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal kills the process. When it is ignored, the write fails with an
        // error code instead, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit size{};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &size);
        try {
            SaveFile(folder).Write(text);
        } catch (const std::system_error& error) {
            // Leaves at once, without running the exit handlers or flushing the buffers inherited
            // from the test. The code 0 means refused as expected, 1 another error, and 2 that the
            // write went through.
            _exit(error.code() == std::errc::file_too_large ? 0 : 1);
        }
        _exit(2);
    }
    // If there is no child to wait for, the -1 stays, and it does not read as a normal exit, so
    // the result is false.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(UserControllerThreads, ARehearsalIsKeptAsTheLastWholeCopyOnlyIfItLoads) {
    struct Order {
        const char* WhatCameBetween; // the last good save, of level 4, and the damage to "state.json"
        std::function<void()> Fault;
        // The level expected in the copy set aside, or nothing if temp.json does not load and no
        // copy may be made.
        std::optional<int> KeptLevel;
    };
    const fs::path temp = _folder / "temp.json";
    const Order orders[] = {
        {"the copy into state.json refused",
         [this] {
             // Only the second stage fails: temp.json already holds a whole level 5 while
             // state.json stays at 4, so the newer 5 is what must be kept.
             fs::create_symlink("/dev/full", _folder / "state.json.new");
             SaveLevel(5);
             fs::remove(_folder / "state.json.new");
         },
         5},
        {"temp.json refused at a file-size limit",
         [&] {
             // Changes the state in memory without asking for a save; only the child writes it,
             // and it stops halfway through temp.json.
             _users->User().MaxCompletedLevel = 5;
             const std::string text = ToJson(_users->User());
             ASSERT_TRUE(WriteRefusedPast(_folder.Path(), text, text.size() / 2));
             ASSERT_EQ(fs::file_size(temp), text.size() / 2);
         },
         std::nullopt},
        {"temp.json missing", [&] { fs::remove(temp); }, std::nullopt},
        {"temp.json damaged too", [&] { WriteFile(temp, R"({"MaxCompletedLevel": 4, "Sta)"); }, std::nullopt},
    };
    const fs::path copy = _folder / "temp.json.before-unreadable";
    for (const auto& [between, fault, kept] : orders) {
        SCOPED_TRACE(between);
        // The last round's controller is still alive, but its queue is empty, so it puts nothing
        // back when Launch replaces it.
        for (const fs::directory_entry& entry : fs::directory_iterator(_folder.Path()))
            fs::remove(entry);
        Launch();
        SaveLevel(4);
        fault();
        // The fault never reached state.json, so this is still the whole save of level 4.
        const std::string good = ReadFile(_save);
        const std::string damaged = good.substr(0, good.size() / 2);
        WriteFile(_save, damaged);
        EXPECT_EQ(Launch().MaxCompletedLevel, 0);
        SaveLevel(1);
        EXPECT_EQ(ReadFile(_folder / "state.json.unreadable"), damaged);
        if (kept)
            EXPECT_EQ(ParseUserData(ReadFile(copy), "copy")->MaxCompletedLevel, *kept);
        else
            EXPECT_FALSE(fs::exists(copy));
        EXPECT_EQ(SavedLevel(), 1);
    }
}

TEST_F(UserControllerThreads, AnUnreadableSaveThatCannotBeMovedIsNotWrittenOver) {
    // A folder so deep that "state.json.new" still fits the longest path, but "state.json.unreadable" does not.
    constexpr std::size_t Length = PATH_MAX - sizeof("/state.json.new") - 2;
    std::string deep = _folder / "d";
    // A slash at every 200th character keeps each folder name below the usual limit of 255 for a
    // single name.
    while (deep.size() < Length)
        deep += deep.size() % 200 == 0 ? '/' : 'd';
    fs::create_directories(deep);
    SaveFile file(deep);
    WriteFile(file.Path(), "damaged");

    EXPECT_EQ(file.Read(), nullptr);
    // The damaged file cannot be renamed, so the write has to give up before it replaces the only
    // copy.
    EXPECT_THROW(file.Write("new"), std::system_error);
    EXPECT_EQ(ReadFile(file.Path()), "damaged");
}

TEST_F(UserControllerThreads, EachRequestIsOneWriteAndOnlyTheFirstTaskWaits) {
    Launch();
    const Task<> first = _users->SaveUserData();
    EXPECT_TRUE(_users->SaveUserData().IsDone());
    _users->User().MaxCompletedLevel = 3;
    _users->User().SetCurrentLanguage("ja");
    // Setting the same language again asks for no save. The three writes counted below come from
    // the two SaveUserData calls and the first language change.
    _users->User().SetCurrentLanguage("ja");
    EXPECT_FALSE(first.IsDone());
    RunFramesUntil(first);
    EXPECT_EQ(_log.Count("saving end from queue"), 3);
    EXPECT_EQ(SavedLevel(), 3);
}

TEST_F(UserControllerThreads, PauseAndQuitDrainTheQueueWithoutFrames) {
    UserData& user = Launch();
    // The last increment sets level 4 after the final request, and Flush still saves 4: a queued
    // save writes the state as it is when its turn comes, not as it was when requested.
    for (user.MaxCompletedLevel = 1; user.MaxCompletedLevel < 4; ++user.MaxCompletedLevel)
        _users->RequestSave();
    _users->Flush();
    EXPECT_EQ(SavedLevel(), 4);

    user.MaxCompletedLevel = 5;
    _users->RequestSave();
    _users.reset();
    EXPECT_EQ(SavedLevel(), 5);
    _scheduler.JoinWorkers();
    // Work left in the scheduler must not touch the controller that is gone.
    _scheduler.Step();
}

TEST_F(UserControllerThreads, AFailingDiskLosesNothingAndTheQueueGoesOn) {
    // The full device refuses the data, and a folder cannot be opened for writing. The null device
    // accepts everything but reads back empty, so only the comparison after writing can notice it.
    const std::tuple<const char*, fs::path, const char*> faults[] = {
        {"temp.json", "/dev/full", "No space left"},
        {"state.json.new", "/dev/full", "No space left"},
        {"temp.json", _folder.Path(), "Cannot open"}, // like a read-only disk, and also for root
        {"temp.json", "/dev/null", "Data verification failed in temp file."},
    };
    Launch();
    for (const auto& [file, target, message] : faults) {
        SaveLevel(1);
        // The last save leaves temp.json behind, and a link cannot be created over an existing
        // name.
        fs::remove(_folder / file);
        fs::create_symlink(target, _folder / file);
        _log.Clear();
        SaveLevel(2);
        EXPECT_EQ(SavedLevel(), 1);
        EXPECT_THAT(_log.Errors(),
                    testing::ElementsAre(AllOf(HasSubstr("Failed to save user state: "), HasSubstr(message))));
        fs::remove(_folder / file);
    }

    fs::create_symlink("/dev/full", _folder / "state.json.new"); // goes with the first failure
    const Task<> queue = _users->SaveUserData();
    // The first save fails and takes the link with it, so this one finds the way clear. It
    // succeeds only if a failure does not stop the queue.
    _users->RequestSave();
    RunFramesUntil(queue);
    EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(UserControllerThreads, AnOlderSaveIsMigratedInPlace) {
    Launch(1002003).Unit.BaseStatsData.Set(StatName::Damage, 55);
    SaveLevel(2);
    // Renames a stat in the default state, so the defaults now hold one that the save has never
    // seen. The 10 is the length of "Protection".
    _files["state"].replace(_files["state"].find("Protection"), 10, "KnockBackReduction");
    // An equal or lower version must not migrate: the new stat stays absent and the soft update is
    // not dropped.
    for (const int notNewer : {1002003, 1000000}) {
        EXPECT_FALSE(Launch(notNewer).Unit.BaseStatsData.Contains(StatName::KnockBackReduction));
        EXPECT_EQ(_softUpdate, 7);
    }

    Construct(1003000).Init();
    UserData& user = _users->User();
    _users->ValidateState();
    EXPECT_EQ(user.Version, 1003000);
    EXPECT_TRUE(user.StateNeedValidate);
    EXPECT_EQ(_softUpdate, 0);
    // What the save holds wins over the default, and only the missing stat is filled in, here with
    // 1.
    EXPECT_EQ(user.Unit.BaseStatsData.Get(StatName::Damage), 55);
    EXPECT_EQ(user.Unit.BaseStatsData.Get(StatName::KnockBackReduction), 1);

    user.SetActiveVibration(false);
    // No save is requested here, so the setter must do it; the relaunch then writes it out and
    // reads it back.
    EXPECT_FALSE(Launch(1003000).IsActiveVibration());
}

TEST_F(UserControllerThreads, NothingIsWrittenOnceSavingIsDisabled) {
    Launch();
    _users->DisableSaving();
    SaveLevel(1);
    // Destroying the controller normally drains the queue; that path has to respect the switch as
    // well.
    _users.reset();
    EXPECT_TRUE(fs::is_empty(_folder.Path()));
}

TEST_F(UserControllerThreads, DroppingTheStateLeavesOldReferencesGood) {
    UserData& old = Launch();
    old.MaxCompletedLevel = 6;
    _preferences.SetInt("AcceptPolicy", 1);
    // Left in the queue on purpose: clearing must not let a pending save bring the files back.
    _users->RequestSave();
    _users->ClearState();
    EXPECT_TRUE(fs::is_empty(_folder.Path()));
    EXPECT_FALSE(_preferences.HasKey("AcceptPolicy"));

    ASSERT_TRUE(_users->Reset());
    EXPECT_EQ(_users->User().MaxCompletedLevel, 0);
    // The reset makes a new state and leaves the old object alive, so code that still holds a
    // reference reads its old values and not freed memory.
    EXPECT_EQ(old.MaxCompletedLevel, 6);
    _files.clear();
    // With no default state to read, the reset reports failure.
    EXPECT_FALSE(_users->Reset());
}

/// Saves for ever, and says so after the first time.
[[noreturn]] void KeepSaving(SaveFile file, int pipe) noexcept {
    const auto user = ParseUserData(FixtureState, "state");
    const std::string shortSave = ToJson(*user);
    // Adds 200 texts of 500 characters, about 100000 in all. Switching between a long and a short
    // save makes a half-written file, or one with an old tail, fail to load.
    user->CompletedTutorials.assign(200, std::string(500, 'x'));
    const std::string longSave = ToJson(*user);
    file.Write(shortSave);
    // Sent only after one whole save is on disk, so from here on a kill at any moment must leave
    // something that loads.
    static_cast<void>(write(pipe, "!", 1));
    for (;;) {
        file.Write(longSave);
        file.Write(shortSave);
    }
}

TEST(SaveFile, AProcessKilledWhileSavingLeavesASaveThatLoads) {
    const TempFolder folder;
    Random random(Random::NewSeed());
    for (int round = 0; round < 25; ++round) {
        // The folder is shared by all rounds, so each child starts from whatever the one killed
        // before it left there.
        KillMidway(random, 8000, [&](int started) { KeepSaving(SaveFile(folder.Path()), started); });
        ASSERT_NE(SaveFile(folder.Path()).Read(), nullptr) << "round " << round;
    }
}

} // namespace
} // namespace Ember
