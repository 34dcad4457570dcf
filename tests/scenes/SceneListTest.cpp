/*
 * Tests two ways to find the scene for a level: an asset that holds paths counted from 0, and a
 * scene object whose children are counted from 1. Both replay part of their list for levels past
 * its end, and the tests fix which entry is chosen and which error a bad level raises.
 */
#include "scenes/SceneList.h"

#include "scenes/Register.h"
#include "scenes/SceneListScriptable.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Zorva::SceneManager {
namespace {

// Each path is its own slot number, so a result tells directly which slot was picked.
SceneListScriptable Numbered(int count)
{
    SceneListScriptable list;
    for (int slot = 0; slot < count; ++slot)
        list.scenes.push_back({std::to_string(slot)});
    return list;
}

TEST(SceneListAsset, RepeatsItsLaterPartPastTheEnd)
{
    // With a start of 5, a level past the end maps to start + level % (count - start): level 20
    // gives 5 + 20 % 15 = 10, and level 30 gives 5. A level within the list ignores the start,
    // even one beyond the end as in the last case.
    const int cases[][4] = {
        // scenes, level, repeat start, slot
        {20, 0, 5, 0},  {20, 19, 5, 19},      {20, 20, 5, 10}, {20, 29, 5, 19},
        {20, 30, 5, 5}, {20, INT_MAX, 5, 12}, {9, 9, -1, 6},   {3, 2, 5, 2},
    };
    for (const auto& [count, level, start, slot] : cases)
        EXPECT_EQ(Numbered(count).GetScene(level, start), std::to_string(slot)) << "level " << level;
}

TEST(SceneListAsset, LevelThatLeavesTheListRaises)
{
    EXPECT_THROW(Numbered(9).GetScene(-1, 5), IndexError);
    // The repeated part would be empty here, so the remainder would divide by zero.
    EXPECT_THROW(Numbered(5).GetScene(5, 5), IndexError);
    EXPECT_THROW(Numbered(0).GetScene(0, -1), IndexError);
    // Subtracting this start from the count would overflow an int.
    EXPECT_THROW(Numbered(9).GetScene(9, INT_MIN), IndexError);
}

TEST(SceneListAsset, LoadsFromPathsAndReordersBehindAnEmptySlot)
{
    Testing::TestRun run(Register);
    run.Write("Levels", R"({"scenes": ["a", null, "c"]})");
    const auto list = Kelvo::LoadAsset<SceneListScriptable>("Levels");
    // An empty slot loads without complaint and raises only when it is asked for.
    EXPECT_THROW(list->GetScene(1, 0), NullReferenceError);

    // The order holds slots counted from 0, but its results begin at slot 1: slot 0 stays empty,
    // then come "c" and "a".
    const SceneListScriptable reordered = list->ChangeLevelOrder({2, 0});
    ASSERT_EQ(reordered.scenes.size(), 3);
    EXPECT_THROW(reordered.GetScene(0, 1), NullReferenceError);
    EXPECT_EQ(reordered.GetScene(1, 1), "c");
    EXPECT_EQ(reordered.GetScene(2, 1), "a");
}

TEST(SceneListObject, CountsItsChildrenFromOne)
{
    Testing::TestRun run(Register);
    run.Write("Node", R"({"name": "Node"})");
    const auto& list = run.Spawn(R"({"name": "List", "components": {"SceneList": {"scenePrefab": "Node"}}, "children": [
        {"name": "A", "components": {"SceneNode": {"sceneRef": "a"}}},
        {"name": "B", "components": {"SceneNode": {"sceneRef": "b"}}},
        {"name": "C", "components": {"SceneNode": {"sceneRef": "c"}}}]})")
                           .Require<SceneList>();
    EXPECT_TRUE(list.sceneNodePrefab);

    std::string played;
    for (int sceneNo = 1; sceneNo <= 6; ++sceneNo)
        played += list.GetSceneRepeat(sceneNo, 1).sceneRef.scenePath;
    // Numbers 4 to 6 lie past the three children and play a, b, a.
    EXPECT_EQ(played, "abcaba");

    std::vector<int> numbers;
    for (const SceneNode& node : list.Iterate())
        numbers.push_back(node.levelNo);
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3));

    EXPECT_THROW(list.GetScene(0), IndexError);
    // A child without a SceneNode still counts, so number 4 is in range and fails for the missing
    // component.
    Kelvo::Object::Create("Bare", &list.GetTransform());
    EXPECT_THROW(list.GetScene(4), NullReferenceError);
}

} // namespace
} // namespace Zorva::SceneManager
