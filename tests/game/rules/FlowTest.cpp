/*
 * Follows the game from its boot scene through winning, losing, pausing, restarting and going on,
 * and checks what each step leaves behind: the active scene, the stored progress, the analytics
 * lines in the log, the settings and the state of the level. Tests that build on the arena use its
 * frames of 1/64 s and can therefore expect exact frame counts. The campaign fixture puts a scene
 * list of its own around the arena, while the tests of boot quality and of broken levels use bare
 * runs.
 */
#include "app/Packages.h"
#include "cheat/CheatManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Scenes.h"
#include "engine/device/Application.h"
#include "engine/render/Quality.h"
#include "engine/scene/Stage.h"
#include "game/Character/Player/PlayerComps.h"
#include "game/Data/PlayerData.h"
#include "game/LevelEnd/LevelEndComps.h"
#include "game/LevelEnd/LevelEndDetectionSystem.h"
#include "game/Parenting/ParentingComp.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "game/SceneManagement/PreloadMono.h"
#include "game/SceneManagement/SceneLoaderMono.h"
#include "game/SettingsUI/SettingsUIComp.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"
#include "game/rules/Arena.h"
#include "save/SaveUtils.h"
#include "support/LogCapture.h"

#include <fmt/format.h>

namespace Game::Scripts::Rules {
namespace {

using namespace InGameUI;
using namespace LevelEndUI;
using namespace testing;
using SceneManagement::CustomSceneManager;
using Zorva::Save::SaveUtils;

using Pausing = InArena;
using Ending = InArena;

// Goes through the save system and not the running level, so it shows what has been stored.
int Progress()
{
    return SaveUtils::Load<PlayerProgressionData>()->lastUnlockedLevel;
}

/// The whole game from its boot scene, with seven empty levels.
struct Campaign : Test, Arena
{
    Campaign()
    {
        for (int slot = 1; slot <= 7; ++slot)
            Write(fmt::format("L{}", slot), R"({"children": [{"template": "rules/Arena"}]})");
        // The list starts with null, so that "L1" stands at index 1, the number of its level.
        Write("settings/SceneList", R"({"scenes": [null, "L1", "L2", "L3", "L4", "L5", "L6", "L7"]})");
    }

    // These levels lack the spawner that `Open` adds to hold off a win, so running frames is
    // enough. A failed assertion leaves only this function, and the calling test goes on.
    void Win()
    {
        ASSERT_TRUE(StepUntil([this] { return Count<ContinueButtonComp>() > 0; }));
    }

    void Lose()
    {
        // The same trigger that the editor's F key sets. It saves waiting for the gate to fall.
        Level().Get<LevelEndDetectionSystem>().triggerLevelFail = true;
        ASSERT_TRUE(StepUntil([this] { return Count<RestartButtonComp>() > 0; }));
    }

    // The index goes into both the file's name and its contents, and the two must agree.
    void SaveFile(int index, int level) const
    {
        data.Write(fmt::format("ZorvaGames/player_progression/player_progression_{}.data", index),
                   fmt::format(R"({{"applicationVersionAtLastSave":"1","currentFileIdx":{},"lastUnlockedLevel":{}}})",
                               index, level));
    }

