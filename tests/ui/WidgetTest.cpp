/*
 * Tests the smaller widgets: click latches, buttons, toggles, selection groups, bars and their
 * checkers. Click goes through the pointer and runs frames, while RaiseClick fires the button's
 * event and runs none, so a test can look at the marks before they are handled or put several
 * clicks in one frame. Lamps turns a row of sprites into a short string that can be compared at a
 * glance. Some tests replace the level's update or late update, and the Gallery's own handling
 * then does not run.
 */
#include "support/AllocationCounter.h"
#include "ui/BarComps.h"
#include "ui/ButtonComps.h"
#include "ui/ButtonMono.h"
#include "ui/Gallery.h"
#include "ui/PagedScrollViewMono.h"
#include "ui/SelectionGroupComp.h"
#include "ui/UIStateComps.h"
#include "ui/VisualComps.h"

namespace Zorva::UI {
namespace {

using Kelvo::Image;
using namespace Testing;

struct Widgets : Gallery
{
    /// What the lamps under `path` show: "*" for a coin and "o" for a ring.
    std::string Lamps(std::string_view path) const
    {
        // A lamp counts as on if it has this very asset; any other sprite shows as "o".
        const auto coin = Kelvo::LoadAsset<Kelvo::Sprite>("ui/Coin.svg");
        std::string shown;
        for (const Kelvo::Transform* lamp : At(path).GetTransform().Children())
            shown += lamp->Owner().Require<Image>().sprite == coin ? '*' : 'o';
        return shown;
    }

    void RaiseClick(std::string_view path) const { At(path).Require<Kelvo::Button>().onClick.Raise(); }

