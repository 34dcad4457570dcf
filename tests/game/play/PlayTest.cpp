#include "engine/audio/SoundSource.h"
#include "engine/content/Scenes.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/GameUI/GameUIComps.h"
#include "game/LevelEnd/LevelEndComps.h"
#include "game/Parenting/ParentingComp.h"
#include "game/SettingsUI/SettingsUIComp.h"
#include "game/Sound/SoundComps.h"
#include "game/Weapon/Bow/BowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"
#include "support/Declarations.h"
#include "support/Matchers.h"
#include "support/Player.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace Game::Scripts {
namespace {

using Character::Enemy::EnemyComp;
using Character::Enemy::EnemyTargetComp;
using Testing::GameRun;
using Testing::Limits;
using Testing::Player;
using enum LevelState::GameState;

std::string LevelLabel(const GameRun& run)
{
    return run.The<GameUI::GameUIComp>().levelNoText->text;
}

template <class ButtonComp>
void PressOnEndScreen(GameRun& run)
{
    run.StepFor(2);
    run.ClickOn(*run.The<ButtonComp>().buttonMono);
    run.WaitForLevel();
}

class WithPointer : public testing::TestWithParam<bool>
{
protected:
    WithPointer() { run.options.mobile = GetParam(); }

    GameRun run;
};

TEST_P(WithPointer, AWinLeadsToTheNextLevelAndIsRemembered)
{
    run.Boot();
    // Every component type that the sources declare is registered, and no other.
    const std::size_t types = Testing::DeclaredInSources().components.size();
    EXPECT_THAT(run.log.Lines(), testing::Contains("Number of Components:" + std::to_string(types)));
    EXPECT_EQ(LevelLabel(run), "Level 1");

    Player(run).Play();
    ASSERT_EQ(run.State().state, LevelComplete);
    PressOnEndScreen<LevelEndUI::ContinueButtonComp>(run);
    EXPECT_EQ(LevelLabel(run), "Level 2");
    EXPECT_TRUE(run.IsPlaying());

    run.Boot();
    EXPECT_EQ(LevelLabel(run), "Level 2");
    EXPECT_EQ(Scenes::ActivePath(), "scenes/levels/Level02");
}

TEST_P(WithPointer, TheCatapultAndTheVolleyAreEarnedAndFired)
{
    run.Boot(5);
    Player player(run);
    while (run.IsPlaying() && (player.throws == 0 || player.volleys == 0))
        player.TakeTurn();

    EXPECT_GT(player.throws, 0);
    EXPECT_GT(player.volleys, 0);
}

TEST_P(WithPointer, APauseHoldsTheBowAndMutingIsRemembered)
{
    run.Boot();
    const InGameUI::SettingsUIComp panel = run.The<InGameUI::SettingsUIComp>();
    run.ClickOn(*panel.settingsButton);
    run.StepFor(1);
    run.ClickOn(*panel.soundButton);
    run.Click({270, 100});
    EXPECT_TRUE(run.State().paused);
    EXPECT_EQ(run.Count<Weapon::Bow::ArrowComp>(), 0);
    EXPECT_EQ(Listener::Volume(), 0);

    run.ClickOn(*panel.settingsButton);
    run.StepFor(1);
    run.Click({270, 480});
    EXPECT_FALSE(run.State().paused);
    EXPECT_EQ(run.Count<Weapon::Bow::ArrowComp>(), 1);

    run.Boot();
    const InGameUI::SettingsUIComp& again = run.The<InGameUI::SettingsUIComp>();
    EXPECT_EQ(Listener::Volume(), 0);
    EXPECT_EQ(again.soundSettingsIcon->color, again.disabledSettingsIconColor);
}

INSTANTIATE_TEST_SUITE_P(Game, WithPointer, testing::Bool(), [](auto test) { return test.param ? "Touch" : "Mouse"; });

TEST(Game, AnUndefendedGateFallsAndRestartBeginsAgain)
{
    GameRun run;
    run.Boot();
    const Ref<Transform> door = run.The<EnemyTargetComp>().doorAnimator->Owner().Find("DoorLeft")->GetTransform();
    const Ref<Transform> runInPoint = run.The<EnemyTargetComp>().enemyDestroyTarget;
    ASSERT_TRUE(run.StepUntil([&] { return run.State().state == LevelFailed; }, 120));

    const Ref<NavAgent> attacker = run.The<EnemyComp>().agent;
    Vec3 lastSeen;
    EXPECT_TRUE(
        run.StepUntil([&] { return !attacker || (lastSeen = attacker->GetTransform().Position(), false); }, 20));
    EXPECT_THAT(lastSeen, Testing::IsWithin(1.0f, runInPoint->Position()));
    EXPECT_GT(AngleBetween(door->LocalRotation(), Quat()), 70);

    PressOnEndScreen<LevelEndUI::RestartButtonComp>(run);
    EXPECT_FALSE(door);
    EXPECT_TRUE(run.IsPlaying());
    EXPECT_EQ(LevelLabel(run), "Level 1");
}

/// Shoots at open ground, and returns how far from the marker an entity with `Landed` turns up.
template <class Landed>
float MissAt(GameRun& run, const Vec3& ground)
{
    Player player(run, Limits::None());
    player.DrawAt(ground);
    run.StepFor(0.5f);
    const Vec3 marker = run.The<Weapon::Trajectory::TrajectoryComp>().trajectoryEndPoint->Position();
    EXPECT_THAT(marker, Testing::IsWithin(1.5f, ground));

    player.LetGo();
    EXPECT_TRUE(run.StepUntil([&] { return run.Count<Landed>() > 0; }, 4));
    return glm::distance(run.PositionOf<Landed>(), marker);
}

TEST(Game, ShotsLandOnTheMarkerAtAnyFrameRate)
{
    for (const float frameRate : {30.0f, 60.0f, 144.0f})
    {
        SCOPED_TRACE(frameRate);
        GameRun run;
        run.frameSeconds = 1 / frameRate;
        run.Boot();
        EXPECT_LT(MissAt<Parenting::ParentingComp>(run, {3, 0, 25}), 1.5f);

        // The sound of the burst is made where the boulder was.
        run.The<Weapon::Catapult::CatapultComp>().numberOfUseCount = 2;
        Player(run).ChooseCatapult();
        EXPECT_LT(MissAt<Sound::AudioSourceComp>(run, {5, 0, 35}), 1.5f);
    }
}

int LevelCount()
{
    using Files = std::filesystem::directory_iterator;
    return static_cast<int>(std::distance(Files(Testing::ShippedContent() / "scenes/levels"), Files()));
}

/// The seed of the game and of the player. CI plays seed 1; for a longer search, run the binary once a seed:
///
///     for seed in $(seq 10); do ZORVA_SEED=$seed build/release/tests/test-play --gtest_filter='*EachLevel*'; done
std::uint64_t Seed()
{
    const char* text = std::getenv("ZORVA_SEED");
    return text ? std::stoull(text) : 1;
}

class EachLevel : public testing::TestWithParam<int>
{
protected:
    EachLevel()
    {
        run.options.seed = Seed();
        run.Boot(GetParam());
    }