    // Cuts "[ZorvaAnalytics] Level Started 8" down to "Started 8". The log is read and not
    // emptied, so each call returns the events from the start of the run.
    std::vector<std::string> Events() const
    {
        constexpr std::string_view prefix = "[ZorvaAnalytics] Level ";
        std::vector<std::string> events;
        for (const std::string& line : log.Lines())
            if (line.starts_with(prefix))
                events.push_back(line.substr(prefix.size()));
        return events;
    }
};

TEST_F(Campaign, BootWaitsAndThenFillsTheBarWhileTheLevelStartsBehindIt)
{
    // Without a first scene of its own, the run begins at the game's boot scene.
    options.firstScene.reset();
    Start(App::RegisterPackages);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_NEAR(FramesUntil([] { return CustomSceneManager::LevelNo == 1; }), HalfSecond + 1, 1);

    ASSERT_TRUE(StepUntil([] { return Stage::FindFirst<LevelController>(); }));
    // Held as a reference, which can still be asked at the end whether the image exists.
    const Kelvo::Ref<Image> bar = Stage::FindFirst<LoadingUIMono>()->bar;
    EXPECT_EQ(Scenes::ActivePath(), "L1");
    EXPECT_LE(bar->fillAmount, 0.25f);
    Step(HalfSecond / 2);
    // The bar goes from a quarter to full in half a second, so halfway it stands at 0.25 + 0.75 /
    // 2 = 0.625.
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.625f);
    Step(HalfSecond / 2);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    Step();
    EXPECT_FALSE(bar);
    EXPECT_FALSE(Stage::FindFirst<SceneLoaderMono>());
}

TEST(Boot, OnlyOneFamilyOfChipsLosesMultisampling)
{
    Testing::TestRun run;
    // The run starts at the second level, so a fall to the first shows in the shadow map: 512 in
    // place of 1024.
    run.Write("settings/Quality",
              R"({"levels": [{"shadowMapSize": 512}, {"multisampling": 8, "shadowMapSize": 1024}], "startLevel": 1})");
    run.Start();
    // With a space in it the name does not match, and the 8 samples stay.
    PreloadMono::FitQualityTo("Power VR", 4);
    EXPECT_EQ(Quality::Current().multisampling, 8);

    // The name is found anywhere in the text and in any mix of cases.
    PreloadMono::FitQualityTo("Some pOWERvr 9000", 4);
    EXPECT_EQ(Quality::Current().multisampling, 1);
    EXPECT_EQ(Quality::Current().shadowMapSize, 512);
    // Only the current settings lose multisampling. The first level, from which they were taken,
    // keeps its own 4 samples.
    EXPECT_EQ(Quality::Level(0).multisampling, 4);
    // The measures for software renderers must not come along with this one.
    EXPECT_FALSE(Quality::Current().smoothEdges);
    EXPECT_FALSE(Quality::Current().presentLate);
    EXPECT_EQ(Quality::Current().coarseBelowPixels, 0);
    EXPECT_FALSE(Quality::Current().cutSceneryFine);
    EXPECT_FALSE(Quality::Current().coarseShadows);
    EXPECT_FALSE(Quality::Current().faceNormalsPerPixel);
}

TEST(Boot, ASoftwareRendererSmoothsEdgesWithoutMultisamplingPresentsLateAndDrawsWhatIsFarCoarse)
{
    for (const std::string_view device : {"llvmpipe (LLVM 15.0.6, 256 bits)", "SOFTPIPE", "Mesa Intel(R) UHD 620"})
    {
        // Each device gets a fresh run, since fitting changes the current quality and would carry
        // over to the next.
        Testing::TestRun run;
        run.Write("settings/Quality", R"({"levels": [{"shadowMapSize": 512}, {"shadowMapSize": 1024}],
            "startLevel": 1})");
        run.Start();
        PreloadMono::FitQualityTo(device, 8);
        // The last device is the counterexample: it has to stay at the second level with 4 samples
        // and none of the measures.
        const bool software = device != "Mesa Intel(R) UHD 620";
        EXPECT_EQ(Quality::Current().multisampling, software ? 1 : 4) << device;
        EXPECT_EQ(Quality::Current().smoothEdges, software) << device;
        EXPECT_EQ(Quality::Current().presentLate, software) << device;
        EXPECT_EQ(Quality::Current().coarseBelowPixels > 0, software) << device;
        EXPECT_EQ(Quality::Current().cutSceneryFine, software) << device;
        EXPECT_EQ(Quality::Current().coarseShadows, software) << device;
        EXPECT_EQ(Quality::Current().faceNormalsPerPixel, software) << device;
        EXPECT_EQ(Quality::Current().shadowMapSize, software ? 512 : 1024) << device;
    }
}

