/*
 * Runs the engine in a real window on a virtual display and checks resizing, hiding, late
 * presentation, focus and input. Commands to the display move the mouse, press keys and hide or
 * show the window; the engine is then stepped until it has noticed, since window events arrive at
 * no fixed frame. Tests call Open first, because options count only if they are set before the run
 * starts. What the player would see is judged by pictures taken of the window, and idling by
 * processor time.
 */
#include "engine/device/Screen.h"
#include "engine/render/Model.h"
#include "engine/render/Quality.h"
#include "engine/scene/Time.h"
#include "support/TestRun.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>

namespace Kelvo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct FocusWatcher : Behaviour
{
    void OnFocusChanged(bool now) override { focused = now; }

    // Empty until the first announcement, so comparing it with either true or false fails before
    // then.
    std::optional<bool> focused;
};
BOOST_DESCRIBE_STRUCT(FocusWatcher, (), ())

/// Works a game's share of each frame.
struct Busy : Behaviour
{
    void OnFrame() override
    {
        // Measured in processor time and not by the clock, so time in which the thread is not
        // running does not count as work.
        const double end = ProcessorSeconds() + WorkPerFrame;
        while (ProcessorSeconds() < end)
            continue;
    }

    // The default clock counts the calling thread alone; CLOCK_PROCESS_CPUTIME_ID adds up all
    // threads of the process.
    static double ProcessorSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    static constexpr double WorkPerFrame = 0.01;
};
BOOST_DESCRIBE_STRUCT(Busy, (), ())

/// Red as an unlit material shows it.
bool IsRed(std::uint32_t pixel)
{
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF0000 gives 255, 0 and 0.
    // The red part is not masked, so the byte above it is expected to be zero. The margins leave
    // room for small deviations in colour.
    return (pixel >> 16) > 200 && (pixel >> 8 & 0xFF) < 60 && (pixel & 0xFF) < 60;
}

bool IsGreen(std::uint32_t pixel)
{
    return (pixel >> 16) < 60 && (pixel >> 8 & 0xFF) > 200 && (pixel & 0xFF) < 60;
}

/// Every corner and the middle are of that colour.
bool IsAllOver(bool (*isOfColour)(std::uint32_t), const Testing::Picture& picture, Int2 size)
{
    // A picture of another size fails at once, which also keeps the places below inside the
    // picture.
    if (picture.width != size.x || picture.height != size.y)
        return false;
    // One pixel in from the edge: for 400 x 100 the places are (1, 1), (398, 1), (1, 98), (398,
    // 98) and (200, 50).
    const int right = size.x - 2;
    const int bottom = size.y - 2;
    for (const Int2& place : {Int2(1, 1), Int2(right, 1), Int2(1, bottom), Int2(right, bottom), size / 2})
        if (!isOfColour(picture.At(place.x, place.y)))
            return false;
    return true;
}

struct RealWindow : testing::Test
{
    void Open()
    {
        run.options.headless = false;
        run.options.windowSize = {200, 300};
        run.Start([](Registry& registry) { registry.Classes<FocusWatcher, Busy>(); });
        // Spawned before the window is given the focus, so that the watcher hears the announcement
        // awaited below.
        watcher = run.Spawn(R"({"components": {"FocusWatcher": {}}})").Get<FocusWatcher>();
        display.Do("windowfocus --sync %1");
        ASSERT_TRUE(Await([&] { return watcher->focused == true; }));
    }

