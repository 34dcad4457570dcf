/*
 * Tests how popups stack, hide, close and leave the shared counter. Open and ClickClose drive them
 * through the pointer, as a user would, while Of, Place and Plays read the resulting state. The
 * counter is static and so outlasts a scene, which is why several tests end by checking it or the
 * place of a newly opened popup.
 */
#include "engine/content/Scenes.h"
#include "ui/Gallery.h"
#include "ui/PopupComps.h"
#include "ui/Register.h"

namespace Zorva::UI {
namespace {

using Ecs::Entity;
using namespace Testing;

struct Popups : Gallery
{
    // Clicking the key does not return the popup, so it is found as the one on top. The result is
    // a default Entity if none is.
    Entity Open()
    {
        Click("Open");
        Entity newest;
        level->world.Q().For<PopupComp>([&](Entity entity, const PopupComp& popup) {
            if (popup.IsOnTop())
                newest = entity;
        });
        return newest;
    }

    /// Every popup has its close button in the same place, so this reaches whichever takes the pointer.
    void ClickClose(Entity popup) { run.Click(Of(popup).closeButton->Owner().Require<Kelvo::UiRect>().ScreenCenter()); }

    static const PopupComp& Of(Entity popup) { return popup.GetComponent<PopupComp>(); }
    // The index in the stack and the canvas order, which start at 0 and 10 and rise together: the
    // second popup gives {1, 11}.
    static std::pair<int, int> Place(Entity popup) { return {Of(popup).popupIdx, Of(popup).canvas->sortingOrder}; }
    static bool Plays(Entity popup, std::string_view state)
    {
        return popup.GetComponent<PopupAnimationComp>().animator->IsInState(state);
    }
};

TEST_F(Popups, StackAndCloseInReverseOrder)
{
    const Entity a = Open();
    const Entity b = Open();
    EXPECT_EQ(Place(a), std::pair(0, 10));
    EXPECT_EQ(Place(b), std::pair(1, 11));
    EXPECT_TRUE(Plays(a, "Hide") && Plays(b, "Reveal"));
    EXPECT_FALSE(Of(a).graphicRaycaster->IsEnabled());

    // Input is cut off at once, but the popup lives on while it hides: still there after 0.25 s,
    // gone at most 0.15 s later. Only then must the one below be back, and place 1 free for the
    // next.
    ClickClose(b);
    EXPECT_FALSE(Of(b).graphicRaycaster->IsEnabled());
    run.StepFor(0.25f);
    ASSERT_TRUE(b.IsAlive());
    ASSERT_TRUE(run.StepUntil([&] { return !b.IsAlive(); }, 0.15f));
    EXPECT_TRUE(Plays(a, "Reveal") && Of(a).graphicRaycaster->IsEnabled());
    EXPECT_EQ(Place(Open()), std::pair(1, 11));
}

TEST_F(Popups, CloseWithoutDelayWhenThereIsNoSuchAnimation)
{
    // `frames` counts the steps after the click itself, so with 0 the popup must be gone by the
    // time ClickClose returns.
    for (const auto& [hideAnimation, frames] : {std::pair{"", 0}, {"Unknown", 2}})
    {
        const Entity popup = Open();
        popup.GetComponent<PopupAnimationComp>().hideAnimation = hideAnimation;
        ClickClose(popup);
        run.Step(frames);
        EXPECT_FALSE(popup.IsAlive());
    }
}

TEST_F(Popups, OneOpenedWhileAnotherHidesIsOnTopAndCanBeClosed)
{
    const Entity hiding = Open();
    ClickClose(hiding);
    // Opened before the hiding popup has given up its place, so the count drops beneath a popup
    // that is already open. The next one must still sort above it.
    const Entity late = Open();
    ASSERT_TRUE(hiding.IsAlive());
    run.StepFor(0.5f);
    ASSERT_FALSE(hiding.IsAlive());

    const Entity last = Open();
    EXPECT_GT(Place(last).second, Place(late).second);
    for (const Entity popup : {last, late})
    {
        ClickClose(popup);
        run.StepFor(0.6f);
        EXPECT_FALSE(popup.IsAlive());
    }
    // Starting again at {0, 10} shows that all three closings were counted.
    EXPECT_EQ(Place(Open()), std::pair(0, 10));
}

TEST_F(Popups, MayBeDestroyedWhileTheyHideAndGoWithTheirScene)
{
    Open();
    const Entity popup = Open();
    ClickClose(popup);
    run.Step(2);
    // Cuts the hiding short. The popup must be counted out once, not a second time by its
    // unfinished close, which leaves 1 for the popup opened first.
    popup.Destroy();
    run.Step(2);
    EXPECT_EQ(PopupComp::popupCounter, 1);

    Kelvo::Scenes::Load("ui/Gallery");
    run.Step();
    EXPECT_EQ(PopupComp::popupCounter, 0);
}

// Here the popup is a child in the scene's own data and no button opens it. It must be counted by
// the time Start returns, as no step follows.
TEST(FirstScene, ItsPopupsJoinTheStack)
{
    TestRun run;
    run.Write("Start", R"({"components": {"TestLevel": {}}, "children": [{"name": "Hello", "template": "ui/Popup"}]})");
    run.options.firstScene = "Start";
    run.Start([](Kelvo::Registry& registry) {
        TestLevel::Register(registry);
        Register(registry);
    });
    EXPECT_EQ(PopupComp::popupCounter, 1);
}

} // namespace
} // namespace Zorva::UI
