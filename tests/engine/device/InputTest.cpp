/*
 * Posts pointer events to an Input and reads back what each BeginFrame makes of them. An event
 * that would hide an earlier one of the same pointer waits for the next frame, so a press and its
 * release are seen in turn.
 */
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Kelvo {
namespace {

using enum PointerAction;

TEST(Input, AClickWithinOneFrameLastsTwo)
{
    Input input;
    input.PostMouse(Press, {1, 2});
    input.PostMouse(Move, {3, 4});
    input.PostMouse(Release, {5, 6});

    input.BeginFrame();
    EXPECT_TRUE(Input::GetMouse().wentDown && Input::GetMouse().held && !Input::GetMouse().wentUp);
    EXPECT_EQ(Input::GetMouse().position, Vec2(1, 2));

    // Nothing new was posted: this frame takes the release that the first one held back.
    input.BeginFrame();
    EXPECT_TRUE(!Input::GetMouse().wentDown && !Input::GetMouse().held && Input::GetMouse().wentUp);
}

TEST(Input, TouchesTakeTheLowestFreeId)
{
    Input input;
    const auto nextFrame = [&] {
        input.BeginFrame();
        std::vector<std::pair<int, TouchPhase>> touches;
        for (const Touch& touch : Input::Touches())
            touches.emplace_back(touch.id, touch.phase);
        return touches;
    };
    using testing::ElementsAre;
    using testing::Pair;

    input.PostTouch(901, Press, {});
    input.PostTouch(77, Press, {});
    input.PostTouch(901, Cancel, {});
    // 901 became 0 and 77 became 1. The cancel of 0 waits, since its touch has only just begun.
    EXPECT_THAT(nextFrame(), ElementsAre(Pair(0, TouchPhase::Began), Pair(1, TouchPhase::Began)));
    EXPECT_THAT(nextFrame(), ElementsAre(Pair(0, TouchPhase::Cancelled), Pair(1, TouchPhase::Still)));

    input.PostTouch(5, Press, {});
    input.PostTouch(77, Release, {});
    // The cancelled 0 is free again, so 5 gets it. The list keeps the order of arrival, not of
    // ids.
    EXPECT_THAT(nextFrame(), ElementsAre(Pair(1, TouchPhase::Ended), Pair(0, TouchPhase::Began)));

    input.PostTouch(6, Press, {});
    input.CancelPointers();
    EXPECT_THAT(nextFrame(), ElementsAre(Pair(0, TouchPhase::Still), Pair(1, TouchPhase::Began)));
    EXPECT_THAT(nextFrame(), ElementsAre(Pair(0, TouchPhase::Cancelled), Pair(1, TouchPhase::Cancelled)));
}

} // namespace
} // namespace Kelvo