// On few processors the renderer's threads and the game share them, and what moves work from one to the other does
// not pay. The log says what was chosen, so that a player's report tells it.
TEST(Boot, ASoftwareRendererLightsModelsPerPixelOnlyWithProcessorsEnoughAndSaysWhatItChose)
{
    struct Case
    {
        std::string_view device;
        int processors;
        /// What the player set the renderer's threads to, if anything.
        const char* threadsSet;
        bool perPixel;
        std::string_view said;
    };
    constexpr const char* Threads = "LP_NUM_THREADS";
    const char* before = std::getenv(Threads);
    // Copied into a string, because changing the environment can invalidate the pointer that
    // `getenv` returned.
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    // Lighting per pixel begins at 8 processors, whatever the number of threads: 15 processors
    // with 3 threads have it, 2 with 12 do not. Threads follow the processors up to 8, so 15 give
    // 8, unless the variable sets another number. For a hardware renderer the log need only name
    // the device.
    for (const Case& machine : std::initializer_list<Case>{
             {"llvmpipe (LLVM 15.0.6, 256 bits)", 1, nullptr, false,
              "on 1 processor with 1 thread, models lit per corner"},
             {"llvmpipe (LLVM 15.0.6, 256 bits)", 2, nullptr, false,
              "on 2 processors with 2 threads, models lit per corner"},
             {"llvmpipe (LLVM 15.0.6, 256 bits)", 4, nullptr, false,
              "on 4 processors with 4 threads, models lit per corner"},
             {"llvmpipe (LLVM 15.0.6, 256 bits)", 7, nullptr, false,
              "on 7 processors with 7 threads, models lit per corner"},
             {"llvmpipe (LLVM 15.0.6, 256 bits)", 8, nullptr, true,
              "on 8 processors with 8 threads, models lit per pixel"},
             {"llvmpipe (LLVM 19.1.7, 256 bits)", 15, nullptr, true,
              "on 15 processors with 8 threads, models lit per pixel"},
             {"llvmpipe (LLVM 19.1.7, 256 bits)", 15, "3", true,
              "on 15 processors with 3 threads, models lit per pixel"},
             {"llvmpipe (LLVM 15.0.6, 256 bits)", 2, "12", false,
              "on 2 processors with 12 threads, models lit per corner"},
             {"Mesa Intel(R) UHD 620", 2, nullptr, false, "Graphics device: Mesa Intel(R) UHD 620"},
         })
    {
        // The variable is also removed where a case sets none, or a value from the tester's shell
        // would change the expected count.
        if (machine.threadsSet)
            setenv(Threads, machine.threadsSet, 1);
        else
            unsetenv(Threads);
        Testing::TestRun run;
        run.Start();
        // Capturing starts after the boot, so the lines come from the fitting.
        const Testing::LogCapture log;
        PreloadMono::FitQualityTo(machine.device, machine.processors);
        EXPECT_EQ(Quality::Current().faceNormalsPerPixel, machine.perPixel) << machine.processors;
        // This one depends on the device alone, not on the number of processors.
        EXPECT_EQ(Quality::Current().keepStillBackdrop, machine.device.starts_with("llvmpipe")) << machine.device;
        EXPECT_THAT(log.Lines(), Contains(AllOf(HasSubstr(machine.device), HasSubstr(machine.said))))
            << machine.processors;
    }
    // The environment belongs to the whole process, so later tests would inherit the last case.
    if (kept)
        setenv(Threads, kept->c_str(), 1);
    else
        unsetenv(Threads);
}

TEST_F(Campaign, EachEventCarriesTheNumberOfItsLevelAlsoWhereScenesRepeat)
{
    // One more than the seven scenes in the list, so the number of the level and that of its scene
    // part ways.
    Boot(8);
    Lose();
    Push<RestartButtonComp>();
    // A restart goes without the loading screen.
    EXPECT_FALSE(Stage::FindFirst<SceneLoaderMono>());
    EXPECT_EQ(Progress(), 8);

    Win();
    // Winning alone sends nothing. "Completed 8" follows only when the player continues.
    EXPECT_THAT(Events(), ElementsAre("Started 8", "Failed 8", "Started 8"));
    Push<ContinueButtonComp>();
    WaitForLevel();
    // Level 9 plays the scene L5, while the text and the events keep the 9.
    EXPECT_EQ(Scenes::ActivePath(), "L5");
    EXPECT_EQ(The<GameUIComp>().levelNoText->text, "Level 9");

    // A restart in the middle of play counts as another start, with no failure before it.
    Push(*The<GameUIComp>().restartButton);
    EXPECT_THAT(Events(), ElementsAre("Started 8", "Failed 8", "Started 8", "Completed 8", "Started 9", "Started 9"));
}

