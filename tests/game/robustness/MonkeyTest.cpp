/*
 * Lets a random player loose on the game for bouts of frames and checks after each that the game
 * still works: no logged errors, finite transforms, and both weapons able to fire. Each bout ends
 * by letting go of the input and leaving a pause, and only then are the weapons tried, since a
 * paused level would not draw the bow. A level that has ended must lead on to a new one through
 * its end screen. A separate test compares the final poses of whole runs, for equal and for
 * different seeds.
 */
#include "game/robustness/Monkey.h"

#include "engine/device/Screen.h"
#include "game/GameUI/GameUIComps.h"
#include "game/LevelEnd/LevelEndComps.h"
#include "game/SettingsUI/SettingsUIComp.h"
#include "game/Weapon/Bow/BowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"
#include "game/robustness/Rounds.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace Game::Scripts {
namespace {

using Testing::GameRun;
using Testing::Monkey;
using Testing::Player;
using Weapon::WeaponType;
using Weapon::Bow::MovingArrowComp;
using Weapon::Catapult::CatapultComp;
using Weapon::Catapult::CatapultProjectileComp;

// A restart would hide a jam, so the weapons are tried after each bout.
constexpr int UsualBouts = 3;
// The comment on ZORVA_BOUTS in Rounds.h quotes this number.
constexpr int FramesPerBout = 500;

// One flat array in a fixed order lets the same ten numbers be tested in a loop and joined into a
// line of text.
std::array<float, 10> PoseOf(const Transform& transform)
{
    const Vec3 at = transform.LocalPosition();
    const Quat turn = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale();
    return {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, scale.x, scale.y, scale.z};
}

class AfterTheMonkey : public Testing::Round
{
protected:
    void RunBout(Monkey& monkey)
    {
        // Stopping at the first failure keeps one fault from being reported again in each later
        // frame.
        for (int frame = 0; frame < FramesPerBout && !HasFailure(); ++frame)
        {
            monkey.Step();
            EXPECT_THAT(run.log.TakeErrors(), testing::IsEmpty()) << "in frame " << Time::Frame();
            Testing::ForEachTransform([](const Transform& transform) {
                if (!std::ranges::all_of(PoseOf(transform), [](float number) { return std::isfinite(number); }))
                    ADD_FAILURE() << transform.Owner().Path() << " is not finite in frame " << Time::Frame();
            });
        }
        monkey.Leave();
        run.WaitForLevel();
        Resume();
    }

    // The settings button toggles the pause, so it is clicked only if the monkey has left the
    // level paused.
    void Resume()
    {
        if (run.State().paused)
            run.ClickOn(*run.The<InGameUI::SettingsUIComp>().settingsButton);
        EXPECT_FALSE(run.State().paused);
        run.StepFor(1);
    }

    /// Holds for a full draw, and watches for `flies` to become true of something that was not there before.
    template <class Shot, class Flies>
    bool Fires(Flies flies)
    {
        // Shots of the monkey may still be in the scene, and they must not pass for the one fired
        // here.
        std::vector<Entity> earlier;
        run.World().Q().template Include<Shot>().For([&](Entity shot) { earlier.push_back(shot); });

        const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
        run.Point(PointerAction::Press, middle);
        run.StepFor(0.7f);
        run.Point(PointerAction::Release, middle);

        bool fired = false;
        // `fired` is never cleared, so a shot that flew fast in one frame counts even if it has
        // stopped or gone by the next.
        const auto look = [&](Entity shot) { fired |= std::ranges::count(earlier, shot) == 0 && flies(shot); };
        run.StepUntil([&] { return run.World().Q().template Include<Shot>().For(look), fired; }, 1);
        return fired;
    }

    /// It may take two clicks: the first also lets go of a shot that a cancelled touch has left drawn.
    void TakeUp(WeaponType weapon, const Behaviour& button)
    {
        // The weapon in use is read before each click, so one that is already in hand is not
        // clicked at all.
        for (int click = 0; click < 2 && run.State().usingWeaponType != weapon; ++click)
        {
            run.ClickOn(button);
            run.StepFor(0.6f);
        }
        // The level may end while these frames run, and then a weapon that was not taken up is no
        // fault.
        EXPECT_TRUE(run.State().usingWeaponType == weapon || !run.IsPlaying());
    }

