#include "analytics/Dispatcher.h"

#include "analytics/LoopbackServer.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Zorva::ZorvaAnalytics {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Testing::Eventually;
using Testing::LoopbackServer;

const std::string Failed = "[ZorvaAnalytics] failed to send event";

class Dispatching : public Test
{
protected:
    void Serve(LoopbackServer::Script script)
    {
        dispatcher.reset();
        server.emplace(std::move(script));
        settings.eventUrl = server->Address() + "/send";
        settings.blockCheckUrl = server->Address() + "/blocked";
    }

    void StartWithOneEvent()
    {
        dispatcher.emplace(settings);
        dispatcher->Enqueue(Event("one"));
    }

    bool Stops()
    {
        return Eventually([&] { return !dispatcher->IsRunning(); });
    }

    bool Receives(std::size_t posts)
    {
        return Eventually([&] { return server->Posts().size() >= posts; });
    }

    void ExpectGivingUp()
    {
        ASSERT_TRUE(Stops());
        EXPECT_THAT(std::exchange(slept, {}), ElementsAre(1s, 4s, 9s, 16s, 25s));
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(Failed + ", try again in 1 seconds", Failed + ", try again in 4 seconds",
                                Failed + ", try again in 9 seconds", Failed + ", try again in 16 seconds",
                                Failed + ", try again in 25 seconds", Failed + ", skip events",
                                Failed + " multiple times, stopping zorva analytics"));
    }

    /// The waits that this must cut short last 25 seconds or more; the limit leaves room for a busy machine.
    void ExpectPromptStop()
    {
        const auto start = std::chrono::steady_clock::now();
        dispatcher.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
    }

    Testing::LogCapture log;
    std::vector<std::chrono::seconds> slept;
    DispatcherSettings settings{.packageName = "game",
                                .requestTimeout = 60s,
                                .failedEventCounter = 500,
                                .sleep = [this](auto duration, auto) { slept.push_back(duration); }};
    std::optional<LoopbackServer> server;
    std::optional<Dispatcher> dispatcher;
};

TEST_F(Dispatching, AnyAnswerButExactlyZeroBlocks)
{
    for (const std::string& body : {std::string("1"), std::string("0 "), std::string("00"), std::string("0\n"),
                                    std::string(), std::string(1 << 20, '0')})
    {
        Serve({.getBody = body});
        StartWithOneEvent();
        ASSERT_TRUE(Stops());
        EXPECT_THAT(log.TakeErrors(), ElementsAre("[ZorvaAnalytics] Blocked by server"));
        EXPECT_THAT(server->Posts(), IsEmpty());
    }
}

TEST_F(Dispatching, FailedBlockQueryStopsWithoutAWord)
{
    Serve({.getStatus = 503});
    StartWithOneEvent();
    ASSERT_TRUE(Stops());

    // Without a scheme the HTTP library would guess one and reach this server. Port 1 refuses.
    Serve({.holdGets = true});
    const std::string host = server->Address().substr(std::size("http:/"));
    for (const std::string& url : {host + "/", "/" + host, "http:///" + host, std::string("http://127.0.0.1:1/")})
    {
        settings.blockCheckUrl = url;
        StartWithOneEvent();
        ASSERT_TRUE(Stops());
    }
    EXPECT_THAT(server->Gets(), IsEmpty());

    settings.blockCheckUrl = server->Address();
    settings.requestTimeout = 50ms;
    StartWithOneEvent();
    ASSERT_TRUE(Stops());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Dispatching, ServerErrorIsTriedAgainAndOtherStatusesCountAsDelivered)
{
    Serve({.postStatuses = {500, 503, 404}});
    StartWithOneEvent();
    ASSERT_TRUE(Receives(3));
    dispatcher->Enqueue(Event("two"));
    ASSERT_TRUE(Receives(4));
    dispatcher.reset();

    const auto carries = [](const char* name) { return Field(&LoopbackServer::Request::body, HasSubstr(name)); };
    EXPECT_THAT(server->Posts(), ElementsAre(carries("one"), carries("one"), carries("one"), carries("two")));
    EXPECT_THAT(slept, ElementsAre(1s, 4s));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(Dispatching, FailingRefusingOrSilentServerIsGivenUpAfterFiveTries)
{
    Serve({.postStatuses = {500}});
    StartWithOneEvent();
    ExpectGivingUp();
    EXPECT_THAT(server->Posts(), SizeIs(5));

    settings.eventUrl = "http://127.0.0.1:1/";
    StartWithOneEvent();
    ExpectGivingUp();

    // The block query has the same short time, so on a busy machine it may take several starts to get past it.
    Serve({.holdPosts = true});
    settings.requestTimeout = 100ms;
    ASSERT_TRUE(Eventually([&] {
        StartWithOneEvent();
        return Stops() && !slept.empty();
    }));
    ExpectGivingUp();
}

TEST_F(Dispatching, BelowTheLimitADroppedBatchOnlyPauses)
{
    Serve({.postStatuses = {500}});
    settings.failedEventCounter = 9;
    StartWithOneEvent();
    ASSERT_TRUE(Receives(1));
    dispatcher->Enqueue(Event("two"));
    ASSERT_TRUE(Stops());
    EXPECT_THAT(slept, ElementsAre(1s, 4s, 9s, 16s, 25s, 5s, 1s, 4s, 9s, 16s, 25s));
    EXPECT_THAT(log.TakeErrors(), SizeIs(13));
}

TEST_F(Dispatching, QuittingInterruptsRequestsAndSleepsWithoutAnError)
{
    Serve({.holdGets = true});
    StartWithOneEvent();
    ASSERT_TRUE(Eventually([&] { return !server->Gets().empty(); }));
    ExpectPromptStop();

    Serve({.holdPosts = true});
    StartWithOneEvent();
    ASSERT_TRUE(Receives(1));
    ExpectPromptStop();
    EXPECT_THAT(log.Lines(), IsEmpty());

    Serve({.postStatuses = {500}});
    settings.sleep = [](auto, std::stop_token stop) { SleepFor(25s, stop); };
    StartWithOneEvent();
    ASSERT_TRUE(Eventually([&] { return !log.Lines().empty(); }));
    ExpectPromptStop();
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(server->Posts(), SizeIs(1));
}

TEST_F(Dispatching, IdleThreadUsesNoProcessorAndSendsNothingOnQuitting)
{
    Serve({});
    StartWithOneEvent();
    ASSERT_TRUE(Receives(1));

    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 10);
    ExpectPromptStop();
    EXPECT_THAT(server->Posts(), SizeIs(1));
}

} // namespace
} // namespace Zorva::ZorvaAnalytics
