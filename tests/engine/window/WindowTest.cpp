#include "engine/device/Screen.h"
#include "support/TestRun.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

namespace Kelvo {
namespace {

struct FocusWatcher : Behaviour
{
    void OnFocusChanged(bool now) override { focused = now; }

    std::optional<bool> focused;
};
BOOST_DESCRIBE_STRUCT(FocusWatcher, (), ())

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
