/*
 * Loads the widget scene and plays the application around it. The constructor registers the
 * components, starts the scene, hooks itself into the level and steps one frame. From then on
 * Update answers clicks first, then runs the UI system and the tweens, and finally writes the
 * amounts. Drag and Release share the pointer position, so a Release ends the stroke of the Drag
 * before it.
 */
#include "ui/Gallery.h"

#include "engine/scene/Stage.h"
#include "tween/Register.h"
#include "tween/TweenSystem.h"
#include "ui/BarComps.h"
#include "ui/ButtonComps.h"
#include "ui/CurrencyComps.h"
#include "ui/Register.h"
#include "ui/ScrollViewComps.h"
#include "ui/UIStateComps.h"
#include "ui/UISystem.h"
#include "ui/VisualComps.h"

namespace Testing {

using namespace Zorva;
using namespace Zorva::UI;
using Kelvo::PointerAction;

Gallery::Gallery()
{
    run.options.firstScene = "ui/Gallery";
    run.Start([](Kelvo::Registry& registry) {
        TestLevel::Register(registry);
        Tween::Register(registry);
        UI::Register(registry);
    });
    level = Kelvo::Stage::FindFirst<TestLevel>();
    level->update = [this] { Update(); };
    level->lateUpdate = [this] { level->systems.Get<UISystem>().LateUpdate(); };
    Get<BarPointsComp>("Bar").Init({0.25f, 0.5f, 0.75f});
    run.Step();
}

void Gallery::Update()
{
    Ecs::World& world = level->world;
    // A click marks the receivers as well as the button, so the purse and the bar are found by
    // their own ClickedComp.
    world.Q().For<ClickedComp, CurrencyDataComp>([](auto&, CurrencyDataComp& purse) { purse.Update(25); });
    world.Q().For<ClickedComp, BarComp>([](auto&, BarComp& bar) { bar.targetFillAmount += 0.25f; });
    // Has to come before the UI system's update, or the toggle would show its new state a frame
    // late.
    world.Q().Include<ToggleChangedComp>().For<ToggleButtonComp>(
        [](Ecs::Entity entity, ToggleButtonComp& toggle) { ChangeState(entity, StateFor(toggle.isOn)); });
    world.Q().For<ClickedComp, PageButtonComp>([&](auto&, PageButtonComp& button) {
        Get<PagedScrollViewComp>("Pager").scrollViewMono->SetPage(button.pageIdx, true);
    });

    level->systems.Get<UISystem>().Update();
    level->systems.Get<Tween::TweenSystem>().Update();
    ShowAmount();
}

void Gallery::ShowAmount()
{
    // Update reports a change by its result or through `first`; in other frames the text is not
    // rebuilt.
    level->world.Q().For<CurrencyReferenceComp, TextComp>([](CurrencyReferenceComp& mirror, TextComp& label) {
        bool first = false;
        if (mirror.Update(mirror.currencyDataEntity.GetComponent<CurrencyDataComp>().DisplayValue(), first) || first)
            label.text() = mirror.value.str();
    });
}

void Gallery::Drag(std::string_view path, Kelvo::Vec2 way)
{
    // The stroke is centred on the widget: a way of 270 starts 135 before the centre and ends 135
    // past it, in three moves of 90 with a frame after each.
    constexpr int frames = 3;
    pointer = CenterOf(path) - way / 2.0f;
    run.Point(PointerAction::Press, pointer);
    run.Step();
    for (int frame = 0; frame < frames; ++frame)
    {
        run.Point(PointerAction::Move, pointer += way / float{frames});
        run.Step();
    }
}

void Gallery::Release()
{
    run.Point(PointerAction::Release, pointer);
    run.Step();
}

InfiniteScrollViewMono& Gallery::SetUpList(int first, int live, int total, bool upwards)
{
    const auto create = [](int idx) -> Kelvo::Object& {
        Kelvo::Object& row = Kelvo::Instantiate(Kelvo::Content::LoadTemplate("ui/Row"));
        row.Require<Kelvo::Label>().text = std::to_string(idx);
        return row;
    };
    // Comparing the label with the index catches a list that has mixed up its rows. Neither lambda
    // captures anything, so both stay valid after this method returns.
    const auto destroy = [](Kelvo::Object& row, int idx) {
        EXPECT_EQ(row.Require<Kelvo::Label>().text, std::to_string(idx));
        row.Destroy();
    };
    using enum InfiniteScrollViewSettings::Direction;
    InfiniteScrollViewMono& list = *Get<InfiniteScrollViewComp>("List").scrollViewMono;
    list.Setup({first, live, total, upwards ? BottomToTop : TopToBottom, create, destroy});
    return list;
}

} // namespace Testing
