/*
 * Checks that records handed to StatisticSender reach the server in order or stay in the SQLite
 * queue file, whether the network is off, the server refuses or hangs, the file is damaged or the
 * process dies. In the fixture's tests the sender works in the background through StatisticChannel
 * and a database, so results are awaited with Eventually, and IsOnline switches the posting on and
 * off. Restart replaces sender and channel over the same file, as a new launch would. The
 * StatisticQueueFile tests use SqLiteController alone, and two of them let a child process do the
 * storing.
 */
#include "Core/Statistic/StatisticChannel.h"
#include "Core/Statistic/StatisticSender.h"
#include "Core/Unused/Statistic/StatisticPacks.h"
#include "Engine/Base/Random.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Sqlite.h"
#include "Support/KillMidway.h"
#include "Support/OnlineFixture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Ember {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

struct StatisticQueueThreads : OnlineFixture {
    const fs::path File = Folders.StatisticsDatabase();
    std::atomic<bool> IsOnline = true;
    std::optional<StatisticChannel> Channel;
    std::optional<StatisticSender> Sender;

    void Restart(const std::string& host, std::chrono::milliseconds cycle = 5ms) {
        // The old sender was built on *Channel, so it has to end before emplace replaces that
        // object.
        Sender.reset();
        // The hour keeps a hanging post from timing out, so a test with one ends in time only if
        // the sender aborts it.
        Channel.emplace(Http, StatisticChannel::Options{.Host = host, .Timeout = 1h});
        Sender.emplace(std::make_unique<SqLiteController>(File), *Channel,
                       StatisticSender::Options{[this] { return IsOnline.load(); }, cycle}, Logger);
    }
    std::string Stored() { return Sender->GetAllEventTypesFromDatabase(); }

    /// Waits for that many posts and gives them as "path body".
    std::vector<std::string> Posts(std::size_t count) {
        EXPECT_TRUE(Eventually([&] { return Server.Requests().size() >= count; }));
        std::vector<std::string> posts;
        for (const ServedRequest& request : Server.Requests())
            posts.push_back(request.Path + " " + request.Body);
        return posts;
    }

    void SetUp() override { Server.Serve("/", {.Body = "ok"}); }
};

TEST_F(StatisticQueueThreads, RecordsOutliveBeingOfflineADeadServerAndARefusal) {
    IsOnline = false;
    Restart(Server.Url());
    Sender->Execute("enter", "a=1");
    ASSERT_TRUE(Eventually([&] { return Stored() == "enter"; }));
    Sender.reset();
    EXPECT_TRUE(Server.Requests().empty());
    // Reads the raw row, so a change in column order or in the way the last column is computed
    // shows here.
    EXPECT_THAT(SqliteDatabase(File).Execute("SELECT * FROM userTable"),
                ElementsAre(ElementsAre("1", "enter", "a=1", "3872C9AE3F427AF0BE0EAD09D07AE2CF")));

    IsOnline = true;
    Restart(LoopbackServer::DeadUrl());
    Sender->Execute("actions", "b=2");
    ASSERT_TRUE(Eventually([&] { return Logged.Errors().size() >= 2; }));

    // A refusal may be a failing status or a successful reply whose text says so; both must keep
    // the records.
    for (const ServerReply& refusal : {ServerReply{.Status = 500}, ServerReply{.Body = "sorry: arguments error"}}) {
        Server.Serve("/", refusal);
        Server.ForgetRequests();
        Restart(Server.Url());
        Posts(4);
        EXPECT_EQ(Stored(), "enter,actions");
    }

    Sender.reset();
    LoopbackServer mended;
    mended.Serve("/", {.Body = "ok"});
    Restart(mended.Url());
    Sender->Execute("online", "c=3");
    ASSERT_TRUE(Eventually([&] { return mended.Requests().size() == 3 && Stored().empty(); }));
    std::vector<std::string> posts;
    for (const ServedRequest& request : mended.Requests())
        posts.push_back(request.Path + " " + request.Body);
    EXPECT_THAT(posts, ElementsAre("/android/enter/ a=1&send_count=1", "/android/actions/ b=2&send_count=2",
                                   "/android/online/ c=3&send_count=3"));
    EXPECT_EQ(mended.Requests().at(0).ContentType, "application/x-www-form-urlencoded");
}

