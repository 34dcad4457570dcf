/*
 * Checks that a SystemManager creates a system on first request and announces it through
 * onNewSystem before storing it, and that a world keys its injections by exact type.
 */
#include "base/Describe.h"
#include "ecs/EcsFixture.h"

namespace Zorva::Ecs {
namespace {

using Systems = EcsFixture;

struct CountSystem : SystemBase
{
    int Count() const { return Q().NumberOfEntities(); }
};

struct ReportSystem : SystemBase
{
    int Report() const { return Get<CountSystem>().Count() * *GetInjection<int>(); }
};

TEST_F(Systems, AreMadeAndAnnouncedOnFirstRequest)
{
    SystemManager manager(world);
    std::vector<std::string> announced;
    manager.onNewSystem.Subscribe([&](SystemBase& system) {
        EXPECT_EQ(&system.world(), &world);
        announced.push_back(SimpleName(typeid(system)));
    });
    world.Inject(std::make_shared<int>(10));
    Make(1);

    // One entity times the injected 10. ReportSystem is announced first, because CountSystem is
    // not requested until Report runs.
    EXPECT_EQ(manager.Get<ReportSystem>().Report(), 10);
    EXPECT_EQ(&manager.Get<CountSystem>(), &manager.Get<CountSystem>());
    EXPECT_THAT(announced, ElementsAre("ReportSystem", "CountSystem"));
    EXPECT_THROW(CountSystem().Count(), NullReferenceError);
}

TEST_F(Systems, AListenerThatAsksForTheNewTypeMakesADuplicate)
{
    SystemManager manager(world);
    bool asked = false;
    manager.onNewSystem.Subscribe([&](SystemBase&) {
        // The nested request announces a second CountSystem, so without the flag this would
        // recurse endlessly. The nested one is stored first, and storing the outer one then
        // throws.
        if (!std::exchange(asked, true))
            manager.Get<CountSystem>();
    });
    EXPECT_THROW(manager.Get<CountSystem>(), DuplicateKeyError);
}

TEST_F(Systems, InjectionsAreFoundByTheirExactType)
{
    NumberComp borrowed;
    world.Inject(&borrowed);
    EXPECT_EQ(world.GetInjection<NumberComp>(), &borrowed);
    EXPECT_EQ(world.GetInjection<IComponent>(), nullptr);
    EXPECT_THROW(world.Inject(std::make_shared<NumberComp>()), DuplicateKeyError);

    // The explicit template argument sets the key, so one object can sit under two types.
    world.Inject<IComponent>(&borrowed);
    EXPECT_EQ(world.GetInjection<IComponent>(), &borrowed);
}

} // namespace
} // namespace Zorva::Ecs
