/*
 * Drags, taps and flicks a list inside a viewport and checks how far it scrolls, which buttons
 * click and when dragging begins and ends. A scroll position of 1 is the top of the list and 0 its
 * end, so with 200 hidden a drag of 20 changes it by 0.1. A press on a button stays a tap until
 * the pointer has moved far enough to become a drag.
 */
#include "engine/canvas/ScrollView.h"

#include "CanvasFixture.h"
#include "core/ReflectionUtils.h"
#include "support/AllocationCounter.h"

namespace Kelvo {
namespace {

using enum PointerAction;
using Testing::IsAt;

// Order shows in the string: one complete drag reads "()", and a tap leaves it empty.
struct DragDiary : Behaviour, DragListener
{
    void OnDragBegin() override { entries += "("; }
    void OnDragEnd() override { entries += ")"; }

    std::string entries;
};

/// A viewport from y = 50 to 150 over six buttons, A to F, that are 40 high and 12 apart: 200 is hidden.
struct Scrolling : CanvasFixture
{
    Scrolling()
    {
        std::string items;
        for (const char name : std::string("ABCDEF"))
            items += fmt::format(R"({}{{"name": "{}", "components":
                {{"UiRect": {{"sizeDelta": [80, 40]}}, "Button": {{}}}}}})",
                                 items.empty() ? "" : ",", name);
        Show(fmt::format(R"({{"name": "View",
            "components": {{"UiRect": {{"sizeDelta": 100}}, "ScrollView": {{"content": "List"}}}},
            "children": [{{"name": "List", "children": [{}], "components": {{"VerticalLayout": {{"spacing": 12}},
                "UiRect": {{"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1]}}}}}}]}})",
                         items));
        view = At<ScrollView>("View");
        diary = view->Owner().Add<DragDiary>();
        RecordClicksOf("View/List/A");
        RecordClicksOf("View/List/C");
    }

    // Looks the member up by its name, so renaming m_Dragging breaks this; any_cast throws unless
    // the value is a bool.
    bool IsDragging() const { return std::any_cast<bool>(Zorva::Core::ReflectionUtils::ZorGet(*view, "m_Dragging")); }

    Ref<ScrollView> view;
    Ref<DragDiary> diary;
};

TEST_F(Scrolling, TheLayoutStacksWhatIsActiveAndPositionsRunFromEndToEnd)
{
    // Six times 40 plus five gaps of 12. B's centre is 150 - 40 - 12 - 20 = 78.
    EXPECT_EQ(At("View/List").SizeDelta().y, 300);
    EXPECT_THAT(At("View/List/B").ScreenCenter(), IsAt(Vec2(100, 78)));
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 1);
    EXPECT_EQ(view->HorizontalPosition(), 0);

    At("View/List/B").Owner().SetActive(false);
    At("View/List/F").Owner().Destroy();
    view->SetVerticalPosition(0);
    // A, C, D and E remain: 160 + 36. Position 0 puts the list's end on the viewport's lower edge
    // at 50, so E's centre is 70.
    EXPECT_EQ(At("View/List").SizeDelta().y, 196);
    EXPECT_THAT(At("View/List/E").ScreenCenter(), IsAt(Vec2(100, 70)));
}

TEST_F(Scrolling, ATremblingTapClicksButNothingOutsideTheViewportDoes)
{
    // C's centre is at 26, below the viewport's edge at 50, so this click is lost.
    run.Click(At("View/List/C").ScreenCenter());
    Do(Press, {100, 130});
    // A move of 3.6 pixels is still a tap.
    Do(Move, {102, 133});
    Do(Release, {102, 133});
    EXPECT_EQ(clicks, "View/List/A");
    EXPECT_EQ(diary->entries, "");
}

TEST_F(Scrolling, ADragFromAButtonScrollsAndDoesNotClick)
{
    Do(Press, {100, 120});
    Do(Move, {110, 140});
    EXPECT_TRUE(IsDragging());
    EXPECT_THAT(At("View/List/A").ScreenCenter(), IsAt(Vec2(100, 150)));

    // Holding still lets the speed die away, so the release starts no glide and the position stays
    // at 1 - 20 / 200.
    run.StepFor(1);
    Do(Release, {110, 140});
    run.StepFor(1);
    EXPECT_FALSE(IsDragging());
    EXPECT_NEAR(view->VerticalPosition(), 0.9f, 1e-4f);
    EXPECT_EQ(diary->entries, "()");
    EXPECT_EQ(clicks, "");
}

TEST_F(Scrolling, AFlickGlidesToTheEndWithoutAllocating)
{
    Do(Press, {100, 60});
    for (const float y : {80, 100, 120})
        Do(Move, {100, y});
    Do(Release, {100, 140});
    // The drag alone must not reach the end, so that the rest is left to the glide.
    EXPECT_GT(view->VerticalPosition(), 0.4f);

    const Testing::AllocationCounter allocations;
    run.StepFor(2);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_NEAR(view->VerticalPosition(), 0, 1e-5f);
    EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(Scrolling, AViewThatIsHiddenOrDestroyedMidDragLetsGo)
{
    Do(Press, {100, 60});
    Do(Move, {100, 80});
    view->Owner().SetActive(false);
    run.Step();
    EXPECT_FALSE(IsDragging());

    view->Owner().SetActive(true);
    Do(Release, {100, 80});
    Do(Press, {100, 60});
    Do(Move, {100, 80});
    ASSERT_TRUE(IsDragging());
    view->Owner().Destroy();
    // Nothing is asserted once the view is gone: the rest of the gesture only has to pass without
    // failing.
    Do(Move, {100, 90});
    Do(Release, {100, 100});
}

} // namespace
} // namespace Kelvo
