#include "analytics/LoopbackServer.h"
#include "analytics/Register.h"
#include "analytics/ZorvaAnalytics.h"
#include "analytics/ZorvaAnalyticsHandler.h"
#include "engine/device/StoredSettings.h"
#include "support/ChildProcess.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Zorva::ZorvaAnalytics {
namespace {

using namespace testing;
using Services::CommonEventNames;
using Services::CommonKeys;
using Services::ParameterMap;
using Testing::Eventually;
using Testing::LoopbackServer;

class Client : public Test
{
protected:
    Client()
    {
        run.Write("settings/Application", R"({"version": "2.5", "identifier": "com.example.game"})");
        run.Write("settings/Analytics",
                  fmt::format(R"({{"releaseAddress": "{0}", "developmentAddress": "{0}/dev"}})", server.Address()));
        run.Start(Register);
    }

    ~Client() override { ZorvaAnalytics::OverrideBaseAddress(std::nullopt); }

    /// All batches so far, joined, once they contain `text`.
    std::string ReceivedWith(std::string_view text)
    {
        std::string all;
        EXPECT_TRUE(Eventually([&] {
            all.clear();
            for (const auto& post : server.Posts())
                all += post.body;
            return all.find(text) != std::string::npos;
        }));
        return all;
    }

    LoopbackServer server{{.holdGets = true}};
    Testing::TestRun run;
};

std::string BatchOf(int first, int count)
{
    std::vector<std::string> events;
    for (int i = first; i < first + count; ++i)
        events.push_back(fmt::format(R"({{"nameValueList":["h_event_name","e","s_text","é\"","h_platform","P",)"
                                     R"("h_version","V","s_user_id","U","i_counter","{}","l_local_time","9"]}})",
                                     i));
    return fmt::format(R"({{"gamePackage":"com.example.game","events":[{}]}})", fmt::join(events, ","));
}

TEST_F(Client, BacklogGoesOutInOrderedBatchesOfAHundredInTheExactFormat)
{
    ZorvaAnalytics::Init(false);
    for (int i = 0; i < 250; ++i)
        ZorvaAnalytics::SendEvent(Event("e").SetString("text", "é\""), "U", "P", "V", i, 9);
    server.Release();
    ReceivedWith(R"("249")");

    const auto batch = [](int first, int count) {
        return FieldsAre("/Event/SendEvent", "application/json; charset=utf-8", BatchOf(first, count));
    };
    EXPECT_THAT(server.Gets(), ElementsAre(FieldsAre("/Event/IsBlocked/com.example.game", _, _)));
    EXPECT_THAT(server.Posts(), ElementsAre(batch(0, 100), batch(100, 100), batch(200, 50)));
}

TEST_F(Client, LevelEventsCarryTheStandardFieldsAndCountOnAcrossRuns)
{
    server.Release();
    const std::pair<int, const char*> events[] = {{CommonEventNames::LevelStarted, "level_started"},
                                                  {CommonEventNames::LevelCompleted, "level_completed"},
                                                  {CommonEventNames::LevelFailed, "level_failed"}};
    const std::string user = Kelvo::DeviceIdentifier();
    int counter = 0;
    for (const auto& [id, name] : events)
    {
        run.Start(Register);
        auto& handler = Kelvo::Object::Create("Handler").Add<ZorvaAnalyticsHandler>();
        handler.SendEvent(ParameterMap::New());
        handler.SendEvent(ParameterMap::New().Set(CommonKeys::EventName, CommonEventNames::Inter));
        EXPECT_THROW(handler.SendEvent(ParameterMap::New().Set(CommonKeys::EventName, id)), KeyError);
        handler.SendEvent(ParameterMap::New().Set(CommonKeys::EventName, id).Set(CommonKeys::LevelNo, 3));

        const std::string expected =
            fmt::format(R"(["h_event_name","{}","i_level_no","3","h_platform","Linux","h_version","2.5",)"
                        R"("s_user_id","{}","i_counter","{}","l_local_time",")",
                        name, user, ++counter);
        const std::string received = ReceivedWith(name);
        ASSERT_THAT(received, HasSubstr(expected));

        constexpr std::int64_t TicksAt1970 = 621'355'968'000'000'000;
        const std::int64_t ticks = std::stoll(received.substr(received.find(expected) + expected.size()));
        EXPECT_NEAR((ticks - TicksAt1970) / 10'000'000, std::time(nullptr), 120);
    }
    EXPECT_EQ(Kelvo::StoredSettings::GetInt("zorvaanalytics_eventcounter", 0), 4);
    EXPECT_THAT(run.log.Lines(), Contains("[ZorvaAnalytics] Level Completed 3"));
}

TEST_F(Client, AddressFollowsTheEditorTheForceFlagAndTheOverride)
{
    run.options.editor = true;
    const auto firstPath = [&](bool forceRelease) {
        const std::size_t earlier = server.Gets().size();
        run.Start(Register);
        ZorvaAnalytics::Init(forceRelease);
        return Eventually([&] { return server.Gets().size() > earlier; }) ? server.Gets().back().path : "";
    };
    EXPECT_EQ(firstPath(false), "/dev/Event/IsBlocked/ved.overarovar.arar");
    EXPECT_EQ(firstPath(true), "/Event/IsBlocked/ved.overarovar.arar");
    ZorvaAnalytics::OverrideBaseAddress(server.Address() + "/other/");
    EXPECT_EQ(firstPath(false), "/other/Event/IsBlocked/ved.overarovar.arar");
}

TEST_F(Client, ComplainsBeforeInitIsSilentOnceStoppedAndCanStartAgain)
{
    ZorvaAnalytics::SendEvent(Event("early"));
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(StartsWith("[ZorvaAnalytics] Not Initialized")));

    ZorvaAnalytics::OverrideBaseAddress("");
    ZorvaAnalytics::Init(false);
    ASSERT_TRUE(Eventually([] { return !ZorvaAnalytics::IsRunning(); }));
    ZorvaAnalytics::SendEvent(Event("dropped"));
    EXPECT_FALSE(exists(run.data.Path() / "settings.json"));

    ZorvaAnalytics::OverrideBaseAddress(std::nullopt);
    ZorvaAnalytics::Init(false);
    ZorvaAnalytics::Init(false);
    EXPECT_THAT(run.log.Warnings(), ElementsAre("[ZorvaAnalytics] Already Initialized"));
    run.Quit();
    EXPECT_FALSE(ZorvaAnalytics::IsRunning());
}

TEST_F(Client, UnwritableDataFolderDoesNotStopEvents)
{
    run.data.Write("file", "");
    run.options.dataFolder /= "file";
    run.Start(Register);
    server.Release();
    ZorvaAnalytics::Init(false);
    ZorvaAnalytics::SendEvent(Event("first"));
    ZorvaAnalytics::SendEvent(Event("second"));
    EXPECT_THAT(ReceivedWith("second"), HasSubstr(R"("i_counter","2")"));
}

} // namespace
} // namespace Zorva::ZorvaAnalytics
