#include "engine/device/Screen.h"
#include "engine/render/Quality.h"
#include "support/TestRun.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kelvo {
namespace {

struct FocusWatcher : Behaviour
{
    void OnFocusChanged(bool now) override { focused = now; }

    std::optional<bool> focused;
};
BOOST_DESCRIBE_STRUCT(FocusWatcher, (), ())

/// Red as an unlit material shows it.
bool IsRed(std::uint32_t pixel)
{
    return (pixel >> 16) > 200 && (pixel >> 8 & 0xFF) < 60 && (pixel & 0xFF) < 60;
}

/// Every corner and the middle are red.
bool IsRedAllOver(const Testing::Picture& picture, Int2 size)
{
    if (picture.width != size.x || picture.height != size.y)
        return false;
    const int right = size.x - 2;
    const int bottom = size.y - 2;
    for (const Int2& place : {Int2(1, 1), Int2(right, 1), Int2(1, bottom), Int2(right, bottom), size / 2})
        if (!IsRed(picture.At(place.x, place.y)))
            return false;
    return true;
}

struct RealWindow : testing::Test
{
    void Open()
    {
        run.options.headless = false;
        run.options.windowSize = {200, 300};
        run.Start([](Registry& registry) { registry.Classes<FocusWatcher>(); });
        watcher = run.Spawn(R"({"components": {"FocusWatcher": {}}})").Get<FocusWatcher>();
        display.Do("windowfocus --sync %1");
        ASSERT_TRUE(Await([&] { return watcher->focused == true; }));
    }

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
        for (int frame = 0; frame < 3; ++frame)
            run.GetEngine().Step(run.frameSeconds);

        display.Do(fmt::format("windowsize %1 {} {}", size.x, size.y));
        ASSERT_TRUE(AwaitDrawn([&] { return Screen::Size() == size; }));
        EXPECT_TRUE(Testing::Eventually([&] { return IsRedAllOver(display.Look(window), size); }))
            << (late ? "late " : "at once ") << size.x << "x" << size.y;
    }
}

TEST_F(RealWindow, AKeyGoesDownForOneFrame)
{
    Open();
    display.Do("key --window 0 Escape F1 shift+w");
    ASSERT_TRUE(Await([] { return Input::WentDown(Key::W); }));
    EXPECT_FALSE(Input::WentDown(Key::A));
    run.Step();
    EXPECT_FALSE(Input::WentDown(Key::W));
}

TEST_F(RealWindow, LosingFocusIsAnnouncedAndLetsGoOfTheMouse)
{
    Open();
    display.Do("mousemove --window %1 50 50 mousedown 1");
    ASSERT_TRUE(Await([] { return Input::GetMouse().held; }));

    display.Do("windowunmap %1");
    EXPECT_TRUE(Await([&] { return watcher->focused == false && !Input::GetMouse().held; }));
}

TEST_F(RealWindow, OnAMobilePlatformTheMouseIsTheFirstFinger)
{
    run.options.mobile = true;
    Open();

    display.Do("mousemove --window %1 50 100 mousedown 1");
    ASSERT_TRUE(AwaitTouch(TouchPhase::Began));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().id, 0);
    EXPECT_LT(glm::distance(Input::Touches().front().position, Vec2(50, 200)), 1);
    EXPECT_FALSE(Input::GetMouse().held);

    display.Do("mousemove --window %1 150 250 mouseup 1");
    ASSERT_TRUE(AwaitTouch(TouchPhase::Ended));
    EXPECT_LT(glm::distance(Input::Touches().front().position, Vec2(150, 50)), 1);

    display.Do("mousedown 1");
    ASSERT_TRUE(AwaitTouch(TouchPhase::Began));
    display.Do("windowunmap %1");
    EXPECT_TRUE(AwaitTouch(TouchPhase::Cancelled));
}

} // namespace
} // namespace Kelvo
