/*
 * Runs HttpClient against loopback servers, through both the blocking Send and SendAsync, whose
 * tasks are finished with the Scheduler the client was built on. A reply such as a 404 comes back
 * as a response, while a request that gets no answer ends in an HttpError whose Failure tells the
 * kind. The last test needs no server and checks the helpers for forms, URLs and text decoding.
 */
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpTransfer.h"
#include "Support/EngineWait.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <future>

namespace Ember {
namespace {

using namespace std::chrono_literals;

// Http is built from Scheduler, so it must be declared after it; it is then also destroyed first.
struct HttpClientThreads : testing::Test {
    LoopbackServer Server;
    Ember::Scheduler Scheduler;
    HttpClient Http{Scheduler};

    // Gives nullopt when the action returns normally, so a comparison with an expected failure
    // does not hold. Exceptions of other types pass through.
    template <class Action>
    static std::optional<HttpFailure> FailureOf(Action action) {
        try {
            action();
            return std::nullopt;
        } catch (const HttpError& error) {
            return error.Failure();
        }
    }
};

TEST_F(HttpClientThreads, CarriesBytesBothWaysAndAnyStatusIsAnAnswer) {
    // The explicit length of 10 keeps what follows the NUL, which would otherwise end the string
    // after six bytes.
    const std::string bytes("a=1&b=\0\xFF +", 10);
    Server.Handle("/echo", [](const ServedRequest& request) { return ServerReply{.Body = request.Body}; });

    const auto echo = Http.SendAsync({HttpMethod::Post, Server.Url() + "/echo", bytes, "text/plain; charset=utf-8"});
    // Nothing has run the Scheduler since the send, so the task is still open however fast the
    // server was.
    EXPECT_FALSE(echo.IsDone());
    EXPECT_EQ(Finish(Scheduler, echo).Body, bytes);
    EXPECT_EQ(Server.Requests().at(0).ContentType, "text/plain; charset=utf-8");

    const HttpResponse missing = Http.Send({.Url = Server.Url() + "/other"});
    EXPECT_EQ(missing.Status, 404);
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.Body, "not found");
}

TEST_F(HttpClientThreads, TellsWhyNoAnswerCame) {
    Server.Serve("/hang", {.Fault = ServerFault::Hang});
    Server.Serve("/cut", {.Body = "0123456789", .Fault = ServerFault::CutShort});
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{.Url = LoopbackServer::DeadUrl()}, HttpFailure::Transport},
        {{.Url = Server.Url() + "/cut"}, HttpFailure::Transport},
        {{.Url = Server.Url() + "/hang", .Timeout = 50ms}, HttpFailure::Timeout},
        {{.Url = "file:///etc/passwd"}, HttpFailure::BadAddress},
        {{.Url = ""}, HttpFailure::BadAddress},
    };
    for (const auto& [request, failure] : cases)
        EXPECT_EQ(FailureOf([&] { Finish(Scheduler, Http.SendAsync(request)); }), failure) << request.Url;
}

TEST_F(HttpClientThreads, SaysNothingToAServerWhoseCertificateNobodyVouchesFor) {
    LoopbackServer untrusted({.SelfSignedTls = true});
    untrusted.Serve("/", {.Body = "welcome"});
    try {
        Finish(Scheduler, Http.SendAsync({.Url = untrusted.Url() + "/"}));
        ADD_FAILURE() << "the answer was taken";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.Failure(), HttpFailure::Transport);
        EXPECT_THAT(error.what(), testing::HasSubstr("certificate"));
    }
    // No recorded request means the client gave up before it sent even the path.
    EXPECT_TRUE(untrusted.Requests().empty());
}

TEST_F(HttpClientThreads, ARequestThatHangsCanBeLeftInEveryWay) {
    Server.Serve("/hang", {.Fault = ServerFault::Hang});
    // The hour keeps the timeout from being what ends a request here.
    const HttpRequest hang{.Url = Server.Url() + "/hang", .Timeout = 1h};

    CancellationSource cancellation;
    const auto task = Http.SendAsync(hang, cancellation.Token());
    std::stop_source stop;
    auto blocked =
        std::async(std::launch::async, [&] { return FailureOf([&] { Http.Send(hang, stop.get_token()); }); });
    auto other = std::make_unique<HttpClient>(Scheduler);
    HttpTransfer orphan = other->Start(hang);
    // Waits until all three hanging requests have reached the server, so each is left while under
    // way.
    EXPECT_TRUE(Eventually([&] { return Server.Requests().size() == 3; }));
    EXPECT_EQ(Http.Send({.Url = Server.Url()}).Status, 404) << "the others hold nobody up";

    cancellation.Cancel();
    Scheduler.Step();
    EXPECT_TRUE(task.IsCancelled());
    stop.request_stop();
    EXPECT_EQ(blocked.get(), HttpFailure::Cancelled);
    // The transfer outlives its client, and Take must then report Cancelled instead of waiting out
    // the hour.
    other.reset();
    EXPECT_EQ(FailureOf([&] { orphan.Take(); }), HttpFailure::Cancelled);
}

TEST(HttpMessages, EncodesFormsAndDecodesText) {
    // A space becomes "+", so a real "+" must become %2B to stay distinct.
    EXPECT_EQ(EncodeForm({{"name", "a b"}, {"k&", "é=+"}}), "name=a+b&k%26=%C3%A9%3D%2B");
    EXPECT_EQ(JoinUrl("https://host.test/", "/x"), "https://host.test/x");
    EXPECT_EQ(JoinUrl("", "/x"), "");
    // A path may hold anything but NUL; none of it may end the path or start a query or a fragment.
    EXPECT_EQ(FileUrl("/a b/%#?&/日.html"), "file:///a%20b/%25%23%3F%26/%E6%97%A5.html");
    EXPECT_EQ(FileUrl("/x/./y/../z"), "file:///x/z");

    // The three leading bytes are the UTF-8 byte order mark, which is dropped.
    EXPECT_EQ((HttpResponse{200, "\xEF\xBB\xBF{}", "application/json"}.Text()), "{}");
    EXPECT_EQ((HttpResponse{200, "\xE4\xE0", "text/plain; charset=\"windows-1251\"; x=1"}.Text()), "да");
    EXPECT_EQ((HttpResponse{200, "да", "text/plain; charset=nonsense"}.Text()), "да");
}

} // namespace
} // namespace Ember