    /// Fills the view, in a window that presents late.
    Ref<Model> ShowRedBox()
    {
        run.Spawn(R"({"components": {"Camera": {}}})");
        // Its front is 4.5 away and 100 wide and high, far more than the camera sees. Being unlit,
        // it shows the same red at every place that IsAllOver looks at.
        const Ref<Object> box = run.Spawn(R"({"position": [0, 0, 5], "components": {"Model": {
            "mesh": {"shape": "Box", "size": [100, 100, 1]}, "material": {"color": "#FF0000", "unlit": true}}}})");
        RenderSettings settings = Quality::Current();
        settings.presentLate = true;
        Quality::SetCurrent(settings);
        return box->Get<Model>();
    }

    /// Presents a few frames of the red box, and then takes the `window` out of sight, where no frame is drawn.
    void HideAfterRedFrames(std::string& window)
    {
        ShowRedBox();
        // The id is kept so that later commands can name the window directly while it is hidden.
        window = display.Do("");
        for (int frame = 0; frame < 3; ++frame)
            run.GetEngine().Step(run.frameSeconds);
        display.Do("windowunmap %1");
        // Ends only this helper when it fails, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(Await([&] { return watcher->focused == false; }));
    }

    // Steps at least once before it first asks the condition, so input that lasts a single frame
    // is seen in the frame that reports it.
    bool Await(const std::function<bool()>& condition)
    {
        return Testing::Eventually([&] {
            run.Step();
            return condition();
        });
    }

    bool AwaitTouch(TouchPhase phase)
    {
        return Await([&] { return !Input::Touches().empty() && Input::Touches().front().phase == phase; });
    }

    /// The same with frames that are drawn.
    bool AwaitDrawn(const std::function<bool()>& condition)
    {
        return Testing::Eventually([&] {
            run.GetEngine().Step(run.frameSeconds);
            return condition();
        });
    }

    /// Runs by the clock until `done` or until `seconds` have passed.
    void RunInRealTime(const std::function<bool()>& done, std::chrono::duration<double> seconds = 60s)
    {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(seconds);
        // The engine asks whether to go on, so the answer is the reverse of `done`. Running out of
        // time is no failure in itself; the caller's own expectations have to notice it.
        run.GetEngine().RunInRealTime([&] { return !done() && Clock::now() < end; });
    }

    // Declared before `run`, so the display is there before the engine starts and goes only after
    // the engine has been torn down.
    Testing::VirtualDisplay display;
    Testing::TestRun run;
    Ref<FocusWatcher> watcher;
};

TEST_F(RealWindow, AResizeReachesTheScreenAndClicksStillLandWhereTheyAreMade)
{
    Open();
    EXPECT_EQ(Screen::Size(), Int2(200, 300));

    display.Do("windowsize %1 400 100");
    ASSERT_TRUE(Await([] { return Screen::Size() == Int2(400, 100); }));

    // The right click comes first, at another place, and must not be taken for the press awaited
    // below. The display counts y from the top and the engine from the bottom: 20 in a window 100
    // high becomes 80.
    display.Do("mousemove --window %1 350 10 click 3 mousemove --window %1 300 20 click 1");
    ASSERT_TRUE(Await([] { return Input::GetMouse().wentDown; }));
    EXPECT_LT(glm::distance(Input::GetMouse().position, Vec2(300, 80)), 1);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(Await([] { return Input::GetMouse().wentUp; }));
}

TEST_F(RealWindow, AfterAResizeTheNextPresentedFrameHasTheNewSize)
{
    Open();
    run.Spawn(R"({"components": {"Camera": {}}})");
    run.Spawn(R"({"position": [0, 0, 5], "components": {"Model": {
        "mesh": {"shape": "Box", "size": [100, 100, 1]}, "material": {"color": "#FF0000", "unlit": true}}}})");
    const std::string window = display.Do("");

    const std::pair<bool, Int2> cases[] = {{true, {400, 100}}, {false, {150, 250}}, {true, {300, 200}}};
    for (const auto& [late, size] : cases)
    {
        RenderSettings settings = Quality::Current();
        settings.presentLate = late;
        Quality::SetCurrent(settings);
        // Lets the setting take effect and, when presenting late, leaves a frame of the old size
        // waiting as the resize arrives.
        for (int frame = 0; frame < 3; ++frame)
            run.GetEngine().Step(run.frameSeconds);

        display.Do(fmt::format("windowsize %1 {} {}", size.x, size.y));
        ASSERT_TRUE(AwaitDrawn([&] { return Screen::Size() == size; }));
        // Nothing is stepped here, so the picture has to come right from the frames that have
        // already run.
        EXPECT_TRUE(Testing::Eventually([&] { return IsAllOver(IsRed, display.Look(window), size); }))
            << (late ? "late " : "at once ") << size.x << "x" << size.y;
    }
}

