/*
 * Loads a scene with an ECS level in it, sets tweens, coroutines and pooled objects going, then
 * loads the scene again to see what is left of the old level. StartActivity fills the level with
 * work and Reload brings in its successor. Tests look the level up afresh through Level(), since a
 * reload replaces it. The use count of one shared token shows whether callbacks and routines were
 * freed.
 */
#include "engine/content/Scenes.h"
#include "engine/scene/Stage.h"
#include "misc/CoroutineSystem.h"
#include "misc/DestroySystem.h"
#include "misc/MiscComps.h"
#include "misc/Register.h"
#include "support/AllocationCounter.h"
#include "support/TestLevel.h"
#include "tween/Register.h"
#include "tween/TweenSystem.h"

#include <gtest/gtest.h>

namespace Zorva::EcsKelvo {
namespace {

using Ecs::Entity;
using Kelvo::Object;
using Kelvo::Ref;
using namespace Testing;

// The parameter lives in the coroutine frame, so the token is released only when the routine
// itself is destroyed.
Steps HoldForever([[maybe_unused]] std::shared_ptr<int> token)
{
    for (;;)
        co_yield NextStep;
}

struct SceneChange : testing::Test
{
    SceneChange()
    {
        run.options.firstScene = "bridge/Yard";
        run.Start([](Kelvo::Registry& registry) {
            TestLevel::Register(registry);
            Misc::Register(registry);
            Tween::Register(registry);
        });
        dart = Kelvo::Content::LoadTemplate("bridge/Dart");
    }

    static TestLevel& Level() { return Require(Kelvo::Stage::FindFirst<TestLevel>(), "The level"); }
    static Ecs::Filter Towers() { return Level().world.Q(Ecs::Tag::Hash("Tower")); }

    /// Each tower throws a plain and a pooled dart, and leaves work running that holds on to `token`.
    void StartActivity()
    {
        TestLevel& level = Level();
        level.update = [&level] {
            level.systems.Get<Tween::TweenSystem>().Update();
            level.systems.Get<Misc::CoroutineSystem>().Update();
        };
        level.lateUpdate = [&level] { level.systems.Get<Misc::DestroySystem>().LateUpdate(); };

        Towers().For([&](Entity tower) {
            for (const Entity thrown : {Instantiate(level.world, dart), InstantiatePooled(level.world, dart)})
            {
                EXPECT_EQ(thrown.GetComponent<Misc::DestroyLaterComp>().lifeTime, 5);
                // The steps run here are too few to end the jump, and a reload has to drop the
                // callback without calling it.
                Tween::Tween(thrown, false).Jump(10, {0, 1, 0}).AddCallback([held = token] { ADD_FAILURE(); });
                darts.emplace_back(thrown, GetGameObject(thrown));
            }
            Tween::Tween(GetTransform(tower), true).Jump(10, {0, 1, 0}).AddCallback([held = token] {}).RunCoroutine();
            level.systems.Get<Misc::CoroutineSystem>().StartCoroutine(HoldForever(token));
        });
        InstantiatePooled(level.world, dart).Destroy();
        run.Step(5);
    }

    void Reload()
    {
        // Takes the place of the update that runs the systems. The load is asked for inside a
        // filter loop and once per tower, so more than once in a frame.
        Level().update = [] { Towers().For([](Entity) { Kelvo::Scenes::Load("bridge/Yard"); }); };
        run.Step();
    }

    TestRun run;
    Kelvo::Template dart;
    std::shared_ptr<int> token = std::make_shared<int>();
    std::vector<std::pair<Entity, Ref<Object>>> darts;
};

TEST_F(SceneChange, ALevelInFullSwingLeavesNothingBehind)
{
    const std::size_t objectsAtStart = Kelvo::Stage::Current().ObjectCount();
    for (int round = 0; round < 3; ++round)
    {
        EXPECT_EQ(Level().Count<TransformComp>(), 3);
        StartActivity();
        // Two darts for each of two towers; the towers' own tweens run as routines and add none.
        EXPECT_EQ(Level().Count<Tween::TweenComp>(), 4);
        EXPECT_GT(darts.back().second->GetTransform().Position().y, 0);
        // One from the fixture and four per tower: two dart callbacks, the tower's callback and
        // its routine, so 1 + 2 * 4 = 9.
        EXPECT_EQ(token.use_count(), 9);

        Reload();
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_EQ(Kelvo::Stage::Current().ObjectCount(), objectsAtStart);
        // The list is not cleared between rounds, so darts of earlier levels are checked again.
        for (const auto& [entity, object] : darts)
            EXPECT_FALSE(entity.IsAlive() || object);
    }
}

TEST_F(SceneChange, RunningTweensAndRoutinesAllocateNothing)
{
    StartActivity();
    const AllocationCounter allocations;
    run.Step(30);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(SceneChange, TheNextLevelSkipsAnObjectThatDiedWaiting)
{
    ObjectAt(Level().Owner(), "Latecomer").SetActive(true);
    Reload();
    EXPECT_EQ(Level().Count<TransformComp>(), 3);
    EXPECT_TRUE(GameObjectEntity::spawnedEntities.empty());
}

TEST_F(SceneChange, AKeptObjectCannotReachItsOldWorld)
{
    const Entity entity = InstantiatePooled(Level().world, dart);
    Object& kept = GetGameObject(entity);
    kept.KeepAcrossScenes();
    Reload();
    EXPECT_FALSE(entity.IsAlive());

    // It gets the same slot in the new world.
    const Entity successor = Instantiate(Level().world, dart);
    ASSERT_EQ(successor, entity);
    // The old object must no longer act on its entity, whose handle now equals that of the
    // successor.
    kept.Destroy();
    run.Step();
    EXPECT_TRUE(successor.IsAlive());
}

} // namespace
} // namespace Zorva::EcsKelvo
