#include "engine/scene/Stage.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/HealthComps.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "game/Weapon/Bow/BowComps.h"
#include "support/SteadyFrames.h"

#include <gtest/gtest.h>

namespace Game::Scripts {
namespace {

using namespace Character::Enemy;
using Testing::GameRun;

const Vec2 Middle(270, 480);

/// Runs `frames` frames, most of which must be steady.
std::size_t AllocationsIn(GameRun& run, int frames)
{
    Testing::SteadyFrames steady(run);
    for (int frame = 0; frame < frames; ++frame)
    {
        run.Step();
        steady.EndFrame();
    }
    EXPECT_GT(steady.frames, frames / 2);
    return steady.allocations;
}

void Draw(GameRun& run)
{
    run.Point(PointerAction::Press, Middle);
    run.Step();
}

void LetGo(GameRun& run)
{
    run.Point(PointerAction::Release, Middle);
    run.Step();
}

// A level makes each archetype, query and system when it first needs it, so everything is done once beforehand.

TEST(SteadyFrames, AllocateNothingWhileTheBowIsDrawnAndArrowsFly)
{
    GameRun run;
    run.Boot();
    Draw(run);
    run.Step(60);
    LetGo(run);
    run.Step(180);

    Draw(run);
    EXPECT_EQ(AllocationsIn(run, 60), 0u);
    EXPECT_EQ(run.Count<Weapon::Bow::BowStrecthComp>(), 1);
    LetGo(run);
    EXPECT_EQ(AllocationsIn(run, 15), 0u);
    EXPECT_EQ(run.Count<Weapon::Bow::MovingArrowComp>(), 1);
    EXPECT_EQ(AllocationsIn(run, 120), 0u);
}

TEST(SteadyFrames, AllocateNothingWhileEnemiesMarchAttackAndFall)
{
    GameRun run;
    run.frameSeconds = 1.0f / 30;
    run.Boot();
    EXPECT_EQ(AllocationsIn(run, 60), 0u);

    const auto gateHealth = [&] {
        return run.World().Q().Include<EnemyTargetComp>().Singleton<Character::HealthComp>().ref1().health;
    };
    float health = gateHealth();
    ASSERT_TRUE(run.StepUntil([&] { return gateHealth() < health; }, 60));
    health = gateHealth();
    EXPECT_EQ(AllocationsIn(run, 90), 0u);
    EXPECT_LT(gateHealth(), health);

    // The next wave waits for these, so its first frames are among those counted.
    run.World().Q().Include<EnemyComp>().For(
        [](Entity enemy) { enemy.AddComponent(Character::DamageComp{.damage = 100, .hitForce = 5}); });
    const std::size_t allocations = AllocationsIn(run, 90);
    // Bullet itself calls malloc when a limb comes down.
    EXPECT_TRUE(allocations == 0 || Testing::AllocationCounter::SeesMalloc) << allocations;
}

TEST(Restarts, LeaveNeitherObjectsNorMemoryBehind)
{
    GameRun run;
    run.frameSeconds = 1.0f / 30;
    run.Boot();
    // The capture would keep every line. Errors still reach it.
    Zorva::Log::Sink capture = Zorva::Log::Redirect([&capture](Zorva::Log::Level level, std::string_view text) {
        if (level != Zorva::Log::Level::Info)
            capture(level, text);
    });
    const auto playAndRestart = [&](int times) {
        for (int i = 0; i < times; ++i)
        {
            Draw(run);
            run.World().Q().Include<EnemyComp>().For(
                [](Entity enemy) { enemy.AddComponent(Character::DamageComp{.damage = 100}); });
            run.Step(15);
            LetGo(run);
            run.Step(10);
            SceneManagement::CustomSceneManager::ReloadScene();
            run.Step(2);
        }
        return std::pair(Stage::Current().ObjectCount(), Testing::LiveAllocations());
    };

    const auto settled = playAndRestart(2);
    EXPECT_EQ(playAndRestart(3), settled);
    Zorva::Log::Redirect(capture);
}

} // namespace
} // namespace Game::Scripts