TEST_F(RealWindow, OutOfSightTheGameStandsStillAndIdlesAndGoesOnWhereItWasWhenShown)
{
    Open();
    run.Spawn(R"({"components": {"Busy": {}}})");
    const std::string window = display.Do("");
    // Gets past the start, and makes sure that the frame number noted later is above zero, which
    // the callback below relies on.
    RunInRealTime([] { return Time::Frame() > 10; });

    display.Do("windowunmap %1");
    RunInRealTime([&] { return watcher->focused == false; });
    const std::int64_t hiddenFrame = Time::Frame();
    const double hiddenTime = Time::Now();
    const double processorWhenHidden = Busy::ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    constexpr std::chrono::duration<double> HiddenFor = 2s;
    const Clock::time_point showAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(HiddenFor);
    double processorWhileHidden = 0;
    std::int64_t shownFrame = 0;
    double shownTime = 0;
    // Works in three phases. Until `showAt` it only lets the loop go on; then it takes the
    // measurements once and shows the window; from then on a non-zero `shownFrame` marks that as
    // done, and the loop ends with the first frame after it.
    RunInRealTime([&] {
        if (shownFrame > 0)
            return Time::Frame() > shownFrame;
        if (Clock::now() < showAt)
            return false;

        // Read before the window is shown again, so the work of later frames is not counted as
        // idling.
        processorWhileHidden = Busy::ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processorWhenHidden;
        shownFrame = Time::Frame();
        shownTime = Time::Now();
        display.Run("windowmap --sync " + window);
        return false;
    });
    // Leaves room for a frame or two that were already under way when the loss of focus was
    // noticed.
    EXPECT_LE(shownFrame - hiddenFrame, 2);
    EXPECT_LT(shownTime - hiddenTime, 2 * Time::LongestFrame);
    // The limit is 2 / 5 = 0.4 s. At 60 frames a second Busy alone would use 2 * 60 * 0.01 = 1.2
    // s, so a game that keeps running while hidden fails clearly.
    EXPECT_LT(processorWhileHidden, HiddenFor.count() / 5) << "A fifth of a core";
    // Half the longest frame, so that the test fails even if the two seconds were passed on cut
    // down to one longest frame.
    EXPECT_LT(Time::Now() - shownTime, Time::LongestFrame / 2) << "The time out of sight makes no frame";

    RunInRealTime([&] { return Time::Frame() > shownFrame + 10; });
    EXPECT_GT(Time::Now(), shownTime);
}

TEST_F(RealWindow, PresentingLateTheWaitingFrameGoesOutWhenHiddenAndTheFirstFrameBackGoesOutAtOnce)
{
    Open();
    const Ref<Model> box = ShowRedBox();
    const std::string window = display.Do("");
    const Engine& engine = run.GetEngine();
    RunInRealTime([] { return Time::Frame() > 10; });

    // Each frame presents the one before it, so one is always waiting.
    const int presentedBefore = engine.FramesPresented();
    const std::int64_t frameBefore = Time::Frame();
    display.Do("windowunmap %1");
    const Clock::time_point until = Clock::now() + 500ms;
    RunInRealTime([&] { return Clock::now() > until; });
    const std::int64_t framesSince = Time::Frame() - frameBefore;
    // N frames that each present the one before them make N presentations, and the frame left
    // waiting adds one: after 2 further frames, 3 must have been presented.
    EXPECT_EQ(engine.FramesPresented() - presentedBefore, framesSince + 1) << "The waiting frame goes out";

    // Changed while hidden, so green can come only from a frame drawn after the return, while red
    // would be an old one.
    box->OwnMaterial().color = Color(0, 1, 0);
    const std::int64_t frameHidden = Time::Frame();
    display.Run("windowmap --sync " + window);
    // Stops after a single new frame. Presented late, it would still be waiting for a successor,
    // and the window would not be green.
    RunInRealTime([&] { return Time::Frame() > frameHidden; });
    EXPECT_TRUE(Testing::Eventually([&] { return IsAllOver(IsGreen, display.Look(window), Screen::Size()); }))
        << "The first frame back waits for nothing";
}