TEST_F(Campaign, ContinueIsIgnoredWhileTheNextLevelLoads)
{
    Boot();
    Win();
    // Pushes again in each frame until the scene changes, for at most a second. A second push that
    // counted would show as another event or a later level.
    for (int frame = 0; frame < FramesPerSecond && Scenes::ActivePath() == "L1"; ++frame)
        Push<ContinueButtonComp>();
    WaitForLevel();
    EXPECT_THAT(Events(), ElementsAre("Started 1", "Completed 1", "Started 2"));
}

TEST_F(Campaign, BothRestartsAreIgnoredWhileALevelLoads)
{
    Boot();
    Lose();
    // Level 3 is loaded from level 1, so a restart that got through would show as "Started 1" in
    // place of "Started 3".
    CustomSceneManager::LoadLevel(3);
    for (int frame = 0; frame < FramesPerSecond && Count<RestartButtonComp>() > 0; ++frame)
    {
        // Called without running a frame, so both buttons are pressed within the same one.
        The<GameUIComp>().restartButton->OnButtonDown();
        Push<RestartButtonComp>();
    }
    WaitForLevel();
    EXPECT_EQ(Scenes::ActivePath(), "L3");
    EXPECT_THAT(Events(), ElementsAre("Started 1", "Failed 1", "Started 3"));
}

TEST_F(Campaign, AWonLevelCannotBeRestartedToRaiseTheProgressAgain)
{
    Boot();
    // Waits for the win but not for the end screen, to catch the time in which the restart button
    // could still be pushed.
    ASSERT_TRUE(StepUntil([this] { return !IsPlaying(); }));
    Push(*The<GameUIComp>().restartButton);
    // A win takes one quiet second, so two are enough for a second win to raise the progress to 3.
    StepFor(2);
    EXPECT_EQ(Progress(), 2);
}

TEST_F(Campaign, ASavedLevelBelowOneIsCorruptAndTheSaveBeforeItIsUsed)
{
    SaveFile(1, 3);
    SaveFile(2, 0);
    const auto older = data.Path() / "ZorvaGames/player_progression/player_progression_1.data";
    // Files written one after the other may get the same time. An hour between them makes the
    // corrupt one clearly the latest, so it is tried first.
    std::filesystem::last_write_time(older, std::filesystem::last_write_time(older) - std::chrono::hours(1));
    // No level is given, so the save decides which one starts.
    Boot();
    EXPECT_THAT(log.TakeErrors(), Contains(StartsWith("File Corrupted")));
    EXPECT_EQ(Scenes::ActivePath(), "L3");
}

TEST_F(Campaign, TheLargestLevelNumberDoesNotOverflow)
{
    Boot(std::numeric_limits<int>::max());
    // Winning would unlock the next number, which an `int` cannot hold, so the progress must stay
    // where it is.
    Win();
    EXPECT_EQ(Progress(), std::numeric_limits<int>::max());
}

TEST_F(Campaign, PlayGoesOnWithoutAnAnalyticsService)
{
    // A provider without any service. Starting, failing, restarting and completing then each have
    // to do without one.
    Write("resources/ServiceProvider", R"({"components": {"ServiceProvider": {}}})");
    Boot();
    Lose();
    Push<RestartButtonComp>();
    Win();
    Push<ContinueButtonComp>();
    WaitForLevel();
    EXPECT_EQ(Scenes::ActivePath(), "L2");
    EXPECT_THAT(Events(), IsEmpty());
}

