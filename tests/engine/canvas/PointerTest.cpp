/*
 * Feeds mouse and touch actions to canvases and checks which button clicks and whether the pointer
 * counts as over the UI. Actions are posted first and take effect in the next step, so the order
 * of posts and steps is part of what is tested. Clicks are gathered as a string of button names,
 * which shows order and repeats as well. One test goes through a real window instead, to cover the
 * path from the window system to a latch.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Pointers.h"
#include "support/VirtualDisplay.h"
#include "ui/ButtonMono.h"

namespace Kelvo {
namespace {

using enum PointerAction;
using Pointing = CanvasFixture;

const Vec2 Middle{100, 100};
const Vec2 Outside{5, 5};

// The size is 60 by 20, so buttons 70 apart do not touch.
std::string ButtonNamed(const std::string& name, int x = 0)
{
    return R"({"name": ")" + name + R"(", "components": {"Button": {}, "Image": {},
        "UiRect": {"sizeDelta": [60, 20], "anchoredPosition": [)" +
           std::to_string(x) + ", 0]}}}";
}

TEST_F(Pointing, AClickGoesDownAndUpOnTheSameButton)
{
    Show(ButtonNamed("A") + "," + ButtonNamed("B", 70));
    RecordClicksOf("A");
    RecordClicksOf("B");
    const Vec2 onB = At("B").ScreenCenter();
    // From A to B, from A to nowhere and from nowhere to A: none of these is a click.
    for (const auto& [down, up] : {std::pair(Middle, onB), {Middle, Outside}, {Outside, Middle}})
    {
        Do(Press, down);
        Do(Release, up);
    }
    EXPECT_EQ(clicks, "");

    Do(Press, Middle);
    EXPECT_EQ(At<Button>("A").PressDepth(), 1);
    EXPECT_EQ(At("A").GetTransform().LocalScale(), Vec3(1));
    // The press stays with A while the pointer is away: the depth goes back to 0, yet a release
    // over A still clicks.
    Do(Move, Outside);
    run.StepFor(0.5f);
    EXPECT_EQ(At<Button>("A").PressDepth(), 0);
    Do(Release, Middle);
    EXPECT_EQ(clicks, "A");

    At<Button>("A").SetEnabled(false);
    run.Click(Middle);
    EXPECT_EQ(clicks, "A");
    // A disabled button does not click but still counts as UI under the mouse.
    EXPECT_TRUE(Pointers::IsMouseOverUi());
}

TEST_F(Pointing, TheForemostBlockerOfTheForemostCanvasTakesIt)
{
    // Front is listed after Under and so lies over it; the full-size image and the text on top
    // both let the pointer through.
    Object& front = Show(ButtonNamed("Under") + "," + ButtonNamed("Front") + R"(,
        {"components": {"UiRect": {"sizeDelta": 200}, "Image": {"blocksPointer": false}, "Label": {"text": "x"}}})",
                         R"({"sortingOrder": 1})");
    RecordClicksOf("Under");
    RecordClicksOf("Front");
    Show(ButtonNamed("Back"));
    RecordClicksOf("Back");

    run.Click(Middle);
    // Without its receiver the front canvas is passed over, and the click falls to the one behind.
    front.Require<PointerReceiver>().SetEnabled(false);
    run.Click(Middle);
    EXPECT_EQ(clicks, "FrontBack");

    front.Require<PointerReceiver>().SetEnabled(true);
    Do(Move, Outside);
    EXPECT_FALSE(Pointers::IsMouseOverUi());
}

TEST_F(Pointing, ATurnedAndScaledRectangleIsHitWhereItIs)
{
    Show(ButtonNamed("A"));
    Transform& pose = At("A").GetTransform();
    pose.SetLocalRotation(FromEuler({0, 0, 45}));
    pose.SetLocalScale(Vec3(2));
    // The half sizes are 60 and 20. Along the turned axis (40, 40) is 57 out and (45, 45) is 64;
    // (20, -20) is 28 across it.
    for (const auto& [offset, hit] : {std::pair(Vec2(40, 40), true), {{45, 45}, false}, {{20, -20}, false}})
    {
        Do(Move, Middle + offset);
        EXPECT_EQ(Pointers::IsMouseOverUi(), hit) << offset.x;
    }

    // A scale of zero has no inverse, so no point can be taken back into the rectangle.
    pose.SetLocalScale(Vec3(0));
    run.Step();
    EXPECT_FALSE(Pointers::IsMouseOverUi());
}

TEST_F(Pointing, EachTouchGoesItsOwnWayAndACancelledOneNeverClicks)
{
    Show(ButtonNamed("A") + "," + ButtonNamed("B", 70));
    RecordClicksOf("A");
    RecordClicksOf("B");
    const Vec2 points[] = {Outside, Middle, At("B").ScreenCenter()};
    for (int finger = 0; finger < 3; ++finger)
        Input::Current().PostTouch(finger, Press, points[finger]);
    run.Step();
    EXPECT_FALSE(Pointers::IsTouchOverUi(0));
    EXPECT_TRUE(Pointers::IsTouchOverUi(1));

    Input::Current().PostTouch(1, Cancel, points[1]);
    Input::Current().PostTouch(2, Release, points[2]);
    run.Step();
    EXPECT_EQ(clicks, "B");
    // A touch still counts in the frame of its release and is forgotten in the next.
    EXPECT_TRUE(Pointers::IsTouchOverUi(2));
    run.Step();
    EXPECT_FALSE(Pointers::IsTouchOverUi(2));
}

TEST_F(Pointing, AMouseButtonThatIsCancelledLetsGoWithoutAClick)
{
    Show(ButtonNamed("A"));
    RecordClicksOf("A");
    Do(Press, Middle);
    Do(Cancel, Middle);
    run.StepFor(0.5f);
    EXPECT_EQ(At<Button>("A").PressDepth(), 0);
    Do(Release, Middle);
    EXPECT_EQ(clicks, "");
}

TEST_F(Pointing, HandlersMayChangeOrDestroyAnythingAndMayFail)
{
    Show(ButtonNamed("A") + "," + ButtonNamed("B", 70) + "," + ButtonNamed("C", -70));
    RecordClicksOf("B");
    RecordClicksOf("C");
    At<Button>("A").onClick.Subscribe([&] {
        At("B").GetTransform().SetParent(nullptr);
        root->SetActive(false);
        root->Destroy();
        throw Zorva::Error("out of order");
    });
    // Looked up beforehand, as the handler destroys the canvas these buttons are on.
    const Vec2 points[] = {Middle, At("B").ScreenCenter(), At("C").ScreenCenter()};
    for (int finger = 0; finger < 3; ++finger)
        Input::Current().PostTouch(finger, Press, points[finger]);
    // Fingers 0 and 1 lift within the same step, so A's handler pulls B away while B's release is
    // still waiting. C's release comes after the canvas is gone.
    for (int finger = 0; finger < 3; ++finger)
    {
        Input::Current().PostTouch(finger, Release, points[finger]);
        if (finger > 0)
            run.Step(2);
    }
    EXPECT_EQ(clicks, "");
    EXPECT_THAT(run.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("out of order")));
}

// Counts the frames in which the latch reads as clicked, so one that is held too long gives more
// than 1.
struct LatchReader : Behaviour
{
    void OnFrame() override { framesClicked += Owner().Require<Zorva::UI::ButtonMono>().clicked; }

    int framesClicked = 0;
};

TEST_F(Pointing, ARealClickReachesALatchForExactlyOneFrame)
{
    const Testing::VirtualDisplay display;
    run.options.headless = false;
    run.Start([](Registry& registry) { registry.Classes<Zorva::UI::ButtonMono>(); });
    Show(R"({"name": "A", "components": {"UiRect": {"anchor": [0, 1], "pivot": [0, 1], "sizeDelta": 50},
        "Image": {}, "Button": {}, "ButtonMono": {"buttons": ["."]}}})");
    const LatchReader& reader = At("A").Owner().Add<LatchReader>();

    // Window y counts down: the first click, at 175, misses the button but would hit it if y were
    // taken the wrong way round.
    display.Do("mousemove --window %1 25 175 click 1 mousemove --window %1 25 25 click 1");
    // The click arrives through the window system in its own time, so frames are stepped until it
    // shows.
    EXPECT_TRUE(Testing::Eventually([&] {
        run.GetEngine().Step(run.frameSeconds);
        return reader.framesClicked > 0;
    }));
    run.Step(10);
    EXPECT_EQ(reader.framesClicked, 1);
    // Quits while the display, a local, still exists; the fixture's run is destroyed only later.
    run.Quit();
}

} // namespace
} // namespace Kelvo