TEST_F(RealWindow, PresentingLateTheLastFrameIsShownAgainAtOnceWhereTheWindowLostIt)
{
    Open();
    std::string window;
    ASSERT_NO_FATAL_FAILURE(HideAfterRedFrames(window));
    display.Run("windowmap --sync " + window);
    // Await steps without drawing, so the red has to be the last frame presented once more.
    EXPECT_TRUE(Await([&] { return IsAllOver(IsRed, display.Look(window), Screen::Size()); }));
}

TEST_F(RealWindow, PresentingLateTheLastFrameIsShownAgainWhileTheRealTimeLoopHoldsBeforeAnyFrameRuns)
{
    Open();
    std::string window;
    ASSERT_NO_FATAL_FAILURE(HideAfterRedFrames(window));

    // The engine hears of the window's return only while it holds, and the loop stops right after that.
    display.Run("windowmap --sync " + window);
    const std::int64_t frameHidden = Time::Frame();
    int asked = 0;
    // The first question is answered with "go on" and the second with "stop", so the loop gets
    // exactly one pass.
    RunInRealTime([&] { return asked++ > 0; });
    ASSERT_EQ(Time::Frame(), frameHidden) << "No frame runs";
    // The loop has ended and no frame has run since the window returned, so only a repeat of the
    // last frame can make it red.
    EXPECT_TRUE(Testing::Eventually([&] { return IsAllOver(IsRed, display.Look(window), Screen::Size()); }));
}

TEST_F(RealWindow, APressAfterTheWindowComesBackCountsThoughTheLastReleaseWentElsewhere)
{
    Open();
    const std::string window = display.Do("");
    // A drag is seen once the mouse moves, so a little after its start.
    for (const std::string press : {"click 1", "mousedown 1 mousemove_relative 2 2"})
    {
        display.Do("mousemove --window %1 50 50 mousedown 1");
        ASSERT_TRUE(Await([] { return Input::GetMouse().held; }));
        display.Do("windowunmap %1");
        ASSERT_TRUE(Await([] { return !Input::GetMouse().held; }));
        // The button is let go while the window is still hidden, so the window never receives that
        // release. The order of these commands matters.
        display.Run("mouseup 1 windowmap --sync " + window + " windowfocus --sync " + window);

        display.Do("mousemove --window %1 60 70 " + press);
        ASSERT_TRUE(Await([] { return Input::GetMouse().wentDown; })) << press;
        // 70 from the top of a window 300 high is 230 from the bottom. The drag may already have
        // moved by (2, 2), about 2.8, hence the tolerance of 4.
        EXPECT_LT(glm::distance(Input::GetMouse().position, Vec2(60, 230)), 4) << press;
        // Ends the drag; after the click the button is up already.
        display.Do("mouseup 1");
        EXPECT_TRUE(Await([] { return Input::GetMouse().wentUp; })) << press;
    }
}

