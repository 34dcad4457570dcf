/*
 * Runs the coroutine, destroy and parent-following systems frame by frame in a small test level.
 * The fixture updates coroutines and then ParentSystem in the level's update, and DestroySystem in
 * its late update, so the frame counts expected below depend on that order. Tests spawn entities
 * from JSON or start routines, step the run, and count frames until an entity is gone.
 */
#include "misc/CoroutineSystem.h"
#include "misc/DestroySystem.h"
#include "misc/MiscComps.h"
#include "misc/ParentSystem.h"
#include "misc/Register.h"
#include "support/Matchers.h"
#include "support/TestLevel.h"

namespace Zorva::Misc {
namespace {

using Ecs::Entity;
using EcsKelvo::GetGameObject;
using EcsKelvo::GetTransform;
using Kelvo::Vec3;
using namespace Testing;

struct CommonSystems : testing::Test
{
    CommonSystems()
    {
        // One sixteenth has an exact binary form, so two frames add up to exactly 0.125 and no
        // rounding shifts the frame counts.
        run.frameSeconds = 0.0625f;
        level.update = [this] {
            coroutines.Update();
            level.systems.Get<ParentSystem>().Update();
        };
        level.lateUpdate = [this] { level.systems.Get<DestroySystem>().LateUpdate(); };
    }

    int FramesUntilGone(Entity entity)
    {
        // An entity that never goes yields 100 instead of hanging the test.
        int frames = 0;
        for (; entity.IsAlive() && frames < 100; ++frames)
            run.Step();
        return frames;
    }

    TestRun run{[](Kelvo::Registry& registry) {
        TestLevel::Register(registry);
        Register(registry);
    }};
    TestLevel& level = TestLevel::Create();
    CoroutineSystem& coroutines = level.systems.Get<CoroutineSystem>();
};

// The letters are taken by value so that the coroutine keeps its own copy across frames. The trace
// is only pointed to, so it must outlive the routine.
Steps Spell(std::string* trace, std::string letters)
{
    for (const char letter : letters)
    {
        *trace += letter;
        co_yield NextStep;
    }
}

TEST_F(CommonSystems, RoutinesStartAFrameLateAndLiveAsLongAsTheirHosts)
{
    std::string trace;
    const Entity whole = StartCoroutine(coroutines, Spell(&trace, "abc"));
    const Entity cutShort = StartCoroutine(coroutines, Spell(&trace, "XYZ"));
    run.Step();
    EXPECT_EQ(trace, "");
    run.Step();
    cutShort.Destroy();
    // The three frames add "b", add "c", and then resume once more to leave the loop, which ends
    // the routine and its host.
    EXPECT_EQ(FramesUntilGone(whole), 3);
    EXPECT_EQ(trace, "aXbc");
    EXPECT_EQ(level.Count<>(), 0);
}

TEST_F(CommonSystems, AnExpiredEntityTakesItsPartnerAlongInTheSameFrame)
{
    const Entity follower = level.Spawn(run, R"({
        "components": {"GameObjectEntity": {}, "DestroyTogetherSerialized": {"entity": "Fuse"}},
        "children": [{"name": "Fuse", "components": {
            "GameObjectEntity": {}, "DestroyLaterSerialized": {"lifeTime": 0.125}}}]})");
    // The follower has no lifetime of its own, so only the end of Fuse can remove it.
    EXPECT_EQ(FramesUntilGone(follower), 3);
    EXPECT_THROW(run.Spawn(R"({"components": {"DestroyTogetherSerialized": {}}})"), ContentError);
}

TEST_F(CommonSystems, AnObjectGoesOnlyWhenItsWholeBoxIsOutOfView)
{
    // At distance 10, a 90 degree view reaches 10 units up. The box extends 2 units below its
    // centre, so its lower edge is at 9.9 when placed at 11.9, still in view, and at 10.1 when
    // placed at 12.1.
    run.Spawn(R"({"components": {"Camera": {"fieldOfView": 90}}})");
    const Entity box = level.Spawn(run, R"({"position": [0, 11.9, 10], "components": {
        "GameObjectEntity": {}, "DestroyOutOfScreenCompSerialized": {"boundSize": [0, 4, 0]}}})");
    run.Step(2);
    ASSERT_TRUE(box.IsAlive());
    GetTransform(box).SetPosition({0, 12.1f, 10});
    EXPECT_EQ(FramesUntilGone(box), 1);
}

TEST_F(CommonSystems, FollowersTrackTheirParentAndThenStayOrExpire)
{
    const Entity cart = level.Spawn(run, R"({"components": {"GameObjectEntity": {}}, "children": [
        {"position": [0, 0, 2], "name": "Dust",
         "components": {"GameObjectEntity": {}, "DetachAndFollowParentSerialized": {}}},
        {"name": "Smoke", "components": {"GameObjectEntity": {}, "DetachAndFollowParentSerialized":
            {"destroyIfParentIsNull": true, "destroyDelayTimer": {"duration": 0.125}}}}]})");
    std::map<std::string, Entity> followers;
    level.world.Q().Include<DetachAndFollowParentComp>().For(
        [&](Entity entity) { followers[GetGameObject(entity).Name()] = entity; });

    // No frame runs between this move and the destruction, yet Dust must end at the moved pose.
    // The turn takes its offset (0, 0, 2) to (2, 0, 0), and adding the cart's (1, 0, 0) gives (3,
    // 0, 0).
    GetTransform(cart).SetPose({1, 0, 0}, Kelvo::FromEuler({0, 90, 0}));
    cart.Destroy();
    run.Step();
    EXPECT_EQ(FramesUntilGone(followers.at("Smoke")), 3);

    const Entity dust = followers.at("Dust");
    EXPECT_FALSE(dust.HasComponent<DetachAndFollowParentComp>());
    EXPECT_THAT(GetTransform(dust).Position(), IsAt(Vec3(3, 0, 0)));
    EXPECT_THAT(GetTransform(dust).Forward(), IsAt(Kelvo::Axis::Right));
}

} // namespace
} // namespace Zorva::Misc
