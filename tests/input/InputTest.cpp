/*
 * Feeds simulated mouse and touch actions through a test run and checks both the finger state and
 * the joystick driven by it. Start must come first: it builds the screen and a level whose update
 * runs JoystickSystem. After that, Do posts one action, steps one frame and returns the default
 * finger, while Stick and Rect read the joystick's result from the spawned screen.
 */
#include "engine/content/Scenes.h"
#include "engine/device/Screen.h"
#include "input/FingerInput.h"
#include "input/JoyStickComp.h"
#include "input/JoystickSystem.h"
#include "input/Register.h"
#include "support/Matchers.h"
#include "support/TestLevel.h"

namespace Zorva::Input {
namespace {

using Kelvo::Vec2;
using enum Kelvo::PointerAction;
using namespace Testing;

/// A canvas that blocks the pointer in its bottom left corner, with a joystick of range 50 in the middle.
constexpr std::string_view Screen = R"({"components": {"UiRect": {}, "Canvas": {}, "PointerReceiver": {},
    "GameObjectEntity": {},
    "JoyStickSerialized": {"knobContainerContainer": ".", "knobContainer": "Base", "knob": "Base/Knob"}},
  "children": [
    {"name": "Panel", "components": {"UiRect": {"anchor": 0, "pivot": 0, "sizeDelta": 50}, "Image": {}}},
    {"name": "Base", "components": {"UiRect": {"sizeDelta": 100}},
     "children": [{"name": "Knob", "components": {"UiRect": {}}}]}]})";
// Inside Panel, which covers 0 to 50 on both axes from the bottom left corner.
const Vec2 OnPanel{20, 20};
const Vec2 Middle{270, 480};

struct Pointing : testing::Test
{
    void Start(bool mobile, JoystickType type = JoystickType::Static)
    {
        run.options.mobile = mobile;
        run.Start([](Kelvo::Registry& registry) {
            TestLevel::Register(registry);
            Register(registry);
        });
        screen = run.Spawn(Screen);
        // Set before the level exists, so the joystick system's first update already sees the
        // chosen type.
        screen->Require<JoyStickSerialized>().component.joystickType = type;
        TestLevel& level = TestLevel::Create();
        level.update = [&level] { level.systems.Get<JoystickSystem>().Update(); };
    }

    // The finger is returned by value, so a test can keep one frame's state while later frames
    // run.
    Finger Do(Kelvo::PointerAction action, Vec2 point)
    {
        run.Point(action, point);
        run.Step();
        return FingerInput::Default();
    }

    const JoystickInput& Stick() const { return EntityAt(*screen, ".").GetComponent<JoyStickComp>().input; }
    Kelvo::UiRect& Rect(std::string_view path) const { return ObjectAt(*screen, path).Require<Kelvo::UiRect>(); }

    TestRun run;
    Kelvo::Ref<Kelvo::Object> screen;
};

TEST_F(Pointing, MouseAndTouchTellTheSameStory)
{
    for (const bool mobile : {false, true})
    {
        Start(mobile);
        Finger finger = Do(Press, {100, 200});
        EXPECT_TRUE(finger.downThisFrameNoUI() && finger.down);
        EXPECT_EQ(finger.DeltaInch(), Vec2());
        EXPECT_EQ(finger.id, mobile ? 0 : -1);

        finger = Do(Move, {103, 204});
        EXPECT_TRUE(finger.downNoUI() && !finger.downThisFrame);
        EXPECT_EQ(finger.DeltaInch(), Vec2(3, 4) / 128.0f);
        Kelvo::Screen::Current().SetDotsPerInch(2);
        // The same stored finger gives a new result because DeltaInch reads the current density:
        // (3, 4) / 2 = (1.5, 2).
        EXPECT_EQ(finger.DeltaInch(), Vec2(1.5f, 2));

        finger = Do(Release, {100, 200});
        EXPECT_TRUE(finger.upThisFrame && !finger.down);
        // Path length, not distance from the start: 5 out to (103, 204) and 5 back make 10.
        EXPECT_EQ(finger.totalDelta, 10);
        EXPECT_EQ(finger.startPos, Vec2(100, 200));
        EXPECT_FLOAT_EQ(finger.duration, 2 * run.frameSeconds);
        // A released finger is still counted in the frame it goes up and is gone one step later.
        EXPECT_EQ(FingerInput::Count(), 1);
        run.Step();
        EXPECT_EQ(FingerInput::Count(), 0);
        EXPECT_EQ(FingerInput::Default().pos, Vec2());
    }
}

TEST_F(Pointing, APressOnTheUiStaysOneWhereverItGoes)
{
    for (const bool mobile : {false, true})
    {
        Start(mobile, JoystickType::Dynamic);
        EXPECT_FALSE(Do(Press, OnPanel).downThisFrameNoUI());
        const Finger finger = Do(Move, Middle);
        // onUI follows the current position, but downNoUI remembers that the press began on the
        // panel.
        EXPECT_TRUE(finger.down && !finger.onUI && !finger.downNoUI());
        EXPECT_FALSE(Stick().inputStarted);
    }
}

