/*
 * Shows a canvas, changes it and compares where its rectangles land with positions worked out by
 * hand. A place follows from the parent's size, the anchors, the pivot and the offset, and a
 * scaler multiplies the result; screen coordinates start at the bottom left. Several positions are
 * read with no step in between, so they must be current as soon as a value is set.
 */
#include "CanvasFixture.h"
#include "engine/device/Screen.h"

namespace Kelvo {
namespace {

using Testing::IsAt;
using Layout = CanvasFixture;

// On the 200 by 200 screen its top right corner lies at (190, 180), so its centre is (170, 160).
const std::string Corner = R"({"name": "Corner", "components":
    {"UiRect": {"anchor": 1, "pivot": 1, "anchoredPosition": [-10, -20], "sizeDelta": 40}}})";

TEST_F(Layout, AnchorsFollowTheScreenAndTheScaler)
{
    Show(Corner + R"(, {"name": "Bar", "components":
        {"UiRect": {"anchorMin": 0, "anchorMax": [1, 0], "pivot": 0, "sizeDelta": [-20, 10]}}})");
    EXPECT_THAT(At("Corner").ScreenCenter(), IsAt(Vec2(170, 160)));

    // The ratios are 8 and 2; the smaller makes the canvas 400 by 200 units, so the centre is 2 *
    // (370, 160).
    root->Add<CanvasScaler>().referenceSize = {100, 200};
    Screen::Current().Resize({800, 400});
    run.Step();
    EXPECT_THAT(At("Corner").ScreenCenter(), IsAt(Vec2(740, 320)));
    EXPECT_THAT(At("Bar").WorldCorners(), testing::ElementsAre(IsAt(Vec3(0, 0, 0)), IsAt(Vec3(0, 20, 0)),
                                                               IsAt(Vec3(760, 20, 0)), IsAt(Vec3(760, 0, 0))));
}

TEST(CanvasScaler, EachModePicksItsFactor)
{
    CanvasScaler scaler;
    scaler.referenceSize = {100, 100};
    // The screen gives 8 across and 2 down. Halfway is 4, the geometric mean, not 5, and a match
    // of 3 counts as 1.
    const std::tuple<ScreenMatch, float, float> cases[] = {{ScreenMatch::Expand, 0, 2},
                                                           {ScreenMatch::Shrink, 0, 8},
                                                           {ScreenMatch::WidthOrHeight, 0, 8},
                                                           {ScreenMatch::WidthOrHeight, 0.5f, 4},
                                                           {ScreenMatch::WidthOrHeight, 3, 2}};
    for (const auto& [mode, match, factor] : cases)
    {
        scaler.screenMatch = mode;
        scaler.match = match;
        EXPECT_FLOAT_EQ(scaler.FactorFor({800, 200}), factor);
    }
}

TEST_F(Layout, TheTransformAndTheAnchoredPositionAreOneThing)
{
    Show(Corner);
    UiRect& corner = At("Corner");
    // Local zero is the canvas's middle, 100 short of the top right anchor on both axes.
    corner.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(Vec2(-100, -100)));
    // The step must not bring the authored offset back.
    run.Step();
    EXPECT_THAT(corner.GetTransform().LocalPosition(), IsAt(Vec3(0)));

    corner.SetAnchoredPosition({-1, -2});
    EXPECT_THAT(corner.GetTransform().Position(), IsAt(Vec3(199, 198, 0)));
    corner.SetAnchors({0, 1}, {0, 1});
    EXPECT_THAT(corner.GetTransform().Position(), IsAt(Vec3(-1, 198, 0)));
}

TEST_F(Layout, ANewChildKeepsItsAnchoredPositionUnlessItIsMoved)
{
    Show("");
    Transform& kept = run.Spawn(Corner).GetTransform();
    Transform& moved = run.Spawn(Corner).GetTransform();
    kept.SetParent(&root->GetTransform(), KeepPose::Local);
    moved.SetParent(&root->GetTransform(), KeepPose::Local);
    // Set after the parenting, so it must win over the authored offset once the step has run.
    moved.SetPosition({33, 44, 0});
    run.Step();
    EXPECT_THAT(kept.Position(), IsAt(Vec3(190, 180, 0)));
    EXPECT_THAT(moved.Position(), IsAt(Vec3(33, 44, 0)));
}

TEST_F(Layout, ACameraCanvasFillsTheViewAtItsDistance)
{
    Canvas& canvas = Show(Corner, R"({"mode": "Camera", "planeDistance": 5})").Require<Canvas>();
    Object& eye = run.Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "components": {"Camera": {}}})");
    canvas.camera = eye.Get<Camera>();
    run.Step();

    // Turned by 90 degrees the camera looks along x, so the plane lies at 1 + 5.
    EXPECT_THAT(canvas.GetTransform().Position(), IsAt(Vec3(6, 2, 3)));
    EXPECT_THAT(At("Corner").ScreenCenter(), IsAt(Vec2(170, 160)));
    EXPECT_THAT(At("Corner").ScreenToLocal({180, 170}, canvas.ViewCamera()).value(), IsAt(Vec2(-10, -10)));
}

TEST_F(Layout, BadContentIsRefused)
{
    run.Start();
    run.content.Write("Broken.svg", "<svg");
    run.content.Write("Empty.png", "");
    // Each fragment has to fail on its own. The last one names the scroll view's own object as its
    // content.
    for (const std::string component :
         {R"("Image": {"sprite": "Broken.svg"})", R"("Image": {"sprite": "Empty.png"})",
          R"("UiRect": {"anchorMin": 1, "anchorMax": 0})", R"("CanvasScaler": {"referenceSize": 0})",
          R"("Canvas": {"planeDistance": 0})", R"("UiRect": {}, "ScrollView": {"content": "."})"})
        EXPECT_THROW(run.Spawn(R"({"components": {)" + component + "}}"), Zorva::ContentError) << component;
}

} // namespace
} // namespace Kelvo