    void ExpectBothWeaponsToFire()
    {
        // The monkey may have left the catapult without uses, which would look like a jam.
        run.The<CatapultComp>().numberOfUseCount = 5;
        run.StepUntil([&] { return run.Count<Weapon::Catapult::CatapultShootComp>() == 0; }, 2);
        TakeUp(WeaponType::Catapult, *run.The<GameUI::CatapultButtonComp>().buttonMono);
        const auto isThrown = [](Entity boulder) {
            return glm::length(boulder.GetComponent<CatapultProjectileComp>().rb->Velocity()) > 20;
        };
        EXPECT_TRUE(Fires<CatapultProjectileComp>(isThrown) || !run.IsPlaying()) << "The catapult is jammed";

        TakeUp(WeaponType::Bow, *run.The<GameUI::BowButtonComp>().buttonMono);
        const auto isShot = [](Entity arrow) { return arrow.GetComponent<Weapon::Bow::ArrowComp>().speed > 20; };
        EXPECT_TRUE(Fires<MovingArrowComp>(isShot) || !run.IsPlaying()) << "The bow is jammed";
    }

    void ExpectTheEndScreenToLeadOn()
    {
        // The reference turns false once its object is gone, so it shows that the old level was
        // really replaced.
        const Ref<LevelController> finished = run.Level();
        // The button of the end screen comes some time after the level has ended.
        run.StepFor(2.5f);
        if (run.State().state == LevelState::GameState::LevelComplete)
            run.ClickOn(*run.The<LevelEndUI::ContinueButtonComp>().buttonMono);
        else
            run.ClickOn(*run.The<LevelEndUI::RestartButtonComp>().buttonMono);
        run.WaitForLevel();
        EXPECT_FALSE(finished);
        EXPECT_TRUE(run.IsPlaying());
    }
};

TEST_P(AfterTheMonkey, BothWeaponsFireAndTheLevelCanBeFinished)
{
    // Seed 1 is neither mobile nor editor, 2 is mobile, 3 is editor, and 6 would be both.
    run.options.mobile = GetParam() % 2 == 0;
    // In the editor more keys do something, such as ending the level.
    run.options.editor = GetParam() % 3 == 0;
    run.Write("settings/Analytics", R"({"releaseAddress": "", "developmentAddress": ""})");
    // The upper bound is exclusive, so this is one of the levels 1 to 10.
    run.Boot(random.Between(1, 11));
    Monkey monkey(run, GetParam());
    for (int bout = 0; bout < Testing::FromEnvironment("ZORVA_BOUTS", UsualBouts) && !HasFailure(); ++bout)
    {
        if (!run.IsPlaying())
            ExpectTheEndScreenToLeadOn();
        RunBout(monkey);
        if (run.IsPlaying())
            ExpectBothWeaponsToFire();
    }

    run.frameSeconds = 1.0f / 30;
    Player(run).Play(300);
    // Winning and losing both count, as long as the level is over.
    ASSERT_FALSE(run.IsPlaying());
    ExpectTheEndScreenToLeadOn();
}

INSTANTIATE_TEST_SUITE_P(Seed, AfterTheMonkey, Testing::Seeds(3), testing::PrintToStringParamName());

/// Every pose, after some real play for hits and corpses and then the monkey.
std::vector<std::string> FinalState(int seed, bool withWindow)
{
    GameRun run;
    run.options.seed = seed;
    if (withWindow)
        Testing::UseHiddenWindow(run);
    run.Boot(5);
    // Set for both kinds of run, so that a window's own density cannot make them differ.
    Screen::Current().SetDotsPerInch(0);

    run.frameSeconds = 1.0f / 30;
    Player(run).Play(15);
    // The monkey's seed stays 1 whatever `seed` is, so it draws the same random numbers in each
    // run.
    Monkey monkey(run, 1);
    for (int frame = 0; frame < 150; ++frame)
        monkey.Step();

    std::vector<std::string> state;
    Testing::ForEachTransform([&](const Transform& transform) {
        state.push_back(fmt::format("{} {}", transform.Owner().Path(), fmt::join(PoseOf(transform), " ")));
    });
    return state;
}

TEST(Repeating, TheSameSeedAndInputGiveTheSameStateWithOrWithoutAWindow)
{
    const std::vector<std::string> first = FinalState(1, false);
    EXPECT_THAT(FinalState(1, false), testing::ContainerEq(first));
    EXPECT_THAT(FinalState(1, true), testing::ContainerEq(first));
    // If the seed changed nothing, the equalities above would prove little.
    EXPECT_NE(FinalState(2, false), first);
}

} // namespace
} // namespace Game::Scripts
