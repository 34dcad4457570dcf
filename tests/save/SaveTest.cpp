/*
 * Checks how records are rotated over files, cached, validated and saved automatically. Most tests
 * save through SaveUtils or plant handwritten JSON as the newest file, then reload and compare the
 * record and the logged errors. The last one covers a lookup component that is filled from
 * parallel lists of keys and values.
 */
#include "engine/scene/Stage.h"
#include "save/PrefabLookUpMono.h"
#include "save/SaveFixture.h"

namespace Zorva::Save {
namespace {

using namespace testing;

struct Stamped : SerializedData<Stamped>
{
    static constexpr SaveSettingsAttribute SaveSettings{"stamped", 2};
    // The stamp reads both bookkeeping fields, which shows that they are already set for the
    // coming save when this hook runs.
    void OnBeforeSave() override { stamp = fmt::format("{} in {}", applicationVersionAtLastSave, currentFileIdx); }

    std::string stamp;
};
BOOST_DESCRIBE_STRUCT(Stamped, (), (stamp))

std::string FileWith(std::string_view members, std::string_view index = "0")
{
    // The index is passed as text, so that numbers too large for an int can be planted too.
    return fmt::format(R"({{"applicationVersionAtLastSave":"1","currentFileIdx":{},{}}})", index, members);
}

TEST_F(Saves, FilesRotateFromOneAndAcrossRunsInTheExactFormat)
{
    run.Write("settings/Application", R"({"version": "7.1"})");
    run.Start(Register);
    // Equal pointers show that the second load came from the cache, and the next check that
    // loading alone creates no folder.
    EXPECT_EQ(SaveUtils::Load<Progress>(), SaveUtils::Load<Progress>());
    EXPECT_FALSE(exists(folder));

    SaveLevel(2);
    EXPECT_EQ(TextOf(1), R"({"applicationVersionAtLastSave":"7.1","currentFileIdx":1,)"
                         R"("level":2,"hard":false,"speed":0.5,"name":"Ann"})");
    SaveLevel(3);
    Forget();
    // After the cache is dropped, the index goes on from the newest file: 2 is followed by 0.
    SaveLevel(4);
    EXPECT_THAT(TextOf(2), HasSubstr(R"("currentFileIdx":2,"level":3)"));
    EXPECT_THAT(TextOf(0), HasSubstr(R"("currentFileIdx":0,"level":4)"));

    Stamped own;
    SaveUtils::Save(own);
    // Saving an object that did not come from Load does not put that object into the cache.
    EXPECT_NE(SaveUtils::Load<Stamped>().get(), &own);
    EXPECT_EQ(SaveUtils::Load<Stamped>()->stamp, "7.1 in 1");
}

TEST_F(Saves, EditorWritesOneIndentedFile)
{
    run.options.editor = true;
    run.Start(Register);
    SaveLevel(2);
    SaveLevel(3);
    EXPECT_THAT(TextOf(0), HasSubstr("\n    \"level\": 3,\n"));
    // Both saves went to index 0, the second over the first.
    EXPECT_FALSE(exists(File(1)));
}

TEST_F(Saves, DamagedFileFallsBackAndIsReplacedByTheNextSave)
{
    // Each text is refused for its own reason. Among the numbers, 4294967296 would wrap to 0 in 32
    // bits, 2147483648 is one above the largest int, 18446744073709551615 would turn into -1, and
    // 1e39 exceeds a float. The 100,000 brackets would exhaust a recursive parser's stack, and the
    // last text is sound JSON followed by two megabytes of spaces, so only its size can rule it
    // out.
    const std::string damaged[] = {
        "",
        "null",
        "[1]",
        R"({"applicationVersionAtLastSave":"1","currentFileIdx":2,"lev)",
        R"({"currentFileIdx":2,"level":9})",
        R"({"applicationVersionAtLastSave":"1","level":9})",
        FileWith(R"("level":9)", "4294967296"),
        FileWith(R"("level":"9")"),
        FileWith(R"("level":9.5)"),
        FileWith(R"("level":2147483648)"),
        FileWith(R"("level":18446744073709551615)"),
        FileWith(R"("level":9,"hard":1)"),
        FileWith(R"("level":9,"speed":1e39)"),
        FileWith(R"("level":9,"name":null)"),
        FileWith(R"("level":0)"),
        FileWith(R"("level":9,"name":"cursed")"),
        FileWith(R"("level":9,"deep":)" + std::string(100'000, '[') + std::string(100'000, ']')),
        FileWith(R"("level":9)") + std::string(2 << 20, ' '),
    };
    SaveLevel(5);
    for (const std::string& text : damaged)
    {
        SCOPED_TRACE(text.substr(0, 100));
        Plant(File(2), text);
        const auto progress = Reload();
        EXPECT_EQ(progress->level, 5);
        EXPECT_EQ(progress, SaveUtils::Load<Progress>());
        // The first message names the file and the second gives the cause, whose wording is left
        // open.
        EXPECT_THAT(run.log.TakeErrors(), ElementsAre("File Corrupted " + File(2).string(), Not(IsEmpty())));
    }
    // The record in use came from file 1, so this save goes to file 2 and replaces the damaged
    // one.
    SaveLevel(6);
    EXPECT_EQ(Reload()->level, 6);
}

TEST_F(Saves, StrayFileLoadsWithDefaultsForWhatItLacksAndAnyIndexGoesOn)
{
    // The next index is (index + 1) modulo 3, brought into the range 0 to 2: -3 gives -2, which
    // becomes 1. Adding 1 to 2147483647 would overflow an int, yet the answer must still be 2.
    for (const auto& [index, next] : {std::pair("2147483647", 2), {"-2147483648", 2}, {"-1", 0}, {"-3", 1}})
    {
        Plant(folder / "stray", FileWith(R"("level":8,"unknown":{"a":[1]})", index));
        const auto progress = Reload();
        EXPECT_EQ(progress->level, 8);
        EXPECT_EQ(progress->name, "Ann");
        SaveUtils::Save(*progress);
        EXPECT_EQ(progress->currentFileIdx, next);
    }
}

TEST_F(Saves, LatestSaveWinsEvenAfterTheClockWasSetBack)
{
    // This file is dated an hour ahead, so the clock's time alone would let level 99 win over each
    // save that follows.
    Plant(File(0), FileWith(R"("level":99)"));
    for (int level = 1; level < 8; ++level)
    {
        SaveLevel(level);
        EXPECT_EQ(Reload()->level, level);
    }
}

TEST_F(Saves, NewRecordIsCachedUnlessAnUnreadableFileMayBeGood)
{
    create_directories(folder);
    auto progress = Reload();
    EXPECT_EQ(progress, SaveUtils::Load<Progress>());

    create_directory(folder / "folder");
    Plant(File(0), FileWith(R"("name":"cursed")"));
    progress = Reload();
    EXPECT_EQ(progress->name, "Ann");
    EXPECT_EQ(progress, SaveUtils::Load<Progress>());
    // The subfolder and the cursed file together account for four messages. Both were refused for
    // certain, so the default record is cached all the same.
    EXPECT_THAT(run.log.TakeErrors(), SizeIs(4));

    // A link to itself fails to open whoever runs the test.
    create_symlink(File(1), File(1));
    progress = Reload();
    // The default is handed out but not cached, so each load tries the unopenable file again.
    EXPECT_NE(progress, SaveUtils::Load<Progress>());
    EXPECT_THAT(run.log.TakeErrors(), Contains("File Corrupted " + File(1).string()));
}

TEST_F(Saves, AutoSaveRunsOnLostFocusPauseAndQuitOnly)
{
    run.Write("Other", R"({"name": "Other"})");
    run.options.firstScene = "Other";
    run.Start(Register);
    const auto progress = SaveUtils::Load<Progress>();
    Kelvo::Stage& stage = Kelvo::Stage::Current();
    stage.Unload();

    stage.AnnounceFocus(true);
    stage.AnnouncePause(false);
    EXPECT_FALSE(exists(folder));
    stage.AnnounceFocus(false);
    stage.AnnouncePause(true);
    // Losing focus and pausing saved once each, which took the index from 0 to 2.
    EXPECT_EQ(progress->currentFileIdx, 2);

    progress->hard = true;
    // Starting again ends the old run, and the save made on quitting is what carries `hard` over.
    run.Start(Register);
    EXPECT_NE(SaveUtils::Load<Progress>(), progress);
    EXPECT_TRUE(SaveUtils::Load<Progress>()->hard);
}

TEST_F(Saves, OneFailingRecordDoesNotStopTheOthers)
{
    // With a file where its folder should be, Stamped cannot be saved. SaveAll must report that,
    // yet still write Progress.
    run.data.Write("ZorvaGames/stamped", "a file in the folder's place");
    SaveUtils::Load<Stamped>();
    SaveUtils::Load<Progress>()->level = 4;
    EXPECT_THROW(SaveUtils::SaveAll(), IoError);
    EXPECT_EQ(Reload()->level, 4);
}

TEST_F(Saves, UnusableDataFolderGivesDefaultsAndLogsTheAutoSave)
{
    run.data.Write("file", "");
    run.options.dataFolder = run.data.Path() / "file";
    run.Start(Register);
    EXPECT_THROW(SaveLevel(2), IoError);
    // The failed save does not undo the change to the cached record.
    EXPECT_EQ(SaveUtils::Load<Progress>()->level, 2);
    // Here the save on quitting fails as well, but its error is logged and not thrown.
    run.Quit();
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(Saves, ValueThatCouldNotBeReadBackIsNotWritten)
{
    Progress progress;
    // JSON has no number for NaN, so the save must fail before it creates a file.
    progress.speed = NAN;
    EXPECT_THROW(SaveUtils::Save(progress), CastError);
    EXPECT_FALSE(exists(File(1)));
}

TEST_F(Saves, TemplatesAreLookedUpFromParallelLists)
{
    run.Write("Axe", R"({"name": "Axe", "components": {"PrefabIdMono": {"id": "axe"}}})");
    const auto spawn = [&](const std::string& lists) -> PrefabLookUpMono& {
        return run.Spawn(R"({"name": "L", "components": {"PrefabLookUpMono": {"prefabDictionary": )" + lists + "}}}")
            .Require<PrefabLookUpMono>();
    };

    // A surplus value without a key is ignored, whereas a key without a value is an error, as
    // tested below.
    auto& lookUp = spawn(R"({"keys": ["axe"], "values": ["Axe", "Axe"]})");
    EXPECT_EQ(lookUp.GetPrefab("axe").Root().Require<PrefabIdMono>().id, "axe");
    EXPECT_THROW(lookUp.GetPrefab("bow"), KeyError);

    lookUp.prefabDictionary["bow"] = lookUp.GetPrefab("axe");
    // Writing the entries out to the lists and reading them back must keep the one that was added
    // in memory.
    lookUp.prefabDictionary.OnBeforeSerialize();
    lookUp.prefabDictionary.OnAfterDeserialize();
    EXPECT_THAT(lookUp.prefabDictionary, UnorderedElementsAre(Key("axe"), Key("bow")));

    EXPECT_THROW(spawn(R"({"keys": ["a", "b"], "values": ["Axe"]})"), ContentError);
    EXPECT_THROW(spawn(R"({"keys": ["a", "a"], "values": ["Axe", "Axe"]})"), ContentError);
}

} // namespace
} // namespace Zorva::Save
