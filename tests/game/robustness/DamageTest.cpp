/*
 * Plays the game on content and save files that were broken on purpose, and checks that it either
 * works or gives its reason in the log. Tour drives one whole run, from the saved progress through
 * a few shots to the end of a level, and hands back the errors logged on the way. The content
 * tests write a changed file into the run's content before the tour starts the game, then compare
 * the errors with whether the tour was refused. The save tests boot and quit the game themselves,
 * spoil or block its data folder, and look at which level follows.
 */
#include "app/Packages.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/scene/Stage.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/HealthComps.h"
#include "game/LevelEnd/LevelEndComps.h"
#include "game/LevelEnd/LevelEndDetectionSystem.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "game/SceneManagement/SceneLoaderMono.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"
#include "game/robustness/Rounds.h"
#include "game/robustness/ShippedFiles.h"
#include "game/robustness/Vandal.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Game::Scripts {
namespace {

using LevelEndUI::LevelEndDetectionSystem;
using SceneManagement::CustomSceneManager;
using Testing::GameRun;
using Testing::ReadBytes;
using namespace testing;

/// Goes through all that a level has to show, and counts on nothing being there. It stops when the game quits.
class Tour
{
public:
    // Keeps only a reference, so the run has to outlive the tour.
    explicit Tour(GameRun& game) : run(game) {}

    /// The errors that a player would see in the log.
    std::vector<std::string> Take(int levelNo, bool win)
    {
        // A ContentError from the start or from play is turned into a logged error, so the tests
        // can judge it like a refusal that the game logged itself.
        try
        {
            run.SaveProgress(levelNo);
            run.options.firstScene.reset();
            run.Start(App::RegisterPackages);
            Wait(2);
            if (!HasQuit())
                Play(win);
        }
        catch (const Zorva::ContentError& failure)
        {
            refused = true;
            Zorva::Log::Error("{}", failure.what());
        }
        // A refusal need not throw, as the game can also quit with a failing status. The errors
        // are taken after Quit, so those logged while shutting down count too.
        refused = refused || Application::ExitStatus() == EXIT_FAILURE;
        run.Quit();
        return run.log.TakeErrors();
    }

    /// The run has ended with status 1.
    bool refused = false;

private:
    void Play(bool win)
    {
        // A failed ASSERT returns from Play only; Take still quits the run and collects its
        // errors.
        ASSERT_TRUE(Stage::FindFirst<LevelController>() && !Stage::FindFirst<SceneLoaderMono>()) << "No level starts";
        Shoot();
        Input::Current().PostKey(Key::O);
        // The key is only posted above. The frames that handle it run inside Shoot, when the
        // volley already has a use left. A query over no entities does nothing, so content without
        // the volley passes here.
        run.World().Q().For<Weapon::Ability::Bow::MultipleArrowAbilityComp>(
            [](auto& volley) { volley.numberOfUseCount = 1; });
        Shoot();
        Input::Current().PostKey(Key::K);
        run.World().Q().For<Weapon::Catapult::CatapultComp>([](auto& catapult) { catapult.numberOfUseCount = 1; });
        Shoot();
        HitAnEnemy();
        // Waits up to 30 s for an enemy to attack, but does not insist on one. Once the game has
        // quit, Wait returns at once and the loop soon runs out.
        for (int second = 0; second < 30 && run.Count<Character::Enemy::EnemyAttackComp>() == 0; ++second)
            Wait(1, false);
        Wait(3);

        LevelEndDetectionSystem& ending = run.Level().Get<LevelEndDetectionSystem>();
        (win ? ending.triggerLevelComplete : ending.triggerLevelFail) = true;
        Wait(2);
        const int waysOn = run.Count<LevelEndUI::ContinueButtonComp>() + run.Count<LevelEndUI::RestartButtonComp>();
        EXPECT_TRUE(waysOn > 0 || HasQuit()) << "The level ends without a button";
    }

    // The same press and release in the middle of the screen serves for each weapon. The first
    // wait lets a key posted before it take effect; the last gives the shot time to fly.
    void Shoot()
    {
        Wait(0.7f, false);
        run.Point(PointerAction::Press, Vec2(Screen::Size()) / 2.0f);
        Wait(0.7f);
        run.Point(PointerAction::Release, Vec2(Screen::Size()) / 2.0f);
        Wait(1);
    }

