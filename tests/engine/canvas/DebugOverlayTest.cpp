/*
 * Checks immediate-mode overlays drawn through a scaler: how large their area becomes, whether
 * they take clicks from the canvas below, and what a missing callback does. A callback runs during
 * a step and ends its overlay by returning true.
 */
#include "CanvasFixture.h"
#include "core/IMGUIScaler.h"
#include "engine/device/Screen.h"

namespace Kelvo {
namespace {

using Zorva::Core::IMGUIScaler;
using Overlay = CanvasFixture;

TEST_F(Overlay, TheScalerKeepsTheSideThatFitsAndGrowsTheOther)
{
    run.Start();
    Rect area;
    const Ref<IMGUIScaler> scaler = IMGUIScaler::Create("Sizes", 450, 720, [&](int width, int height) {
        area = DebugOverlay::FreeArea();
        return Int2(width, height) != Int2(450, 720);
    });
    EXPECT_EQ(scaler->Owner().Name(), "OnGUIHelper - Sizes");

    // The smaller ratio wins: 900 by 720 gives min(2, 1) = 1, and the area is the screen divided
    // by that scale.
    const std::tuple<Int2, float, Vec2> cases[] = {
        {{900, 720}, 1, {900, 720}}, {{450, 1440}, 1, {450, 1440}}, {{225, 360}, 0.5f, {450, 720}}};
    for (const auto& [screen, scale, size] : cases)
    {
        Screen::Current().Resize(screen);
        run.Step();
        EXPECT_EQ(scaler->scale(), scale);
        EXPECT_EQ(area, (Rect{{}, size}));
    }
}

TEST_F(Overlay, ItsButtonsCoverTheCanvasesAndCanCloseIt)
{
    Show(R"({"name": "Under", "components": {"UiRect": {"sizeDelta": 200}, "Button": {}}})");
    RecordClicksOf("Under");
    const Ref<IMGUIScaler> scaler = IMGUIScaler::Create("Menu", 100, 100, [](int, int) {
        DebugOverlay::Label("Title");
        return DebugOverlay::Button("Close");
    });
    run.Step();

    // The scale is 200 / 100 = 2, and rows count down from the top while screen y counts up.
    const auto onRow = [](float row) { return Vec2(100, 200 - 2 * DebugOverlay::RowHeight * (row + 0.5f)); };
    run.Click(onRow(0));
    EXPECT_TRUE(scaler);
    run.Click(onRow(1));
    EXPECT_FALSE(scaler);
    // One click came through: the label's row lets it pass, the button's row does not.
    EXPECT_EQ(clicks, "Under");
}

TEST_F(Overlay, AScalerWithoutACallbackFailsAlone)
{
    run.Start();
    IMGUIScaler::Create("Empty", 100, 100, {});
    const Ref<IMGUIScaler> next = IMGUIScaler::Create("Next", 50, 50, [](int, int) {
        EXPECT_EQ(DebugOverlay::Matrix()[0].x, 4);
        return false;
    });
    run.Step();
    EXPECT_EQ(next->scale(), 4);
    // Only the scaler without a callback logs; the next one still runs, at 200 / 50 = 4.
    EXPECT_THAT(run.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("callback")));
}

} // namespace
} // namespace Kelvo
