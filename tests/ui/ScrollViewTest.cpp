/*
 * Tests the endless list, which reuses a few row objects for many items, and the pager, which
 * snaps to whole pages. Most tests drag with the pointer and then compare indices or positions;
 * some call the update or drag-end methods directly to catch a state between frames. The list
 * needs SetUpList first, and the pager does not move until its Setup has run.
 */
#include "engine/device/Screen.h"
#include "ui/Gallery.h"
#include "ui/PagedScrollViewMono.h"

namespace Zorva::UI {
namespace {

using Kelvo::Vec2;
using namespace Testing;

struct Lists : Gallery
{
    // Goes by the order of the row objects, so in an upward list the first number is the larger
    // one. A row missing from the map makes `at` throw.
    static std::pair<int, int> TopAndBottom(const InfiniteScrollViewMono& list)
    {
        return {list.itemIdxMap.at(list.items.front()), list.itemIdxMap.at(list.items.back())};
    }

    void Flick(float way)
    {
        Drag("List", {0, way});
        Release();
        run.Step(5);
    }
};

TEST_F(Lists, TenThousandItemsPassThroughTwentyObjects)
{
    InfiniteScrollViewMono& list = SetUpList(1, 20, 10'000);
    // The limit ends the loop if the list gets stuck. With 9,980 items to bring in over 5,000
    // flicks, a flick has to pass about two on average.
    for (int flick = 0; flick < 5000 && TopAndBottom(list).second < 10'000; ++flick)
    {
        Flick(270);
        ASSERT_EQ(At("List/Rows").GetTransform().ChildCount(), 20);
    }
    // One more flick at the end must find nothing to add: the last 20 of 10,000 are 9981 to
    // 10,000, and position 0 is the bottom.
    Flick(270);
    EXPECT_EQ(TopAndBottom(list), std::pair(9981, 10'000));
    EXPECT_NEAR(list.scrollRect->VerticalPosition(), 0, 1e-3);
}

TEST_F(Lists, RecyclingWaitsForTheDragAndMovesNothingOnScreen)
{
    // Starting at item 50 of 100 leaves items to recycle in both directions.
    InfiniteScrollViewMono& list = SetUpList(50, 20, 100);
    run.Step();
    for (const float way : {280, -280, -280})
    {
        const std::pair before = TopAndBottom(list);
        Drag("List", {0, way * 1.05f});
        EXPECT_EQ(TopAndBottom(list), before);

        // Refers to the row itself and not to its slot, as recycling may shift the slots. The same
        // row must stay where it was on screen.
        const Kelvo::UiRect& row = list.items[10]->Require<Kelvo::UiRect>();
        const Vec2 held = row.ScreenCenter();
        // A known velocity, to show that moving the content for the recycled rows does not disturb
        // it.
        list.scrollRect->velocity = {0, 1};
        list.VerticalLayoutUpdate();
        EXPECT_NE(TopAndBottom(list), before);
        EXPECT_THAT(row.ScreenCenter(), IsWithin(0.01f, held));
        EXPECT_EQ(list.scrollRect->velocity, Vec2(0, 1));
        list.scrollRect->inertia = false;
        Release();
    }
}

TEST_F(Lists, AnUpwardListStartsAtTheBottomAndFindsItsWayBack)
{
    InfiniteScrollViewMono& list = SetUpList(1, 20, 40, true);
    run.Step();
    EXPECT_EQ(TopAndBottom(list), std::pair(20, 1));
    EXPECT_NEAR(list.scrollRect->VerticalPosition(), 0, 1e-3);
    // Eight flicks reach the far end, where the last 20 of 40 items run from 40 down to 21, and
    // eight more lead back.
    for (const auto& [way, ends] : {std::pair{-270, std::pair(40, 21)}, {270, {20, 1}}})
    {
        for (int flick = 0; flick < 8; ++flick)
            Flick(way);
        EXPECT_EQ(TopAndBottom(list), ends);
    }
}

TEST_F(Lists, OneThatFitsItsViewportStaysPut)
{
    InfiniteScrollViewMono& list = SetUpList(1, 4, 100);
    const Vec2 start = CenterOf("List/Rows");
    run.StepFor(0.2f);
    EXPECT_EQ(TopAndBottom(list), std::pair(1, 4));
    EXPECT_THAT(CenterOf("List/Rows"), IsAt(start));

    // Hands out a row that is already in the list, so registering it for item 5 meets a duplicate
    // key.
    list.settings->createNewItemDelegate = [&](int) -> Kelvo::Object& { return *list.items[0]; };
    EXPECT_THROW(list.CreateItem(5, false), DuplicateKeyError);
    EXPECT_THROW(list.DestroyItem(At("Bar")), KeyError);
}

// The members are initialised after the Gallery constructor has loaded the scene, and `view` is
// read from `pager`, so their order matters.
struct Pagers : Gallery
{
    PagedScrollViewMono& pager = At("Pager").Require<PagedScrollViewMono>();
    Kelvo::ScrollView& view = *pager.scrollRect;
};

TEST_F(Pagers, AFlickOfMoreThanATenthTurnsThePage)
{
    pager.Setup();
    // Each flick starts from the page where the last one ended. A way of 45 springs back and 90
    // turns, but even 400 turns one page only, and -200 on the last page stays there.
    for (const auto& [way, page] : {std::pair{-45, 0}, {-90, 1}, {45, 1}, {-400, 2}, {-200, 2}, {90, 1}})
    {
        Drag("Pager", {way, 0});
        Release();
        run.StepFor(1);
        EXPECT_EQ(pager.currentPageIdx, page) << way;
        EXPECT_NEAR(pager.pages[page]->ScreenCenter().x, 270, 0.01);
    }
}

TEST_F(Pagers, AReleaseHalfwayLeavesThePageAndOneBeyondTheEndsDoesNot)
{
    pager.Setup();
    // Three pages rest at 0, 0.5 and 1, so 0.25 is halfway between the first two and leads away
    // from whichever was current. Beyond the ends, -0.4 and 1.4 return to the end page.
    for (const auto& [from, position, to] : {std::tuple{0, 0.25f, 1}, {1, 0.25f, 0}, {0, -0.4f, 0}, {2, 1.4f, 2}})
    {
        pager.SetPage(from, false);
        view.SetHorizontalPosition(position);
        pager.OnDragEnd();
        run.Step();
        EXPECT_EQ(pager.currentPageIdx, to);
    }
    pager.SetPage(7, false);
    EXPECT_EQ(pager.currentPageIdx, 2);
}

TEST_F(Pagers, TheSnapWaitsForSetupAndSlowsDownOnItsWay)
{
    Click("LastPage");
    EXPECT_EQ(view.HorizontalPosition(), 0);
    pager.Setup();
    run.Step();
    EXPECT_NEAR(view.HorizontalPosition(), 5 * run.frameSeconds, 1e-4);

    // This is 0.1 short of page 2 with pages 0.5 apart, so the value is 1 - 0.1 / 0.5 = 0.8. Page
    // 0 is more than a page away and gives 0. The speed has dropped from 5 to 1 per second.
    view.SetHorizontalPosition(0.9f);
    EXPECT_NEAR(pager.GetNormalizedDistanceToScrollPos(2), 0.8f, 1e-4);
    EXPECT_EQ(pager.GetNormalizedDistanceToScrollPos(0), 0);
    run.Step();
    EXPECT_NEAR(view.HorizontalPosition(), 0.9f + run.frameSeconds, 1e-4);
}

TEST_F(Pagers, PagesFillTheScreenAndASingleOneStaysPut)
{
    Kelvo::Screen::Current().Resize({270, 600});
    pager.pages.resize(1);
    pager.Setup();
    EXPECT_THAT(pager.pages[0]->SizeDelta(), IsAt(Vec2(540, 1200)));

    // One page leaves no distance between pages to snap by, so neither call may move the view from
    // 0.2.
    view.SetHorizontalPosition(0.2f);
    pager.SetPage(1, false);
    pager.OnDragEnd();
    run.Step(2);
    EXPECT_NEAR(view.HorizontalPosition(), 0.2f, 1e-4);
}

} // namespace
} // namespace Zorva::UI
