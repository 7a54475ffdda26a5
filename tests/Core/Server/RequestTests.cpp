/*
 * Checks the task queue on its own, and then the request layer and the locale requests built on it
 * against a local server. The fixture creates the layer and its locale client anew in SetUp, which
 * a test calls again after changing the settings. Calls hand back tasks that Await drives to their
 * end, after which the tests compare the result, the body the server received and the lines
 * logged.
 */
#include "Support/OnlineFixture.h"

namespace Ember {
namespace {

using testing::ElementsAre;

struct Requests : OnlineFixture {
    const std::string Api = "/emberhollow/locale/api/v2";
    SwitchedServer Connection;
    std::optional<RequestController> Layer;
    std::optional<LocaleRequestController> Locale;

    // Locale is built on Layer, so it is dropped before Layer is replaced.
    void SetUp() override {
        Locale.reset();
        Locale.emplace(Layer.emplace(Context, Connection, Logger), Logger);
    }
};

// Both parameters are taken by value, so the coroutine keeps them after the job that called it has
// returned.
Task<int> AfterGate(Task<> gate, int value) {
    co_await gate;
    co_return value;
}

TEST(TaskQueue, RunsJobsOneAtATimeInOrderWhateverBecomesOfThem) {
    Scheduler scheduler;
    TaskQueue queue(scheduler);
    const TaskSource<> gate;
    std::string started;
    const auto job = [&](char name) {
        // The name is copied because the job runs later, when this call and its parameter are
        // gone.
        return queue.Enqueue([&, name] {
            started += name;
            if (name == 'b')
                throw std::runtime_error("b");
            return AfterGate(gate.GetTask(), name);
        });
    };

    const Task<int> first = job('a');
    const Task<int> failing = job('b');
    // Cancelled before its turn, c does not start at all, while d still runs although its task is
    // thrown away. With b throwing before it returns a task, the order becomes "abde".
    job('c').Cancel();
    (void)job('d');
    EXPECT_EQ(started, "");
    for (int step = 0; step < 3; ++step)
        scheduler.Step();
    EXPECT_EQ(started, "a");

    gate.SetResult();
    EXPECT_EQ(Finish(scheduler, job('e')), 'e');
    EXPECT_EQ(started, "abde");
    EXPECT_EQ(first.Result(), 'a');
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(Requests, TheLocaleBodiesFollowTheKindOfBuild) {
    // The number sent is 100 plus the first part of the version: 3.0.0 gives 103 and 1.4.7 gives
    // 101. The dev field goes with the 2.x and 1.x cases but not with 3.0.0.
    const std::pair<const char*, std::string> cases[] = {
        {"3.0.0", "version=103"}, {"2.1.0", "dev=true&version=102"}, {"1.4.7", "dev=true&version=101"}};
    for (const auto& [version, start] : cases) {
        Version.SetStringVersion(version);
        Await(Locale->HasUpdate("en", 1'800'000'000));
        EXPECT_EQ(Server.Requests(Api + "/has-update").back().Body, start + "&locale=en&date=1800000000");
        Await(Locale->GetLocaleAsync("ja"));
        EXPECT_EQ(Server.Requests(Api + "/get-locale").back().Body, start + "&locale=ja");
    }
    EXPECT_EQ(Server.Requests().back().ContentType, "text/plain; charset=utf-8");
}

TEST_F(Requests, OnlyAPlainYesIsAnUpdateAndNoFailureIsAnError) {
    const std::string yes = R"({"status":1,"data":"yes"})";
    const std::pair<ServerReply, bool> cases[] = {
        {{.Body = yes}, true},
        {{.Body = R"({"data":"Yes"})"}, false},
        {{.Body = "{}"}, false},
        {{.Body = ""}, false},
        {{.Body = "yes"}, false},
        {{.Status = 404, .Body = yes}, false},
        {{.Body = yes, .Fault = ServerFault::CutShort}, false},
    };
    for (const auto& [reply, expected] : cases) {
        Server.Serve(Api, reply);
        EXPECT_EQ(Await(Locale->HasUpdate("en", 0)), expected) << reply.Body;
    }
    // The bare text yes is not JSON, so it is logged with its address as a response error, yet
    // below the level of a warning.
    EXPECT_TRUE(Logged.Contains("[REQUEST] response error url: " + Server.Url() + Api + "/has-update yes"));
    EXPECT_THAT(Logged.Lines(LogKind::Warning), ElementsAre());
}

TEST_F(Requests, DownloadsGoOutInOrderAndAFailureReachesOnlyItsCaller) {
    Server.Handle(Api, [](const ServedRequest& request) {
        return ServerReply{.Status = request.Body.ends_with("xx") ? 404 : 200,
                           .Body = request.Body,
                           .Fault = request.Body.ends_with("en") ? ServerFault::CutShort : ServerFault::None};
    });
    const auto cut = Locale->GetLocaleAsync("en");
    const auto refused = Locale->GetLocaleAsync("xx");
    // Requests go out one after another, so once the third is done the first two have ended as
    // well and their results can be read without waiting.
    EXPECT_EQ(Await(Locale->GetLocaleAsync("ja")), "version=103&locale=ja");
    EXPECT_THROW(cut.Result(), HttpError);
    EXPECT_EQ(refused.Result(), std::nullopt);
    EXPECT_EQ(Locale->GetLocale("pt"), "version=103&locale=pt");
}

TEST_F(Requests, NothingIsSentOfflineOrWithoutAHost) {
    for (const bool hasHost : {true, false}) {
        // Each pass takes away one condition: first the connection with the host set, then the
        // host with the connection on. Result is read without Await, so the refusal must be
        // immediate.
        Connection.IsOnline = !hasHost;
        Context.Settings.ApiHost = hasHost ? Server.Url() : "";
        SetUp();
        EXPECT_FALSE(Locale->HasUpdate("en", 0).Result());
        EXPECT_EQ(Locale->GetLocaleAsync("en").Result(), std::nullopt);
    }
    EXPECT_THAT(Logged.Lines(), ElementsAre());
}

TEST_F(Requests, ARelativeAddressGoesToTheEventsModuleAsTextOrAsAForm) {
    Server.Serve("/emberhollow/events/x", {.Body = R"({"status":2,"data":7})"});
    // The value holds a space and an ampersand to tell the two encodings apart: as text it goes
    // out unchanged, as a form it becomes b+c%26d.
    const ApiRequest request{UniHttpClient(Http, Context.Settings.ApiTimeout), "/x", {{"a", "b c&d"}, {"e", ""}}};

    EXPECT_TRUE(Await(Layer->DoRequest(request)));
    EXPECT_EQ(Server.Requests().back().Body, "a=b c&d&e=");
    EXPECT_EQ(Await(Layer->DoMultipartRequestWithResponse<int>(request)).value().data, 7);
    EXPECT_EQ(Server.Requests().back().Body, "a=b+c%26d&e=");
}

} // namespace
} // namespace Ember
