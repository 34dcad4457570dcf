/*
 * Checks the canvas helpers on one scene with two kinds of canvas: Flat, which lies in screen
 * pixels, and Deep, which hangs 10 in front of the camera. The camera stands at x = 1 and is
 * turned to look along positive x, so depth shows up in x in the expected world positions. The
 * middle of the screen is at 270, 480.
 */
#include "engine/canvas/Pointers.h"
#include "support/Matchers.h"
#include "support/TestLevel.h"
#include "ui/CanvasMono.h"
#include "ui/Register.h"
#include "ui/UIMath.h"

namespace Zorva::UI {
namespace {

using Kelvo::Canvas;
using Kelvo::Vec2;
using Kelvo::Vec3;
using namespace Testing;

struct CanvasHelpers : testing::Test
{
    TestRun run{Register};
    Kelvo::Object& scene = run.Spawn(R"({"children": [
        {"name": "Eye", "position": [1, 0, 0], "rotation": [0, 90, 0], "components": {"Camera": {}}},
        {"name": "Flat", "components": {"UiRect": {}, "Canvas": {"sortingOrder": 4}, "CanvasMono": {}, "Image": {},
            "CanvasScaler": {"referenceSize": [1080, 1920], "screenMatch": "WidthOrHeight", "match": 0.5}}},
        {"name": "Deep", "components": {"UiRect": {}, "Canvas": {"planeDistance": 10},
            "CanvasMono": {"sortingOrder": 7, "screenSpaceCamera": true}}},
        {"name": "Trophy", "components": {"CameraCanvasTransform":
            {"parentCanvas": "../Deep", "localPos": [2, 3, 4], "localRotation": [90, 0, 0]}}}]})");
    Canvas& flat = ObjectAt(scene, "Flat").Require<Canvas>();
    Canvas& deep = ObjectAt(scene, "Deep").Require<Canvas>();
};

TEST_F(CanvasHelpers, CanvasMonoSetsOrderCameraAndInput)
{
    // Flat's CanvasMono states no order, so the canvas keeps its own 4, while Deep's sets 7.
    EXPECT_EQ(flat.sortingOrder, 4);
    EXPECT_EQ(deep.sortingOrder, 7);
    Vec3 point;
    // The middle of the screen lies straight ahead of the camera: 1 + 10 = 11 along x.
    EXPECT_TRUE(deep.Owner().Require<CanvasMono>().ScreenPointToWorldPos({270, 480}, point));
    EXPECT_THAT(point, IsAt(Vec3(11, 0, 0)));

    for (const bool active : {true, false})
    {
        flat.Owner().Require<CanvasMono>().SetInputActive(active);
        run.Click({100, 100});
        EXPECT_EQ(Kelvo::Pointers::IsMouseOverUi(), active);
    }
    // Without a Canvas beside it, a CanvasMono is an error in the content.
    EXPECT_THROW(run.Spawn(R"({"components": {"CanvasMono": {}}})"), ContentError);
}

TEST_F(CanvasHelpers, AnObjectRidesInFrontOfTheCanvasCamera)
{
    run.Step();
    const Kelvo::Transform& trophy = ObjectAt(scene, "Trophy").GetTransform();
    // The local position counts from the canvas plane: x is 1 + 10 + 4 = 15, and 2 to the camera's
    // right is -2 in z.
    EXPECT_THAT(trophy.Position(), IsAt(Vec3(15, 3, -2)));
    EXPECT_THAT(trophy.Up(), IsAt(Kelvo::Axis::Right));
}

TEST_F(CanvasHelpers, PointsConvertBetweenScreenWorldAndRectangle)
{
    using namespace UIMath;
    // The screen is half the reference size. The point below is 10 right of and 20 below the
    // middle, which at a scale of 0.5 is 20, -40 in canvas units.
    EXPECT_FLOAT_EQ(CalculateScaleFactor(flat, flat.Owner().Require<CanvasScaler>()), 0.5f);
    EXPECT_THAT(ScreenToCanvasLocal(flat, {280, 460}), IsAt(Vec3(20, -40, 0)));
    EXPECT_THAT(RectLocalToRectWorld(flat.GetRect(), {20, -40}), IsAt(Vec3(280, 460, 0)));
    EXPECT_THAT(RectWorldToRectLocal(flat.GetRect(), {280, 460}), IsAt(Vec3(20, -40, 0)));
    for (const Canvas* canvas : {&flat, &deep})
    {
        const Kelvo::UiRect& rect = canvas->GetRect();
        // Corner 0 is the bottom left and corner 2 the top right.
        EXPECT_THAT(ScreenBottomLeftRectWorld(*canvas, rect), IsAt(rect.WorldCorners()[0]));
        EXPECT_THAT(ScreenTopRightRectWorld(*canvas, rect), IsAt(rect.WorldCorners()[2]));
        // There and back again must give the same pixel, whether or not a camera projects the
        // canvas.
        EXPECT_THAT(Vec2(RectWorldToScreen(*canvas, ScreenToCanvasWorld(*canvas, {40, 700}))), IsAt(Vec2(40, 700)));
    }
}

} // namespace
} // namespace Zorva::UI
