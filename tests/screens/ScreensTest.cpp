/*
 * Shows the shipped screens in windows of several shapes and finds out what takes the pointer, by
 * simulated clicks and by asking for the topmost object at a grid of points. The fixture starts
 * the app's packages and puts up the HUD. Each test then changes what is shown, lets time pass so
 * that animations can play, and checks which buttons work and which areas block.
 */
#include "app/Packages.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/device/Screen.h"
#include "support/TestRun.h"
#include "ui/ButtonMono.h"

#include <gtest/gtest.h>

namespace Kelvo {
namespace {

/// The shipped HUD, in a window of each shape.
struct Screens : testing::TestWithParam<Int2>
{
    Screens()
    {
        // The size must be set before Start, which sets up the run from these options.
        run.options.windowSize = GetParam();
        run.Start(App::RegisterPackages);
        hud = Show("templates/ui/Hud");
    }

    Object& Show(std::string_view path)
    {
        Object& screen = Instantiate(Content::LoadTemplate(path));
        run.StepFor(1);
        return screen;
    }

    static Object& At(const Object& root, std::string_view path) { return Zorva::Require(root.Find(path), path); }

    /// Whether the button lies wholly on the screen and a click on it gets through.
    bool CanClick(const Object& button)
    {
        const UiRect& rect = button.Require<UiRect>();
        const Rect screen{{}, Screen::Size()};
        bool clicked = false;
        Zorva::Event<>& onClick = button.Require<Button>().onClick;
        // The handler refers to a local variable, so it must be unsubscribed before this method
        // returns.
        const Zorva::Subscription subscription = onClick.Subscribe([&] { clicked = true; });
        run.Click(rect.ScreenCenter());
        onClick.Unsubscribe(subscription);
        // The centre of a button that is partly cut off can still be clicked, so its corners are
        // checked as well.
        return clicked && std::ranges::all_of(rect.WorldCorners(), [&](Vec2 at) { return screen.Contains(at); });
    }

    /// Tries points all over the screen, its edges included.
    static bool Everywhere(const std::function<bool(const Object* target)>& holds)
    {
        constexpr int Steps = 40;
        // Both ends count, which makes 41 by 41 points. In a window of 540 by 960 they lie 13.5
        // and 24 pixels apart.
        for (int y = 0; y <= Steps; ++y)
            for (int x = 0; x <= Steps; ++x)
                if (!holds(Canvases::Current().ObjectAt(Vec2(Screen::Size()) * Vec2(x, y) / float{Steps})))
                    return false;
        return true;
    }

    static bool OnlyButtonsBlock()
    {
        // No target means that the pointer passes through the interface. The object hit must
        // itself carry the ButtonMono, so a label that catches the pointer above its button fails
        // the check.
        return Everywhere([](const Object* target) { return !target || target->Get<Zorva::UI::ButtonMono>(); });
    }

    Testing::TestRun run;
    Ref<Object> hud;
};

TEST_P(Screens, OnlyTheHudsButtonsTakeThePointerAndTheHintFades)
{
    Object& hint = At(*hud, "Hint");
    hint.SetActive(true);
    run.StepFor(2);
    // The hint is fully visible at this point, so the next check also shows that it blocks
    // nothing.
    EXPECT_EQ(hint.Require<CanvasGroup>().alpha, 1);
    EXPECT_TRUE(OnlyButtonsBlock());
    for (const char* path :
         {"Restart", "Settings/Button", "Weapons/Menu/Bow", "Weapons/Menu/Catapult", "Weapons/Menu/Volley"})
        EXPECT_TRUE(CanClick(At(*hud, path))) << path;

    run.StepFor(10);
    EXPECT_EQ(hint.Require<CanvasGroup>().alpha, 0);
}

TEST_P(Screens, TheSettingsPanelIsThereOnlyWhileItIsOpen)
{
    const Object& settings = At(*hud, "Settings");
    // The second opening shows that hiding leaves the panel in a state from which it can return.
    for (const bool open : {true, false, true})
    {
        settings.Require<Animator>().Play(open ? "Base Layer.SettingsReveal" : "Base Layer.SettingsHide");
        run.StepFor(1);
        // An open panel must block beyond its buttons, so that a press beside them does not reach
        // what lies behind.
        EXPECT_EQ(OnlyButtonsBlock(), !open);
        EXPECT_TRUE(CanClick(At(settings, "Button")));
        for (const char* path : {"Panel/Sound", "Panel/Vibration", "Panel/Policy", "Panel/Resume"})
            EXPECT_EQ(CanClick(At(settings, path)), open) << path;
    }
}

TEST_P(Screens, EachOfTheOthersCoversAllThatCameBefore)
{
    // The order matters: earlier screens stay up, so each one is tested on top of all those before
    // it. A null name means that the screen has no button to try.
    const std::pair<const char*, const char*> screens[] = {{"templates/ui/LevelFailed", "Restart"},
                                                           {"templates/ui/LevelComplete", "Continue"},
                                                           {"resources/LoadingUI", nullptr}};
    for (const auto& [path, button] : screens)
    {
        const Transform& screen = Show(path).GetTransform();
        EXPECT_TRUE(Everywhere([&](const Object* target) { return target && target->GetTransform().IsUnder(screen); }))
            << path;
        EXPECT_TRUE(!button || CanClick(At(screen.Owner(), button))) << path;
    }
}

// A portrait, a landscape and a very narrow window.
INSTANTIATE_TEST_SUITE_P(Shapes, Screens, testing::Values(Int2(540, 960), Int2(1280, 720), Int2(300, 1000)));

} // namespace
} // namespace Kelvo