    void HitAnEnemy()
    {
        // The query cannot be left early, so the flag lets only the first enemy be hit. Without
        // enemies nothing happens.
        bool first = true;
        run.World().Q().Include<Character::Enemy::EnemyComp>().For([&](Entity enemy) {
            if (std::exchange(first, false))
                enemy.AddComponent(Character::DamageComp{.damage = 100, .hitForce = 5});
        });
    }

    /// With a window, the last frame is drawn.
    void Wait(float seconds, bool draw = true)
    {
        // Counts down so that the last frame is the one where left is 1, and only that one is
        // drawn. The number of frames is rounded, so a wait below half of LongestFrame would run
        // none.
        for (long left = std::lround(seconds / Time::LongestFrame); left > 0 && !HasQuit(); --left)
            run.GetEngine().Step(Time::LongestFrame, draw && left == 1 ? Engine::Drawing::Draw : Engine::Drawing::Skip);
    }

    static bool HasQuit() { return Application::IsQuitting(); }

    GameRun& run;
};

/// The first level that makes use of `file`.
int LevelWith(const std::string& file)
{
    for (int levelNo = 1; levelNo <= 10; ++levelNo)
        if (Testing::FilesReachedFrom(fmt::format("scenes/levels/Level{:02}.json", levelNo)).contains(file))
            return levelNo;
    // A file that none of the ten levels reaches is tried with the first level.
    return 1;
}

// An error has to contain a file extension of the content, or the words that lead up to an
// object's quoted name.
const auto NamesAFileOrObject = ContainsRegex("\\.(json|wav|svg)| on \"");

class DamagedContent : public Testing::Round
{
protected:
    /// A folder first, or nearly all of the damage would go to the many meshes.
    std::string AnyFile()
    {
        std::map<std::string, std::vector<std::string>> folders;
        for (const std::filesystem::path file : Testing::ShippedFiles())
            folders[file.parent_path()].push_back(file);
        // Picks the folder, then a file in it: with four folders, a file alone in its folder comes
        // up about once in four. Between has to leave out its upper bound, as the size itself
        // would lead to end().
        return random.Pick(std::next(folders.begin(), random.Between(0, static_cast<int>(folders.size())))->second);
    }
};

// There are two good outcomes: a refusal with exactly one error that names a file or object, or a
// tour without errors. Playing on with an error in the log fails. Even seeds win the level and odd
// ones lose it.
TEST_P(DamagedContent, PlaysOrIsRefusedWithOneError)
{
    const std::string file = AnyFile();
    Testing::Vandal vandal(random);
    run.content.Write(file, vandal.Damage(ReadBytes(Testing::ShippedContent() / file)));
    // Printed beforehand, in case of a crash.
    fmt::print(stderr, "{}: {}\n", file, vandal.deeds);

    Tour tour(run);
    const std::vector<std::string> errors = tour.Take(LevelWith(file), GetParam() % 2 == 0);
    if (tour.refused)
        EXPECT_THAT(errors, ElementsAre(NamesAFileOrObject));
    else
        EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedContent, Testing::Seeds(12), PrintToStringParamName());

TEST(IncompleteContent, IsRefusedWithTheReason)
{
    // `dropped` is a JSON pointer to the part that is taken out, and `error` is a piece of the one
    // message expected for it.
    struct Case
    {
        std::string file;
        std::string dropped;
        std::string error;
    };
    const Case cases[] = {
        {"scenes/Boot", "/components", "the boot scene has no PreloadMono"},
        {"resources/ServiceProvider", "/components", "resources/ServiceProvider.json"},
        {"resources/LoadingUI", "/components", "the root has no LoadingUIMono"},
        {"scenes/levels/Level01", "/children", "the level has no LevelController"},
        {"templates/enemies/WaveWalker", "/components/GameObjectEntity", "\"waveWalkerPrefab\" must be active and"},
        {"templates/enemies/Soldier", "/components/EnemySoundSerialized", "must have EnemySoundSerialized"},
        {"templates/weapons/Arrow", "/components/WeaponSoundSerialized/audioSource", "\"defaultArrowPrefab\""},
        {"templates/weapons/Boulder", "/children", "must have its ball"},
        {"templates/weapons/BowPreview", "/components/GameObjectEntity", "\"trajectory\" must be active"},
        {"templates/weapons/Catapult", "/children/0/components/CameraTargetSerialized", "no view for a weapon"},
        {"templates/effects/Death", "/components/DestroyLaterSerialized", "\"dieParticle\""},
    };
    for (const auto& [file, dropped, error] : cases)
    {
        SCOPED_TRACE(file);
        GameRun run;
        const auto whole = nlohmann::ordered_json::parse(ReadBytes(Testing::ShippedContent() / (file + ".json")));
        // The patch is an array of one remove operation. Removing a path that does not exist
        // throws, so a case cannot go on with whole content by mistake.
        run.Write(file, whole.patch({{{"op", "remove"}, {"path", dropped}}}).dump());

        Tour tour(run);
        EXPECT_THAT(tour.Take(1, true), ElementsAre(HasSubstr(error)));
        EXPECT_TRUE(tour.refused);
    }
}

using DamagedSaves = Testing::Round;

TEST_P(DamagedSaves, AreReportedOrLoadAndTheGameStarts)
{
    run.frameSeconds = Time::LongestFrame;
    // This first run is there to leave real save files behind for the damage.
    run.Boot(3);
    run.Quit();

    Testing::Vandal vandal(random);
    // Directory order is unspecified. The sorted set gives each file the same random damage
    // whenever a seed is repeated, and the listing is finished before files are rewritten.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(run.data.Path()))
        if (entry.is_regular_file())
            files.insert(entry.path());
    ASSERT_THAT(files, SizeIs(Ge(3)));
    for (const std::filesystem::path& file : files)
        run.data.Write(file, vandal.Damage(ReadBytes(file)));
    SCOPED_TRACE(vandal.deeds);

    run.Boot();
    EXPECT_GE(CustomSceneManager::LevelNo, 1);
    run.Level().Get<LevelEndDetectionSystem>().triggerLevelComplete = true;
    run.Step();
    // Noted after the win, while the level is still the one just played. If the damage cost all
    // progress, this is 1 and the next boot has to come up with 2.
    const int reached = CustomSceneManager::LevelNo;

    // Each file that is passed over takes two lines: its name, and the reason.
    const std::vector<std::string> errors = run.log.TakeErrors();
    for (std::size_t line = 0; line < errors.size(); line += 2)
        EXPECT_THAT(errors[line], StartsWith("File Corrupted"));

    run.Boot();
    EXPECT_EQ(CustomSceneManager::LevelNo, reached + 1);
    EXPECT_THAT(run.log.TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedSaves, Testing::Seeds(3), PrintToStringParamName());

TEST(UnwritableDataFolder, IsLoggedAndAWinStillLeadsOn)
{
    GameRun run;
    run.data.Write("plain file", "");
    // A path that leads through a plain file cannot be created, whatever rights the test runs
    // with.
    run.options.dataFolder = run.data.Path() / "plain file" / "data";
    run.Boot();

    // Goes from level 1 to 2 and on to 3, so progress carries on within the run though nothing can
    // be saved. Each win may log just one error.
    for (const int next : {2, 3})
    {
        run.Level().Get<LevelEndDetectionSystem>().triggerLevelComplete = true;
        run.StepFor(2.5f);
        EXPECT_THAT(run.log.TakeErrors(), ElementsAre(HasSubstr("plain file")));
        run.ClickOn(*run.The<LevelEndUI::ContinueButtonComp>().buttonMono);
        run.WaitForLevel();
        EXPECT_EQ(CustomSceneManager::LevelNo, next);
        EXPECT_TRUE(run.IsPlaying());
    }

    // Failed saving must not count as a failed run. Quitting tries to save once more, hence the
    // one further error below.
    EXPECT_EQ(Application::ExitStatus(), EXIT_SUCCESS);
    run.Quit();
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(HasSubstr("plain file")));
}

} // namespace
} // namespace Game::Scripts