TEST_F(StatisticQueueThreads, ARefusedRecordSitsOutFiveCyclesAndHoldsNobodyUp) {
    // Each tick hands in the next while it is being posted, so exactly one goes out per cycle.
    Server.Serve("/android/bad", {.Body = "arguments error"});
    Server.Handle("/android/tick", [this](const ServedRequest&) {
        if (Server.Requests("/android/tick").size() < 7)
            Sender->Execute("tick", "t");
        return ServerReply{};
    });
    IsOnline = false;
    Restart(Server.Url());
    Sender->Execute("bad", "b");
    ASSERT_TRUE(Eventually([&] { return Stored() == "bad"; }));
    IsOnline = true;
    Sender->Execute("tick", "t");

    std::string order;
    for (const std::string& post : Posts(9))
        order += post[std::strlen("/android/")];
    // One letter per post. The first cycle sends b and t, the next five only t, and the seventh b
    // and t again: "bt" + "ttttt" + "bt".
    EXPECT_THAT(order, testing::StartsWith("bttttttbt"));
}

TEST_F(StatisticQueueThreads, QuittingAbortsAHangingPostAndStoresWhatCameMeanwhile) {
    Server.Serve("/", {.Fault = ServerFault::Hang});
    Restart(Server.Url());
    Sender->Execute("enter", "a=1");
    // Waits until the post is hanging, so that the second record arrives in the middle of it.
    Posts(1);
    Sender->Execute("actions", "b=2");
    IsOnline = false;
    Restart(Server.Url());
    EXPECT_EQ(Stored(), "enter,actions");
    EXPECT_THAT(Logged.Errors(), ElementsAre());
}

TEST_F(StatisticQueueThreads, AKillBetweenTwoPostsLosesNothingThatWasHandedIn) {
    const fs::path leftBehind = Temp.Path() / "killed.bytes";
    Server.Handle("/android/first", [this](const ServedRequest&) {
        Sender->Execute("late", "c=3");
        return ServerReply{};
    });
    // The second post hangs, which holds the sender between removing "first" and finishing
    // "second".
    Server.Serve("/android/second", {.Fault = ServerFault::Hang});
    SqLiteController(File).AddToDatabase({"first", "a=1", "1"});
    IsOnline = false;
    Restart(Server.Url());
    Sender->Execute("second", "b=2");
    ASSERT_TRUE(Eventually([&] { return Stored() == "first,second"; }));
    IsOnline = true;
    Sender->Execute("third", "d=4");

    Posts(2);
    // The copy stands for the file that a kill at this moment would leave; the running sender
    // keeps the original.
    fs::copy_file(File, leftBehind);
    EXPECT_EQ(SqLiteController(leftBehind).GetAllEventTypesFromDatabase(), "second,third,late");
}

