/*
 * Checks how services are found through a provider tree, how events reach handlers, and how the
 * shared parameter map behaves. The fixture writes a JSON tree as the provider's template and
 * starts a run that knows the services and a handler made for these tests. That handler logs the
 * name of its object, so delivery and its order can be read from the log. The parameter tests need
 * no run.
 */
#include "engine/scene/Stage.h"
#include "services/AdService.h"
#include "services/CommonKeys.h"
#include "services/EditorAnalyticsHandler.h"
#include "services/Register.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Zorva::Services {
namespace {

using namespace testing;
using Sample::AnalyticsService;

class Echo : public Handler, public Sample::IAnalyticsHandler
{
public:
    void SendEvent(const ParameterMap&) override { Log::Info("{}", Owner().Name()); }
};
BOOST_DESCRIBE_STRUCT(Echo, (Handler), ())

class Provider : public Test
{
protected:
    void Start(std::string_view tree)
    {
        run.Write("resources/ServiceProvider", tree);
        run.Start([](Kelvo::Registry& registry) {
            Register(registry);
            registry.Classes<Echo>();
        });
    }

    void StartWithHandlers(const std::string& service, const std::string& handlers)
    {
        // The service under test sits one level below the provider, and the handlers are children
        // of the service.
        Start(R"({"name": "P", "components": {"ServiceProvider": {}}, "children": [{"name": "S", "components": {")" +
              service + R"(": {}}, "children": [)" + handlers + "]}]}");
    }

    Testing::TestRun run;
};

TEST_F(Provider, EventsReachActiveHandlersInTreeOrderAndEditorOnesOnlyInTheEditor)
{
    // The first pass logs "nested" and "last", the second "editor", "nested" and "last". The log
    // is kept across both starts, so one check covers the five lines.
    for (const bool editor : {false, true})
    {
        run.options.editor = editor;
        StartWithHandlers("AnalyticsService", R"(
            {"name": "editor", "components": {"Echo": {"editorOnly": true}},
             "children": [{"name": "nested", "components": {"Echo": {}}}]},
            {"name": "off", "active": false, "components": {"Echo": {}}},
            {"name": "other kind", "components": {"AdEditorLogHandler": {}}},
            {"name": "last", "components": {"Echo": {}}})");
        AnalyticsService::Instance()->SendEvent(ParameterMap::New());
    }
    EXPECT_THAT(run.log.Lines(), ElementsAre("nested", "last", "editor", "nested", "last"));
}

TEST_F(Provider, OutlivesScenesAndIsMadeAgainOnceDestroyed)
{
    StartWithHandlers("AnalyticsService", "");
    const Kelvo::Ref first = AnalyticsService::Instance();
    Kelvo::Stage::Current().Unload();
    ASSERT_TRUE(first);
    // The same object must come back after the unload, not an equal one made anew.
    EXPECT_EQ(AnalyticsService::Instance(), first.Get());
    EXPECT_EQ(Sample::AdService::Instance(), nullptr);

    ServiceProvider::Instance()->Owner().Destroy();
    run.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(AnalyticsService::Instance(), nullptr);
}

TEST_F(Provider, MissingTemplateGivesNoneAndAnErrorEachTime)
{
    run.Write("settings/Application", "{}");
    // With one content folder left, the template cannot be found in the others.
    run.options.contentFolders.resize(1);
    run.Start(Register);
    EXPECT_EQ(ServiceProvider::Instance(), nullptr);
    EXPECT_EQ(AnalyticsService::Instance(), nullptr);
    // One error for each of the two lookups above, so a failure is not remembered.
    EXPECT_THAT(run.log.TakeErrors(), AllOf(SizeIs(2), Each(StartsWith("Please create a service provider prefab"))));
}

TEST_F(Provider, WrongTreesAreErrorsOfUse)
{
    Start(R"({"name": "No provider"})");
    EXPECT_THROW(ServiceProvider::LoadServices(), NullReferenceError);

    StartWithHandlers("AdService", "");
    ServiceProvider::LoadServices();
    // A service without a handler still loads and logs an error; it throws once it is used.
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(HasSubstr("IAdHandler")));
    EXPECT_THROW(Sample::AdService::Instance()->HasInter(), NullReferenceError);
}

TEST(Parameters, AreTypedAndEmptiedByNew)
{
    // Hashing the same text twice gives two different keys with one name, so a key has to be kept
    // and shared, not hashed again.
    const int key = ParameterMap::Hash("x");
    const int twin = ParameterMap::Hash("x");
    EXPECT_EQ(ParameterMap::GetHashName(twin), "x");
    EXPECT_THROW(ParameterMap::GetHashName(twin + 1), KeyError);

    const ParameterMap& map = ParameterMap::New().Set(key, 1);
    float wrongType = 0;
    int absent = 5;
    EXPECT_EQ(map.Get<int>(key), 1);
    EXPECT_THROW(map.Get<int>(twin), KeyError);
    EXPECT_THROW(map.TryGet(key, wrongType), CastError);
    EXPECT_FALSE(map.TryGet(twin, absent));
    // A failed lookup overwrites the 5 with zero.
    EXPECT_EQ(absent, 0);

    // The earlier reference sees the map emptied, so what it showed before is lost with the next
    // `New`.
    ParameterMap::New();
    EXPECT_FALSE(map.Has(key));
}

TEST(Parameters, AreLoggedInTheOrderFirstSet)
{
    Testing::LogCapture log;
    EditorAnalyticsHandler handler;
    const int id = CommonEventNames::LevelStarted;
    handler.SendEvent(ParameterMap::New());
    handler.SendEvent(
        ParameterMap::New().Set(CommonKeys::LevelNo, 3).Set(CommonKeys::EventName, id).Set(CommonKeys::LevelNo, 4));
    // Setting the level number again replaces 3 with 4 but keeps its place before the event name.
    // Without an event name the heading falls back to "SendEvent".
    EXPECT_THAT(
        log.Lines(),
        ElementsAre(
            "[EditorAnalyticsHandler] SendEvent Params: ",
            fmt::format("[EditorAnalyticsHandler] level_started_c Params: level_no_c:4, event_name_c:{}, ", id)));
}

} // namespace
} // namespace Zorva::Services
