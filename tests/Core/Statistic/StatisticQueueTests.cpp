#include "Core/Statistic/StatisticChannel.h"
#include "Core/Statistic/StatisticSender.h"
#include "Core/Unused/Statistic/StatisticPacks.h"
#include "Engine/Base/Random.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Sqlite.h"
#include "Support/KillMidway.h"
#include "Support/OnlineFixture.h"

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
        Sender.reset();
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
    EXPECT_THAT(SqliteDatabase(File).Execute("SELECT * FROM userTable"),
                ElementsAre(ElementsAre("1", "enter", "a=1", "3872C9AE3F427AF0BE0EAD09D07AE2CF")));

    IsOnline = true;
    Restart(LoopbackServer::DeadUrl());
    Sender->Execute("actions", "b=2");
    ASSERT_TRUE(Eventually([&] { return Logged.Errors().size() >= 2; }));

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
    EXPECT_THAT(order, testing::StartsWith("bttttttbt"));
}

TEST_F(StatisticQueueThreads, QuittingAbortsAHangingPostAndStoresWhatCameMeanwhile) {
    Server.Serve("/", {.Fault = ServerFault::Hang});
    Restart(Server.Url());
    Sender->Execute("enter", "a=1");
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
    Server.Serve("/android/second", {.Fault = ServerFault::Hang});
    SqLiteController(File).AddToDatabase({"first", "a=1", "1"});
    IsOnline = false;
    Restart(Server.Url());
    Sender->Execute("second", "b=2");
    ASSERT_TRUE(Eventually([&] { return Stored() == "first,second"; }));
    IsOnline = true;
    Sender->Execute("third", "d=4");

    Posts(2);
    fs::copy_file(File, leftBehind);
    EXPECT_EQ(SqLiteController(leftBehind).GetAllEventTypesFromDatabase(), "second,third,late");
}

TEST_F(StatisticQueueThreads, ADamagedQueueFileNeverStopsTheSending) {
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

    SendPack(pending, channel, database);
    SendPack(pending, channel, database);
    EXPECT_THAT(Posts(1), ElementsAre(testing::StartsWith(R"(/test/spack/ {"list":["qrytp=t&i=0&send_count=1",)")));
    EXPECT_EQ(database.GetAllRows().at(0).Data, "i=10");
}

std::string BodyOf(int row) {
    return fmt::format("i={}&pad={}", row, std::string(1500 + row % 7 * 300, 'x'));
}

/// Stores rows for ever, alone and in batches, and removes some, as the sender does; says so after the first.
[[noreturn]] void KeepStoring(const fs::path& file, int pipe) noexcept {
    SqLiteController queue(file);
    const auto row = [](int index) { return PendingStatistic{"actions", BodyOf(index), std::to_string(index)}; };
    for (int index = 0;; index += 4) {
        queue.AddToDatabase(row(index));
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
    const PendingStatistic batch[] = {
        {"second", "b=2", "2"}, {"", "c=3", "3"}, {"third", "", "4"}, {"fourth", "d=4", "5"}};
    queue.AddAllToDatabase(batch);
    queue.AddAllToDatabase({});
    EXPECT_EQ(queue.GetAllEventTypesFromDatabase(), "first,second,fourth");
    EXPECT_EQ(queue.GetAllRows().back().Hash, "5");
}

TEST(StatisticQueueFile, AProcessKilledWhileStoringLeavesAQueueThatOpensAndStores) {
    const LogSession session{{.ErrorsToStderr = false}};
    const LogCapture logged;
    const TempFolder folder;
    const fs::path file = folder / "database.bytes";
    Random random(Random::NewSeed());
    int damaged = 0;
    for (int round = 0; round < 25; ++round) {
        KillMidway(random, 20000, [&](int started) { KeepStoring(file, started); });

        const int warningsBefore = static_cast<int>(logged.Lines(LogKind::Warning).size());
        SqLiteController queue(file);
        damaged += static_cast<int>(logged.Lines(LogKind::Warning).size()) - warningsBefore;
        for (const PendingStatistic& row : queue.GetAllRows())
            ASSERT_EQ(row.Data, BodyOf(std::stoi(row.Hash))) << "round " << round;
        ASSERT_TRUE(queue.AddToDatabase({"enter", "a=1", "A"})) << "round " << round;
        ASSERT_EQ(queue.GetAllRows().back().Data, "a=1");
        queue.RemoveRowByHash("A");
    }
    EXPECT_THAT(logged.Errors(), ElementsAre());
    RecordProperty("DamagedFiles", damaged);
}

} // namespace
} // namespace Ember
