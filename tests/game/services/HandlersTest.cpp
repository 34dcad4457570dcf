/*
 * Runs the shipped analytics services, and a Facebook handler with a scripted client, and compares
 * what they log or call in exact order. The first test sends level events through the real
 * registrations and reads the run's log. The second uses a SlowClient whose start-up answer waits
 * in pending, so the test decides when, and with which initialized value, each attempt ends.
 */
#include "analytics/Register.h"
#include "engine/scene/Stage.h"
#include "game/RegisterFeatures.h"
#include "game/Services/FacebookAnalyticsHandler.h"
#include "services/CommonKeys.h"
#include "services/Register.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Game::Scripts::Services {
namespace {

using namespace testing;
using Zorva::Services::CommonEventNames;
using Zorva::Services::CommonKeys;
using Zorva::Services::ParameterMap;

void RegisterServices(Kelvo::Registry& registry)
{
    Zorva::Services::Register(registry);
    Zorva::ZorvaAnalytics::Register(registry);
    Register(registry);
}

void Send(int eventId, int level)
{
    Sample::AnalyticsService::Instance()->SendEvent(
        ParameterMap::New().Set(CommonKeys::EventName, eventId).Set(CommonKeys::LevelNo, level));
}

TEST(ShippedServices, HandLevelEventsToEachBackEndWithoutAnError)
{
    Testing::TestRun run(RegisterServices);
    // Counted once TestRun is up, so the start-up lines expected below must be logged from the
    // first SendEvent onwards, not during construction.
    const std::ptrdiff_t earlier = std::ssize(run.log.Lines());
    Send(CommonEventNames::LevelStarted, 7);
    // Inter has no line in the expected list, so no back end may log it.
    Send(CommonEventNames::Inter, 7);
    Send(CommonEventNames::LevelFailed, 1);
    // Six digits, one more than the padded width: 7 is expected as 00007, while 123456 must come
    // through uncut.
    Send(CommonEventNames::LevelCompleted, 123456);
    run.Quit();

    const auto lines = run.log.Lines();
    EXPECT_THAT(std::vector(lines.begin() + earlier, lines.end()),
                ElementsAre("[ZorvaAnalytics] Initialize", "[GAAnalyticsHandler] Initialized",
                            "[GameAnalyticsClient] Initialize", "[SocialNetworkClient] Initialize", "FACEBOOK INIT",
                            "[SocialNetworkClient] Activation", "[ZorvaAnalytics] Level Started 7",
                            "[GameAnalyticsClient] Start 00007", "[ZorvaAnalytics] Level Failed 1",
                            "[GameAnalyticsClient] Fail 00001", "[ZorvaAnalytics] Level Completed 123456",
                            "[GameAnalyticsClient] Complete 123456"));
}

/// Answers only when the test calls `pending`.
struct SlowClient : ISocialNetworkClient
{
    bool IsInitialized() const override { return initialized; }
    std::string AppId() const override { return "app"; }
    void ReportActivation() override { calls.push_back("activation"); }
    void Initialize(const Callbacks& callbacks) override { Initialize("own", "settings", callbacks); }

    void Initialize(const std::string& appId, const std::string& locale, const Callbacks& callbacks) override
    {
        calls.push_back(appId + " " + locale);
        pending = callbacks.onInitComplete;
    }

    bool initialized = false;
    std::vector<std::string> calls;
    std::function<void()> pending;
};

SlowClient& AddHandler(bool initialized)
{
    auto owned = std::make_unique<SlowClient>();
    // Taken before the move below empties owned, and valid only while the new owner keeps the
    // client.
    SlowClient& client = *owned;
    client.initialized = initialized;
    Kelvo::Object::Create("Social").Add<FacebookAnalyticsHandler>(std::move(owned));
    return client;
}

void PauseAndResume()
{
    Kelvo::Stage::Current().AnnouncePause(true);
    Kelvo::Stage::Current().AnnouncePause(false);
}

TEST(SocialNetworkHandler, RetriesAFailedStartOnResumeAndThenReportsEachResume)
{
    Testing::TestRun run(RegisterServices);
    SlowClient& client = AddHandler(false);
    // The answer arrives with initialized still false, which is what makes this start a failed
    // one.
    client.pending();
    EXPECT_THAT(run.log.Lines(), Contains("Failed to Initialize the Facebook SDK"));

    // This resume triggers the second attempt, now with AppId() and a locale, which replaces
    // pending.
    PauseAndResume();
    client.initialized = true;
    client.pending();
    PauseAndResume();
    EXPECT_THAT(client.calls, ElementsAre("own settings", "app en_US", "activation", "activation"));

    // An already initialized client gets its activation without an Initialize call or a resume.
    EXPECT_THAT(AddHandler(true).calls, ElementsAre("activation"));
}

} // namespace
} // namespace Game::Scripts::Services