    ButtonMono& AddLatch(Kelvo::Object& host)
    {
        // The buttons are filled in while the latch is still held here, since Attach takes over
        // its ownership.
        auto latch = std::make_unique<ButtonMono>();
        latch->buttons = {At("Group/A").Require<Kelvo::Button>(), At("Group/B").Require<Kelvo::Button>()};
        return static_cast<ButtonMono&>(host.Attach(std::move(latch)));
    }
};

TEST_F(Widgets, ALatchHoldsAClickOfAnyOfItsButtonsThroughOneWholeFrame)
{
    ButtonMono& latch = AddLatch(At("Group"));
    std::string seen;
    // Writes one character per frame, and a Click takes two frames, press and release. The first
    // two clicks give "01" each. The raised click is dropped when input is switched off, and the
    // last click is ignored, which gives "00".
    level->lateUpdate = [&] { seen += latch.clicked ? '1' : '0'; };
    Click("Group/A");
    Click("Group/B");
    RaiseClick("Group/A");
    latch.SetInputActive(false);
    Click("Group/B");
    EXPECT_EQ(seen, "010100");
}

TEST_F(Widgets, ALatchThatIsHiddenByItsOwnClickDoesNotStick)
{
    ButtonMono& latch = AddLatch(At("Group"));
    // The click hides the latch's own object in the same frame, so the latch must also reset when
    // it is no longer active.
    level->update = [&] { At("Group").SetActive(!latch.clicked); };
    Click("Group/A");
    EXPECT_FALSE(At("Group").IsActive() || latch.clicked);
}

TEST_F(Widgets, AClickMarksTheButtonAndItsLivingReceivers)
{
    const Ecs::Entity earn = EntityOf("Earn");
    // One receiver is gone before the click, so only the button and the bar are marked, which
    // makes 2.
    EntityOf("Counter").Destroy();
    RaiseClick("Earn");
    EXPECT_EQ(level->Count<ClickedComp>(), 2);
    EXPECT_EQ(Get<ClickedComp>("Bar").buttonEntity, earn);
    // Clears the marks of the first click, which would otherwise be counted again below.
    run.Step();

    earn.RemoveComponent<ButtonComp>();
    RaiseClick("Earn");
    EXPECT_EQ(level->Count<ClickedComp>(), 0);
}

TEST_F(Widgets, AToggleShowsItsStateInTheFrameOfTheClick)
{
    const auto shown = [&] { return std::pair(At("Toggle/On").IsActive(), At("Toggle/Off").IsActive()); };
    Click("Toggle");
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(level->Count<ToggleChangedComp>() + level->Count<UIStateChangedComp>(), 0);
    Click("Toggle");
    EXPECT_EQ(shown(), std::pair(false, true));

    // State 2 belongs to neither child, so both are hidden.
    ChangeState(EntityOf("Toggle"), 2);
    run.Step();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Widgets, AGroupSelectsOneMemberOrNone)
{
    // The second click on C takes the selection back, which leaves no coin.
    for (const auto& [member, lamps] : {std::pair{"Group/B", "o*o"}, {"Group/C", "oo*"}, {"Group/C", "ooo"}})
    {
        Click(member);
        EXPECT_EQ(Lamps("Group"), lamps);
    }
    EXPECT_NEAR(At("Group/B").Require<Image>().color.r, 0.5, 0.01);
    EXPECT_EQ(At("Group/C").Require<Image>().color, Kelvo::Color());

    // Both clicks fall in one frame, and the later one must win without leaving C on.
    RaiseClick("Group/C");
    RaiseClick("Group/A");
    run.Step();
    EXPECT_EQ(Lamps("Group"), "*oo");
    Get<SelectionGroupComp>("Group").Init();
    run.Step();
    EXPECT_EQ(Lamps("Group"), "ooo");
}

TEST_F(Widgets, AStateWithoutASpriteIsAnError)
{
    ChangeState(EntityOf("Group/A"), 2);
    // ChangeState only requests the change; the missing sprite is noticed when the UI system
    // handles it.
    run.Step();
    EXPECT_EQ(run.log.TakeErrors().size(), 1u);
}

TEST_F(Widgets, ABarGlidesPastItsPointsBothWays)
{
    // A reference, so each check below reads the current fill.
    const float& fill = At("Bar").Require<Image>().fillAmount;
    Click("Earn");
    Click("Earn");
    // The bar fills at 2 per second and has moved in three of the four frames: the release of the
    // first click and both frames of the second.
    EXPECT_NEAR(fill, 3 * 2 * run.frameSeconds, 1e-5);
    EXPECT_EQ(Lamps("Bar"), "ooo");
    // From 0 to 0.5 takes 0.25 s in all, so the bar has arrived and stands at exactly 0.5. A point
    // is on as soon as the fill equals it.
    run.StepFor(0.25f);
    EXPECT_EQ(fill, 0.5f);
    EXPECT_EQ(Lamps("Bar"), "**o");

    Get<BarComp>("Bar").targetFillAmount = 0;
    // One step down puts the fill just under 0.5, which turns the second lamp off at once.
    run.Step();
    EXPECT_NEAR(fill, 0.5f - 2 * run.frameSeconds, 1e-5);
    EXPECT_EQ(Lamps("Bar"), "*oo");
}

TEST_F(Widgets, LayingPointsOutAgainKeepsTheReachedOnesOn)
{
    Get<BarComp>("Bar").SetImmediate(0.6f);
    run.Step();
    // With the fill at 0.6, the points at 0.1 and 0.5 are reached and the one at 1 is not. Half
    // the bar is 200 wide, so the last point lies that far right of the centre. Four values for
    // three lamps are out of range.
    Get<BarPointsComp>("Bar").Init({0.1f, 0.5f, 1});
    run.Step();
    EXPECT_EQ(Lamps("Bar"), "**o");
    EXPECT_THAT(CenterOf("Bar/2"), IsAt(CenterOf("Bar")));
    EXPECT_THAT(CenterOf("Bar/3"), IsAt(CenterOf("Bar") + Kelvo::Vec2(200, 0)));
    EXPECT_THROW(Get<BarPointsComp>("Bar").Init({0, 0, 0, 0}), IndexError);
}

TEST_F(Widgets, CheckersNameTheFirstThingThatIsMissing)
{
    EXPECT_EQ(ButtonSerialized().CH_Validate(), "No button assigned");

    BarPointsSerialized bar;
    EXPECT_EQ(bar.CH_Validate(), "pointParent must not be null");
    bar.component.pointParent = At("Bar").Require<Kelvo::UiRect>();
    EXPECT_EQ(bar.CH_Validate(), "points must not be empty");
    // The check comes before each addition, so it shows that the lamp alone passes and that the
    // key is what brings the error.
    for (const char* path : {"ui/Lamp", "ui/Key"})
    {
        EXPECT_NE(bar.CH_Validate(), "points must have UIStateComp component");
        bar.points.emplace_back(Kelvo::Content::LoadTemplate(path).Root().Require<EcsKelvo::GameObjectEntity>());
    }
    EXPECT_EQ(bar.CH_Validate(), "points must have UIStateComp component");
}

TEST_F(Widgets, AFrameInWhichThingsOnlyMoveAllocatesNothing)
{
    SetUpList(1, 20, 100);
    At("Pager").Require<PagedScrollViewMono>().Setup();
    for (const char* key : {"Open", "Earn", "LastPage"})
        Click(key);
    // Lets the setup and the clicks do their allocating before the counter exists, so that only
    // the ten frames after it are measured.
    run.Step(10);

    const AllocationCounter allocations;
    run.Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace Zorva::UI