    GameRun run;
};

TEST_P(EachLevel, IsWonWithinHumanLimits)
{
    const double start = Time::Now();
    Player player(run, {}, Seed());
    player.Play(150);

    EXPECT_EQ(run.State().state, LevelComplete);
    EXPECT_GE(Time::Now() - start, 30);
    EXPECT_LE(Time::Now() - start, 150);
    EXPECT_TRUE(GetParam() == 1 || player.throws + player.volleys > 0);
}

TEST_P(EachLevel, IsLostWithNoInput)
{
    EXPECT_TRUE(run.StepUntil([&] { return run.State().state == LevelFailed; }, 120));

    // One who got through the closed doors would be out of every weapon's reach.
    const Transform& castle = run.The<EnemyTargetComp>().doorAnimator->GetTransform();
    run.World().Q().For<EnemyComp>([&](const EnemyComp& enemy) {
        const Vec3 place = castle.ToLocal(enemy.agent->GetTransform().Position());
        EXPECT_TRUE(place.z > 0 || std::abs(place.x) > 9);
    });
}

INSTANTIATE_TEST_SUITE_P(Game, EachLevel, testing::Range(1, LevelCount() + 1),
                         [](auto test) { return std::to_string(test.param); });

/// Seconds between shots, and the game's and the player's seed.
class TheFirstLevel : public testing::TestWithParam<std::tuple<float, int>>
{};

// A newcomer holds the gate, even one who shoots only every 12 s.
TEST_P(TheFirstLevel, IsWonByANewcomer)
{
    const auto [shotInterval, seed] = GetParam();
    GameRun run;
    run.options.seed = seed;
    run.Boot();
    Limits newcomer = Limits::Newcomer();
    newcomer.shotInterval = shotInterval;
    Player(run, newcomer, seed).Play(300);

    EXPECT_EQ(run.State().state, LevelComplete);
}

INSTANTIATE_TEST_SUITE_P(Game, TheFirstLevel,
                         testing::Combine(testing::Values(Limits::Newcomer().shotInterval, 12.0f),
                                          testing::Range(1, 11)),
                         [](auto test) {
                             return fmt::format("Every{}sSeed{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

/// A level, the seconds between shots of a newcomer who still holds it, and the game's and the player's seed.
struct Pace
{
    int level;
    float shotInterval;
    int seed;
};

void PrintTo(const Pace& pace, std::ostream* out)
{
    *out << fmt::format("level {}, a shot every {} s, seed {}", pace.level, pace.shotInterval, pace.seed);
}

class TheLaterLevels : public testing::TestWithParam<Pace>
{};

// No level asks a newcomer to shoot more than 1.6 times as often as the one before, while that one lets them take
// 2 s or more: 12 s on the first level, then 8, 6, 4, 3.5, 2.5, 2 and 1.5.
TEST_P(TheLaterLevels, AreWonByANewcomerAtTheirPace)
{
    const Pace pace = GetParam();
    GameRun run;
    run.options.seed = pace.seed;
    run.Boot(pace.level);
    Limits newcomer = Limits::Newcomer();
    newcomer.shotInterval = pace.shotInterval;
    Player(run, newcomer, pace.seed).Play(300);

    EXPECT_EQ(run.State().state, LevelComplete);
}

/// One seed can be won even where the level asks too much, so each level plays a few. Seed 14 of level 5 and seed 22
/// of level 6 are lost with the weaker gates that those levels had before, of 70 and 100.
std::vector<Pace> LaterPaces()
{
    struct LevelPace
    {
        int level;
        float shotInterval;
        std::vector<int> seeds;
    };
    const LevelPace levels[] = {
        {2, 8, {1, 2, 3}},        {3, 6, {1, 2, 3}},  {4, 4, {2, 4, 5}},    {5, 3.5f, {6, 10, 14}},
        {6, 2.5f, {2, 4, 6, 22}}, {7, 2, {4, 6, 14}}, {8, 1.5f, {1, 4, 8}},
    };
    std::vector<Pace> paces;
    for (const LevelPace& level : levels)
        for (const int seed : level.seeds)
            paces.push_back({level.level, level.shotInterval, seed});
    return paces;
}

INSTANTIATE_TEST_SUITE_P(Game, TheLaterLevels, testing::ValuesIn(LaterPaces()), [](auto test) {
    return fmt::format("Level{}Every{}msSeed{}", test.param.level, std::lround(test.param.shotInterval * 1000),
                       test.param.seed);
});

} // namespace
} // namespace Game::Scripts