TEST_F(StatisticQueueThreads, ADamagedQueueFileNeverStopsTheSending) {
    // Four rows of 3000 characters spread the file over several pages, so that cutting it or
    // overwriting what follows byte 4096 hits data and not the header.
    for (int row = 0; row < 4; ++row)
        SqLiteController(File).AddToDatabase({"old", std::string(3000, 'x'), "1"});
    const std::string whole = ReadFile(File);
    const std::function<void()> damages[] = {
        [&] { WriteFile(File, std::string(5000, '?')); },
        [&] { WriteFile(File, whole.substr(0, whole.size() / 2)); },
        [&] { WriteFile(File, whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xFF')); },
        [&] { SqliteDatabase(File).Execute("CREATE TABLE userTable (other)"); },
        [&] { fs::create_directories(File / "in the way"); },
    };
    for (const auto& damage : damages) {
        Sender.reset();
        // fs::remove does not delete a folder with something in it, so the damage that puts one at
        // File has to be the last.
        fs::remove(File);
        damage();
        Logged.Clear();
        Server.ForgetRequests();
        Restart(Server.Url());
        Sender->Execute("enter", "a=1");
        EXPECT_THAT(Posts(1), ElementsAre("/android/enter/ a=1&send_count=1"));
        EXPECT_EQ(Logged.Lines(LogKind::Warning).size(), fs::is_directory(File) ? 2u : 1u);
        EXPECT_THAT(Logged.Errors(), ElementsAre());
    }
}

TEST_F(StatisticQueueThreads, APackCarriesTheTenOldestRecords) {
    SqLiteController database(File);
    for (int index = 0; index < 11; ++index)
        database.AddToDatabase({"t", fmt::format("i={}", index), std::to_string(index)});
    std::vector<PendingStatistic> pending = database.GetAllRows();
    StatisticChannel channel(Http, {.Host = Server.Url(), .IsRelease = false});

    // Ten of the eleven go out in one post and are removed. The second call sends nothing, as a
    // single record is left, and i=10 stays.
    SendPack(pending, channel, database);
    SendPack(pending, channel, database);
    EXPECT_THAT(Posts(1), ElementsAre(testing::StartsWith(R"(/test/spack/ {"list":["qrytp=t&i=0&send_count=1",)")));
    EXPECT_EQ(database.GetAllRows().at(0).Data, "i=10");
}

/// A queue whose second write fails and loses every row it held.
struct QueueLosingItsRows final : IStatisticDatabase {
    // Guards Rows and Writes, because the sender writes in the background while the test asks for
    // Types.
    std::mutex Mutex;
    std::vector<PendingStatistic> Rows;
    int Writes = 0;

    std::vector<std::string> Types() {
        const std::scoped_lock lock(Mutex);
        std::vector<std::string> types;
        types.reserve(Rows.size());
        for (const PendingStatistic& row : Rows)
            types.push_back(row.Type);
        return types;
    }
    bool AddToDatabase(const PendingStatistic& record) override {
        const std::scoped_lock lock(Mutex);
        Rows.push_back(record);
        return true;
    }
    bool AddAllToDatabase(std::span<const PendingStatistic> records) override {
        const std::scoped_lock lock(Mutex);
        // Only AddAllToDatabase counts as a write; its second call empties the queue and reports
        // failure.
        if (++Writes == 2) {
            Rows.clear();
            return false;
        }
        Rows.insert(Rows.end(), records.begin(), records.end());
        return true;
    }
    bool AddMissingToDatabase(std::span<const PendingStatistic> records) override {
        const std::scoped_lock lock(Mutex);
        // Compares by Hash, also with rows added in this same call, so nothing is stored twice.
        for (const PendingStatistic& record : records)
            if (std::ranges::none_of(Rows, [&](const PendingStatistic& row) { return row.Hash == record.Hash; }))
                Rows.push_back(record);
        return true;
    }
    std::vector<PendingStatistic> GetAllRows() override { return {}; }
    void RemoveRowByHash(const std::string&) override {}
    std::string GetAllEventTypesFromDatabase() override { return {}; }
    void Disconnect() override {}
};

TEST_F(StatisticQueueThreads, AFailedWriteOfTheQueueIsMadeGoodFromWhatTheSenderHolds) {
    IsOnline = false;
    auto owned = std::make_unique<QueueLosingItsRows>();
    // Taken before the move, since `owned` is null afterwards; it stays valid as long as the
    // object it refers to is alive.
    QueueLosingItsRows& queue = *owned;
    Channel.emplace(Http, StatisticChannel::Options{.Host = Server.Url(), .Timeout = 1h});
    Sender.emplace(std::move(owned), *Channel, StatisticSender::Options{[this] { return IsOnline.load(); }, 5ms},
                   Logger);
    Sender->Execute("enter", "a=1");
    // The first record must be written alone. Handed in together, the two could go down in one
    // write, and the second write, which fails, would not come.
    ASSERT_TRUE(Eventually([&] { return queue.Types().size() == 1; }));
    Sender->Execute("actions", "b=2");
    // "enter" was wiped with the rest, so it can only return from what the sender holds in memory,
    // and it must come back in its old place.
    EXPECT_TRUE(Eventually([&] { return queue.Types() == std::vector<std::string>{"enter", "actions"}; }));
}

std::string BodyOf(int row) {
    // The text follows from the row number alone, so a reader can rebuild it and compare. The
    // padding runs from 1500 to 3300 characters: row 5 gets 1500 + 5 * 300 = 3000.
    return fmt::format("i={}&pad={}", row, std::string(1500 + row % 7 * 300, 'x'));
}

/// Stores rows for ever, alone and in batches, and removes some, as the sender does; says so after the first.
[[noreturn]] void KeepStoring(const fs::path& file, int pipe) noexcept {
    SqLiteController queue(file);
    const auto row = [](int index) { return PendingStatistic{"actions", BodyOf(index), std::to_string(index)}; };
    for (int index = 0;; index += 4) {
        // Each pass stores four rows and removes one: for index 0, row 0 alone, rows 1 to 3 as a
        // batch, then row 1 goes. A new process starts at 0 again, with the same hashes and texts.
        queue.AddToDatabase(row(index));
        // The byte tells the parent that the first store has been made.
        if (index == 0)
            static_cast<void>(write(pipe, "!", 1));
        const PendingStatistic batch[] = {row(index + 1), row(index + 2), row(index + 3)};
        queue.AddAllToDatabase(batch);
        queue.RemoveRowByHash(std::to_string(index + 1));
    }
}

TEST(StatisticQueueFile, ABatchIsStoredInOrderWithoutItsEmptyRecords) {
    const TempFolder folder;
    SqLiteController queue(folder / "database.bytes");
    queue.AddToDatabase({"first", "a=1", "1"});
    // Records with an empty type or empty data are skipped without stopping the batch, and an
    // empty batch changes nothing.
    const PendingStatistic batch[] = {
        {"second", "b=2", "2"}, {"", "c=3", "3"}, {"third", "", "4"}, {"fourth", "d=4", "5"}};
    queue.AddAllToDatabase(batch);
    queue.AddAllToDatabase({});
    EXPECT_EQ(queue.GetAllEventTypesFromDatabase(), "first,second,fourth");
    EXPECT_EQ(queue.GetAllRows().back().Hash, "5");
}

/// Stores a batch that the disk has no room for, makes room, stores again what the sender holds and one more record;
/// tells whether each went as it should.
[[noreturn]] void StoreBeyondAFullDisk(const fs::path& file) noexcept {
    SqLiteController queue(file);
    queue.AddToDatabase({"first", "a=1", "F"});
    std::vector<PendingStatistic> batch;
    batch.reserve(40);
    for (int index = 0; index < 40; ++index)
        batch.push_back({"lost", BodyOf(index), std::to_string(index)});
    // Writing past the limit fails with EFBIG, as a full disk fails with ENOSPC.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the limit at the present size the file cannot grow, and 40 bodies of at least 1500
    // characters need over 60000 bytes. Only the soft limit is lowered, so it may be raised again.
    const auto size = static_cast<rlim_t>(fs::file_size(file));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = size;
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool full = !queue.AddAllToDatabase(batch);
    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    // What the sender still holds after that.
    batch.insert(batch.begin(), {"first", "a=1", "F"});
    // "first" is in the file already and must not be doubled; the forty others must be added after
    // it.
    const bool restored = queue.AddMissingToDatabase(batch);
    const bool stored = queue.AddToDatabase({"after", "b=2", "A"});
    // _exit ends the forked child without running the test program's exit handlers; the status is
    // all that the parent learns.
    _exit(full && restored && stored ? 0 : 1);
}

TEST(StatisticQueueFile, ABatchThatFindsTheDiskFullIsStoredAgainOnceThereIsRoom) {
    const LogSession session{{.ErrorsToStderr = false}};
    const TempFolder folder;
    const fs::path file = folder / "database.bytes";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        StoreBeyondAFullDisk(file);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const LogCapture logged;
    SqLiteController queue(file);
    EXPECT_THAT(logged.Lines(LogKind::Warning), ElementsAre());
    std::string types = "first";
    for (int index = 0; index < 40; ++index)
        types += ",lost";
    EXPECT_EQ(queue.GetAllEventTypesFromDatabase(), types + ",after");
}

TEST(StatisticQueueFile, AProcessKilledWhileStoringLeavesAQueueThatOpensAndStores) {
    const LogSession session{{.ErrorsToStderr = false}};
    const LogCapture logged;
    const TempFolder folder;
    const fs::path file = folder / "database.bytes";
    Random random(Random::NewSeed());
    int damaged = 0;
    for (int round = 0; round < 25; ++round) {
        // The same file is used in all rounds, so each child starts from what the last kill left.
        KillMidway(random, 20000, [&](int started) { KeepStoring(file, started); });

        const int warningsBefore = static_cast<int>(logged.Lines(LogKind::Warning).size());
        SqLiteController queue(file);
        // `logged` gathers warnings over all rounds, so only the new ones count. Damage is allowed
        // and just recorded; what must hold is that surviving rows are whole and storing still
        // works.
        damaged += static_cast<int>(logged.Lines(LogKind::Warning).size()) - warningsBefore;
        // Hash is the row number, so BodyOf gives the text that the row must have; a half-written
        // one would differ.
        for (const PendingStatistic& row : queue.GetAllRows())
            ASSERT_EQ(row.Data, BodyOf(std::stoi(row.Hash))) << "round " << round;
        ASSERT_TRUE(queue.AddToDatabase({"enter", "a=1", "A"})) << "round " << round;
        ASSERT_EQ(queue.GetAllRows().back().Data, "a=1");
        // Left in the file, "A" would make std::stoi throw in the next round's loop.
        queue.RemoveRowByHash("A");
    }
    EXPECT_THAT(logged.Errors(), ElementsAre());
    RecordProperty("DamagedFiles", damaged);
}

} // namespace
} // namespace Ember