TEST_F(RealWindow, AHeldButtonThatTheWindowLosesIsNeverLetGoAndTheNextPressIsWholeWithOrWithoutAMoveBeforeIt)
{
    Open();
    const std::string window = display.Do("");
    bool wentUp = false;
    // A release shows for one frame only, so it is collected at every step and not just looked for
    // at the end.
    const auto awaitWatchingForReleases = [&](const std::function<bool()>& condition) {
        return Await([&] {
            wentUp |= Input::GetMouse().wentUp;
            return condition();
        });
    };
    // The new press comes once with the pointer resting where it was and once after a small move.
    for (const std::string before : {"", "mousemove_relative 3 3"})
    {
        display.Do("mousemove --window %1 50 50 mousedown 1");
        ASSERT_TRUE(Await([] { return Input::GetMouse().held; }));
        display.Do("windowunmap %1");
        ASSERT_TRUE(awaitWatchingForReleases([] { return !Input::GetMouse().held; })) << before;
        display.Run("mouseup 1 windowmap --sync " + window + " windowfocus --sync " + window);
        for (int frame = 0; frame < 5; ++frame)
            run.Step();

        if (!before.empty())
            display.Do(before);
        display.Do("mousedown 1");
        EXPECT_TRUE(awaitWatchingForReleases([] { return Input::GetMouse().held; })) << "'" << before << "'";
        EXPECT_FALSE(wentUp) << "'" << before << "'";
        display.Do("mouseup 1");
        EXPECT_TRUE(Await([] { return Input::GetMouse().wentUp; })) << "'" << before << "'";
        // Starts the second round afresh, so that a release seen in the first is not reported
        // twice.
        wentUp = false;
    }
}

TEST_F(RealWindow, AKeyGoesDownForOneFrame)
{
    Open();
    // Window 0 sends the keys to whatever has the focus and not to the window found by search.
    // Escape and F1 come first and must not get in the way, and W has to be recognised with shift
    // held.
    display.Do("key --window 0 Escape F1 shift+w");
    ASSERT_TRUE(Await([] { return Input::WentDown(Key::W); }));
    EXPECT_FALSE(Input::WentDown(Key::A));
    // Await stopped in the very frame in which W went down, so one more step has to clear it.
    run.Step();
    EXPECT_FALSE(Input::WentDown(Key::W));
}

TEST_F(RealWindow, LosingFocusIsAnnouncedAndLetsGoOfTheMouse)
{
    Open();
    display.Do("mousemove --window %1 50 50 mousedown 1");
    ASSERT_TRUE(Await([] { return Input::GetMouse().held; }));

    display.Do("windowunmap %1");
    // No release is ever sent here, so the button can only be let go because the window was lost.
    EXPECT_TRUE(Await([&] { return watcher->focused == false && !Input::GetMouse().held; }));
}

TEST_F(RealWindow, OnAMobilePlatformTheMouseIsTheFirstFinger)
{
    // Has to come before Open, which starts the run with these options.
    run.options.mobile = true;
    Open();

    display.Do("mousemove --window %1 50 100 mousedown 1");
    ASSERT_TRUE(AwaitTouch(TouchPhase::Began));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().id, 0);
    // y is flipped as for the mouse: 300 - 100 = 200 here, and 300 - 250 = 50 after the move.
    EXPECT_LT(glm::distance(Input::Touches().front().position, Vec2(50, 200)), 1);
    // The press is reported as a finger instead of a mouse button, not as both.
    EXPECT_FALSE(Input::GetMouse().held);

    display.Do("mousemove --window %1 150 250 mouseup 1");
    ASSERT_TRUE(AwaitTouch(TouchPhase::Ended));
    EXPECT_LT(glm::distance(Input::Touches().front().position, Vec2(150, 50)), 1);

    display.Do("mousedown 1");
    ASSERT_TRUE(AwaitTouch(TouchPhase::Began));
    display.Do("windowunmap %1");
    // A touch that is cut off by hiding the window ends as Cancelled, unlike the one above, which
    // was lifted and ended as Ended.
    EXPECT_TRUE(AwaitTouch(TouchPhase::Cancelled));
}

} // namespace
} // namespace Kelvo