// Each case spoils the arena in one way and names a part of the complaint it expects. The run must
// end with a failing exit status.
TEST(BrokenLevel, EndsTheRunWithOneContentError)
{
    // Switches off one object of the arena, given by its path, and leaves the rest as it is.
    const auto without = [](std::string_view path) {
        return fmt::format(R"({{"template": "rules/Arena", "overrides": {{"{}": {{"active": false}}}}}})", path);
    };
    // Keeps the arena whole and puts a faulty node beside it.
    const auto with = [](std::string_view node) { return fmt::format(R"({{"template": "rules/Arena"}}, {})", node); };
    const auto spawner = [&](std::string_view waves) {
        return with(fmt::format(
            R"({{"components": {{"GameObjectEntity": {{}}, "SpawnerSerialized": {{}}}}, "children": [{}]}})", waves));
    };
    const auto preview = [&](std::string_view count) {
        return with(fmt::format(
            R"({{"template": "templates/weapons/BowPreview", "components": {{"TrajectorySerialized": {{"{}": 0}}}}}})",
            count));
    };
    // The second case has a good wave before the empty one, so checking only the first wave would
    // not be enough. The bracket in "no camera (" keeps the complaint about the rig from matching.
    const std::pair<std::string, std::string> cases[] = {
        {spawner(""), "at least one wave"},
        {spawner(Arena::Wave(1) + ", {}"), "at least one enemy"},
        {without("Path"), "no path"},
        {without("Defence/Archer"), "no bow"},
        {without("Defence/Rig"), "no camera rig"},
        {without("Defence/Rig/Camera"), "no camera ("},
        {preview("maxSegmentCount"), "maxSegmentCount"},
        {preview("segmentStepModulo"), "segmentStepModulo"},
    };
    for (const auto& [children, complaint] : cases)
    {
        SCOPED_TRACE(complaint);
        Testing::TestRun run(App::RegisterPackages);
        run.Write("Broken", fmt::format(R"({{"children": [{}]}})", children));
        Scenes::Load("Broken");
        run.Step(2);
        // Exactly one error is allowed, so a fault that sets off further errors fails as well.
        EXPECT_THAT(run.log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Broken.json"), HasSubstr(complaint))));
        EXPECT_EQ(Application::ExitStatus(), EXIT_FAILURE);
    }
}

TEST(LevelController, RegistersItsCheatsOnlyInTheEditor)
{
    using Zorva::Cheat::CheatManager;
    Arena arena;
    arena.Open();
    EXPECT_THAT(CheatManager::scannedObjects, IsEmpty());

    // The same arena opens once more, now as in the editor, and the list has to fill.
    arena.options.editor = true;
    arena.Open();
    std::vector<std::string_view> fields;
    // Methods and triggers go into one map, which sorts them by name with capitals first. The
    // fields stay in the order in which they were registered.
    std::map<std::string_view, Zorva::Cheat::ShortCut> keys;
    for (const Zorva::Cheat::CheatObject& entry : CheatManager::scannedObjects)
    {
        for (const auto& field : entry.trackedFields)
            fields.push_back(field.name);
        for (const auto& method : entry.trackedMethods)
            keys[method.methodInfo.name] = method.shortCut;
        for (const auto& trigger : entry.triggers)
            keys[trigger.fieldInfo.name] = trigger.shortCut;
    }
    EXPECT_THAT(fields, ElementsAre("paused", "state", "nFixedUpdateCall", "usingWeaponType"));
    EXPECT_THAT(keys, ElementsAre(Pair("LoadGameObjectEntities", ElementsAre(Kelvo::Key::L)),
                                  Pair("triggerLevelComplete", ElementsAre(Kelvo::Key::C)),
                                  Pair("triggerLevelFail", ElementsAre(Kelvo::Key::F))));
}

TEST(LevelController, CountsThePhysicsStepsBeforeEachFrame)
{
    Arena arena;
    // `Open` would run frames of its own and leave an unknown part of a step behind.
    arena.Enter("rules/Arena");
    std::vector<int> counts;
    // Parts of a step carry over: 2.1 gives 2 and leaves 0.1, then 0.6 gives none, then 1.1 gives
    // 1. The odd tenth keeps rounding from deciding the result.
    for (const float steps : {2.1f, 0.5f, 0.5f})
    {
        arena.frameSeconds = steps * Time::PhysicsStep;
        arena.Step();
        counts.push_back(arena.State().nFixedUpdateCall);
    }
    EXPECT_THAT(counts, ElementsAre(2, 0, 1));
}

TEST_F(Pausing, ArrowsStillHitButDamageAndTheDrawWait)
{
    std::vector<bool> announced;
    World().GetInjection<LevelEvents>()->onPause.Subscribe([&](bool paused) { announced.push_back(paused); });
    const Entity enemy = PlaceEnemy();
    // The arrow has 6 units to fly at 60 a second, about 6.4 frames. It is launched before the
    // pause and strikes during it.
    Loose(Clearing + Vec3(0, 1.2f, -6), {0, 0, 60});
    Press();
    TogglePause();
    StepFor(0.5f);
    EXPECT_TRUE(The<SettingsUIComp>().animator->IsInState("SettingsReveal"));
    // The arrow already sticks to the enemy, yet its damage waits for the game to go on.
    EXPECT_EQ(Count<Parenting::ParentingComp>(), 1);
    EXPECT_EQ(HealthOf(enemy), EnemyHealth);
    // One frame of drawing, from the press. The frames of the pause add nothing.
    EXPECT_EQ(The<BowComp>().strecthTimer.timer, frameSeconds);

    TogglePause();
    EXPECT_TRUE(The<SettingsUIComp>().animator->IsInState("SettingsHide"));
    // `TogglePause` runs one frame, which is enough for the waiting damage and for one more frame
    // of the draw.
    EXPECT_EQ(HealthOf(enemy), EnemyHealth - 1);
    EXPECT_EQ(The<BowComp>().strecthTimer.timer, 2 * frameSeconds);
    EXPECT_THAT(announced, ElementsAre(true, false));
}

TEST_F(Pausing, SettingsChangeOnlyInAPauseAndAreThereAtTheNextStart)
{
    const auto pushBoth = [this] {
        Push(*The<SettingsUIComp>().soundButton);
        Push(*The<SettingsUIComp>().vibrationButton);
    };
    const auto expectBoth = [this](bool on) {
        const SettingsUIComp& panel = The<SettingsUIComp>();
        const Color color = on ? panel.enabledSettingsIconColor : panel.disabledSettingsIconColor;
        EXPECT_EQ(Listener::Volume(), on ? 1 : 0);
        EXPECT_EQ(panel.soundSettingsIcon->color, color);
        EXPECT_EQ(panel.vibrationSettingsIcon->color, color);
    };
    // Outside a pause the buttons do nothing, so both settings are still on.
    pushBoth();
    expectBoth(true);

    // The first pause turns both off and the second turns them on again, so each value has to
    // survive a start.
    for (const bool on : {false, true})
    {
        TogglePause();
        pushBoth();
        expectBoth(on);
        // The level starts anew, so what the panel shows now must have been kept outside it.
        Open();
        expectBoth(on);
    }
}

TEST(Settings, MutingOutlastsTheLevelEvenIfTheirFileCannotBeRead)
{
    Arena arena;
    const auto folder = arena.data.Path() / "ZorvaGames/player_settings_data";
    std::filesystem::create_directories(folder);
    // A link to itself fails to open for every user. File permissions would not stop a test that
    // runs as root.
    std::filesystem::create_symlink(folder / "loop", folder / "loop");
    arena.Open();
    arena.TogglePause();
    arena.Push(*arena.The<SettingsUIComp>().soundButton);
    // This restart also ends the pause, while the mute has to last without a readable file.
    arena.Push(*arena.The<GameUIComp>().restartButton);
    EXPECT_FALSE(arena.State().paused);
    EXPECT_EQ(Listener::Volume(), 0);
    EXPECT_THAT(arena.log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(Ending, AnUnbrokenQuietSecondWinsEvenWithTheGateDown)
{
    AllowWin();
    // Three quarters of the quiet second pass before the enemy comes. If that time still counted,
    // the win would come well before the 64 frames expected below.
    StepFor(0.75f);
    // The gate falls in the same frame as the last enemy, and the level is still won.
    Kill({PlaceEnemy(), First<EnemyTargetComp>()});
    EXPECT_EQ(FramesUntil([&] { return !IsPlaying(); }), FramesPerSecond);
    EXPECT_EQ(State().state, LevelComplete);
    EXPECT_EQ(The<RadialWeaponLayoutContainerComp>().canvasGroup->alpha, 0);
    // The progress is stored at the win itself, before the end screen appears.
    EXPECT_FALSE(std::filesystem::is_empty(data.Path() / "ZorvaGames/player_progression"));

    TogglePause();
    // A second of pause is longer than the wait for the button, so the full half second that is
    // still left shows that the pause holds it back.
    StepFor(1);
    TogglePause();
    EXPECT_NEAR(FramesUntil([&] { return Count<ContinueButtonComp>() > 0; }), HalfSecond, 1);
    StepFor(2);
    // The end screen must not be made again in the frames after it.
    EXPECT_EQ(Count<ContinueButtonComp>(), 1);
    EXPECT_EQ(Progress(), 2);
}

TEST_F(Ending, AFallenGateLosesAtOnceAndStopsTheFightingButNotTheWaves)
{
    const Entity enemy = PlaceEnemy();
    Kill({First<EnemyTargetComp>()});
    EXPECT_EQ(State().state, LevelFailed);
    EXPECT_TRUE(The<EnemyTargetComp>().doorAnimator->IsInState("CastleDoor"));
    EXPECT_EQ(The<RadialWeaponLayoutContainerComp>().canvasGroup->alpha, 0);

    // With this range the distance is no reason for the enemy not to attack, so only the lost
    // level can hold it back.
    enemy.GetComponent<EnemyComp>().attackRange = 1000;
    AddSpawner("", Wave(1));
    Press();
    Drag({0.5f, 0});
    EXPECT_EQ(Count<ArrowComp>() + Count<EnemyAttackComp>(), 0);
    EXPECT_EQ(The<Player::PlayerFPSLookComp>().yRot, 0);
    // The enemy from before the loss and the one that the new spawner has sent since.
    EXPECT_EQ(Count<EnemyComp>(), 2);
    EXPECT_NEAR(FramesUntil([&] { return Count<RestartButtonComp>() > 0; }), HalfSecond, 1);

    // Now all that a win needs is there, including more than a quiet second, but a lost level has
    // to stay lost.
    AllowWin();
    Kill(All<EnemyComp>());
    StepFor(1.5f);
    EXPECT_EQ(State().state, LevelFailed);
    EXPECT_EQ(Progress(), 1);
}

TEST(EitherEnd, LeavesNoAimOnScreenThoughTheButtonIsStillHeld)
{
    for (const bool won : {true, false})
    {
        SCOPED_TRACE(won ? "won" : "lost");
        Arena arena;
        arena.Open();
        if (won)
            arena.AllowWin();
        const Entity enemy = arena.PlaceEnemy();
        arena.Press();
        // Without this check, the zeros expected below would also pass if no aim had ever been
        // shown.
        ASSERT_EQ(arena.Count<Weapon::Trajectory::TrajectoryComp>(), 1);

        arena.Kill({won ? enemy : arena.First<EnemyTargetComp>()});
        // `FramesUntil` gives -1 when the time runs out, so anything from 0 up means that the
        // level ended.
        ASSERT_GE(arena.FramesUntil([&] { return !arena.IsPlaying(); }), 0);
        arena.Step();
        EXPECT_EQ(arena.Count<Weapon::Trajectory::TrajectoryComp>(), 0);
        ASSERT_GE(
            arena.FramesUntil([&] { return arena.Count<ContinueButtonComp>() + arena.Count<RestartButtonComp>() > 0; }),
            0);
        // Looked at again with the end screen up. The pointer was never released, so the aim could
        // have come back in between.
        EXPECT_EQ(arena.Count<Weapon::Trajectory::TrajectoryComp>(), 0);
    }
}

TEST_F(Ending, WithBothTriggersSetTheLevelIsWon)
{
    LevelEndDetectionSystem& detection = Level().Get<LevelEndDetectionSystem>();
    // Both are set before the same frame, so the order in which the system looks at them decides.
    detection.triggerLevelComplete = detection.triggerLevelFail = true;
    Step();
    EXPECT_EQ(State().state, LevelComplete);
}

} // namespace
} // namespace Game::Scripts::Rules