TEST_F(Pointing, AQuickTapEndsEvenAcrossASceneChange)
{
    Start(false);
    run.Write("Next", "{}");
    Kelvo::Scenes::Load("Next");
    run.Click(Middle);
    EXPECT_TRUE(FingerInput::Default().upThisFrame);
    EXPECT_FALSE(FingerInput::Default().down);
}

TEST_F(Pointing, AnyNumberOfTouchesKeepTheirIds)
{
    Start(true);
    for (int finger = 0; finger < 25; ++finger)
        Kelvo::Input::Current().PostTouch(finger, Press, {100 + finger, 100});
    run.Step();
    Do(Release, {});
    run.Step();
    EXPECT_EQ(FingerInput::Count(), 24);
    EXPECT_EQ(FingerInput::GetById(24).startPos, Vec2(124, 100));
    EXPECT_EQ(FingerInput::GetByIdx(0).id, 1);
    // Finger 0 was the one released; the default finger must not fall back to one of the 24 still
    // down.
    EXPECT_FALSE(FingerInput::Default().down);
}

TEST_F(Pointing, ACancelledTouchFreesTheStickWithoutEverGoingUp)
{
    Start(true);
    Do(Press, Middle);
    EXPECT_FALSE(Do(Cancel, Middle).upThisFrame);
    run.Step();
    EXPECT_FALSE(Stick().inputStarted || Stick().inputEndedThisFrame);
}

TEST_F(Pointing, TheKnobStaysWithinTheRimAndGivesASignedAngle)
{
    Start(false);
    Do(Press, Middle);
    EXPECT_TRUE(Stick().inputStartedThisFrame);
    // Offset from the centre, expected direction, expected angle. With a range of 50, 150 is cut
    // to 1 and -25 gives -0.5. The angle is 0 straight up, positive to the left and negative to
    // the right; the empty last case expects zero for all.
    const std::tuple<Vec2, Vec2, float> cases[] = {
        {{150, 0}, {1, 0}, -90}, {{-25, 0}, {-0.5f, 0}, 90}, {{0, -60}, {0, -1}, 180}, {{0, 50}, {0, 1}, 0}, {}};
    for (const auto& [offset, direction, angle] : cases)
    {
        Do(Move, Middle + offset);
        EXPECT_FALSE(Stick().inputStartedThisFrame);
        EXPECT_THAT(Stick().inputDirection, IsAt(direction));
        EXPECT_THAT(Rect("Base/Knob").AnchoredPosition(), IsAt(direction * 50.0f));
        EXPECT_NEAR(Stick().inputAngle, angle, 0.1);
    }
}

TEST_F(Pointing, EachKindOfStickPlacesItsBaseInItsOwnWay)
{
    using enum JoystickType;
    // Type, base x after a drag from 100 to 180, and whether the base shows when idle. The drag of
    // 80 exceeds the range by 30, so the floating base is pulled from 100 to 130, while the two
    // other dynamic ones stay at the press.
    const std::tuple<JoystickType, float, bool> cases[] = {{Static, 270, true},
                                                           {Dynamic, 100, false},
                                                           {DynamicAndFloating, 130, false},
                                                           {DynamicAndStaticWhenNotUsed, 100, true}};
    for (const auto& [type, baseAfterDrag, showsWhenIdle] : cases)
    {
        Start(false, type);
        const Kelvo::UiRect& base = Rect("Base");
        EXPECT_EQ(base.Owner().IsActive(), showsWhenIdle);
        Do(Press, {100, 480});
        Do(Move, {180, 480});
        // A static base spans x 220 to 320, so the press at 100 misses it.
        EXPECT_EQ(Stick().inputStarted, type != Static);
        EXPECT_TRUE(base.Owner().IsActive());
        EXPECT_NEAR(base.ScreenCenter().x, baseAfterDrag, 0.01);

        Do(Release, {180, 480});
        EXPECT_EQ(base.Owner().IsActive(), showsWhenIdle);
        // A base that hides when idle stays where it was last used; one that shows must be back at
        // rest.
        EXPECT_EQ(base.ScreenCenter() == Middle, showsWhenIdle);
        EXPECT_EQ(Rect("Base/Knob").AnchoredPosition(), Vec2());
    }
}

TEST_F(Pointing, ASecondFingerNeitherSteersNorHidesTheRelease)
{
    Start(true, JoystickType::Dynamic);
    Do(Press, Middle);
    Kelvo::Input::Current().PostTouch(1, Press, {400, 800});
    run.Step();
    // Steering by the second finger would give a direction up and to the right instead of zero.
    EXPECT_EQ(Stick().inputDirection, Vec2());

    Do(Release, Middle);
    EXPECT_TRUE(Stick().inputEndedThisFrame);
    run.Step();
    // The second finger is still down here, and must not start the stick again.
    EXPECT_FALSE(Stick().inputEndedThisFrame || Stick().inputStarted);
}

} // namespace
} // namespace Zorva::Input
