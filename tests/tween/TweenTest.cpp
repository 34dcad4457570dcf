/*
 * Checks tweens that are driven in two ways. A runner built on a transform is advanced by hand
 * with UpdateForward, which returns true once no step is left, or runs as a coroutine. A tween
 * built on an entity is advanced by TweenSystem, which the fixture's level updates each frame, so
 * those tests must step the run or force completion. Callbacks add to `calls`, which shows how
 * often they ran.
 */
#include "support/Matchers.h"
#include "support/TestLevel.h"
#include "tween/Register.h"
#include "tween/TweenSystem.h"

namespace Zorva::Tween {
namespace {

using Kelvo::Vec3;
using namespace Testing;

struct Tweens : testing::Test
{
    Tweens()
    {
        level.update = [this] { level.systems.Get<TweenSystem>().Update(); };
    }

    auto Count()
    {
        return [this] { ++calls; };
    }

    TestRun run{[](Kelvo::Registry& registry) {
        TestLevel::Register(registry);
        Register(registry);
    }};
    TestLevel& level = TestLevel::Create();
    Ecs::Entity cube = level.Spawn(run, R"({"components": {"GameObjectEntity": {}}})");
    Kelvo::Transform& pose = EcsKelvo::GetTransform(cube);
    int calls = 0;
};

TEST_F(Tweens, EachStepStartsWhereTheLastEndedAndGetsItsSurplusTime)
{
    TweenRunner runner = Tween(pose, false);
    runner.RotateTo(0.5f, Kelvo::FromEuler({0, 90, 0}), Easing::SmoothStop2).ScaleTo(0.5f, Vec3(3), Easing::Linear);
    runner.AddCallback(Count()).ScaleTo(1, Vec3(11), Easing::SmoothStart3);

    // Half of the time with SmoothStop2 is 1 - 0.5 * 0.5 = 0.75 of the way, and 0.75 * 90 = 67.5
    // degrees.
    EXPECT_FALSE(runner.UpdateForward(0.25f));
    EXPECT_NEAR(Kelvo::ToEuler(pose.Rotation()).y, 67.5f, 0.01);
    pose.SetPosition({7, 0, 0});
    // Now at 0.7 seconds: the turn ended at 0.5, and the 0.2 left over are 40% of the scaling from
    // 1 to 3, which gives 1.8.
    runner.UpdateForward(0.45f);
    EXPECT_THAT(pose.Forward(), IsAt(Kelvo::Axis::Right));
    EXPECT_THAT(pose.LocalScale(), IsAt(Vec3(1.8f)));
    EXPECT_EQ(calls, 0);
    // Now at 1.5: the callback ran at 1.0, and half of the last step's time is 0.5 cubed = 1/8 of
    // the way from 3 to 11, which gives 4.
    runner.UpdateForward(0.8f);
    EXPECT_THAT(pose.LocalScale(), IsAt(Vec3(4)));
    EXPECT_TRUE(runner.UpdateForward(9));
    EXPECT_THAT(pose.Position(), IsAt(Vec3(7, 0, 0)));

    pose.SetLocalScale(Vec3(1));
    EXPECT_TRUE(runner.UpdateForward(1));
    EXPECT_EQ(pose.LocalScale(), Vec3(1));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, AJumpIsAlongLocalOrWorldAxes)
{
    // The parent is upside down, so a jump of 2 along its own up peaks at -2 in the world.
    pose.SetParent(&run.Spawn(R"({"rotation": [0, 0, 180]})").GetTransform());
    for (const bool isLocal : {false, true})
    {
        const TweenRunner runner = Tween(pose, isLocal).Jump(1, {0, 2, 0});
        runner.UpdateForward(0.5f);
        EXPECT_THAT(pose.Position(), IsAt(Vec3(0, isLocal ? -2 : 2, 0)));
        runner.UpdateForward(0.5f);
        EXPECT_THAT(pose.Position(), IsAt(Vec3()));
    }
}

TEST_F(Tweens, AFailedCallbackIsTriedAgain)
{
    TweenRunner runner = Tween(pose, true).AddCallback([&] {
        if (++calls == 1)
            throw Error("not yet");
    });
    // The refused step must not be queued: its second would keep the last UpdateForward(0) from
    // returning true.
    EXPECT_THROW(runner.ScaleTo(1, {}, nullptr), NullReferenceError);
    EXPECT_THROW(runner.UpdateForward(0), Error);
    EXPECT_TRUE(runner.UpdateForward(0));
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, ARoutineStartsAtOnceKeepsItsRunnerAndEndsWithItsOwner)
{
    Tween(pose, true).AddCallback(Count()).Jump(0.1f, {}).AddCallback(Count()).RunCoroutine();
    Tween(pose, true).Jump(0.1f, {}).AddCallback([] { ADD_FAILURE(); }).RunCoroutine(level);
    EXPECT_EQ(calls, 1);
    level.Destroy();
    run.StepFor(0.2f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, ANewTweenSilencesTheOldOne)
{
    Tween(cube, false).Jump(0.1f, {}).AddCallback([] { ADD_FAILURE(); });
    run.Step();
    Tween(cube, false).Jump(0.1f, {}).AddCallback(Count());
    run.StepFor(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(cube.HasComponent<TweenComp>());
}

TEST_F(Tweens, ForcingFinishesEverythingOnce)
{
    EXPECT_FALSE(ForceCompleteTween(cube));
    Tween(cube, false).ScaleTo(1, Vec3(2), Easing::SmoothStop3).AddCallback(Count()).Jump(1, {0, 1, 0});
    EXPECT_TRUE(ForceCompleteTween(cube));
    EXPECT_EQ(pose.LocalScale(), Vec3(2));
    EXPECT_FALSE(HasTween(cube));
    EXPECT_TRUE(cube.HasComponent<TweenComp>());

    // The first call left the finished component in place. This one finds nothing to complete and
    // removes it.
    EXPECT_FALSE(ForceCompleteTween(cube));
    EXPECT_FALSE(cube.HasComponent<TweenComp>());
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, TheLastCallbackCanStartTheNextTween)
{
    for (const bool forced : {false, true})
    {
        calls = 0;
        // 0.01 seconds is less than a frame, so one step ends it. Ending it must not remove the
        // tween that its callback has just put on the same entity.
        Tween(cube, false).Jump(0.01f, {}).AddCallback([&] { Tween(cube, false).Jump(0.1f, {}).AddCallback(Count()); });
        forced ? void(ForceCompleteTween(cube)) : run.Step();
        EXPECT_TRUE(HasTween(cube));
        run.StepFor(0.2f);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Tweens, ACallbackCanForceItsOwnTweenOrDestroyItsEntity)
{
    // The inner call runs the five-second jump and the last callback at once, and the outer update
    // must not repeat them.
    Tween(cube, false).AddCallback([&] { ForceCompleteTween(cube); }).Jump(5, {}).AddCallback(Count());
    run.Step();
    EXPECT_EQ(calls, 1);

    Tween(cube, false).AddCallback([&] { cube.Destroy(); }).Jump(5, {}).AddCallback(Count());
    EXPECT_TRUE(ForceCompleteTween(cube));
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Zorva::Tween
