/*
 * Draws canvases in a real graphics context and judges them by the pixels of a screenshot. A test
 * shows some JSON, takes a shot, which runs one frame and loads the saved picture, and then reads
 * single pixels or the box around everything bright. Coordinates count from the middle of the
 * screen with y upwards, and a black canvas shown by the fixture is the ground. The pixel readers
 * need a shot to have been taken first.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Font.h"
#include "support/VirtualDisplay.h"

#include <SDL_image.h>

namespace Kelvo {
namespace {

const Vec3 Black{0, 0, 0};
const Vec3 White{255, 255, 255};
const Vec3 Red{255, 0, 0};
const Vec3 Blue{0, 0, 255};

auto Is(const Vec3& color)
{
    return Testing::IsWithin(4.0f, color);
}

/// Draws on black, in a real OpenGL context.
struct Painting : CanvasFixture
{
    Painting()
    {
        // Must come before Show, which starts the run on its first call.
        run.options.headless = false;
        Show(R"({"components": {"UiRect": {"sizeDelta": 200}, "Image": {"color": "#000000"}}})");
    }

    ~Painting() override { run.Quit(); }

    void Shoot()
    {
        const std::filesystem::path file = run.data.Path() / "shot.png";
        // Only a request: the picture is written during the step, so it can be loaded only after
        // that.
        run.GetEngine().RequestScreenshot(file);
        run.Step();
        shot.reset(IMG_Load(file.c_str()));
    }

    /// From the middle of the screen.
    Vec3 Pixel(int x, int y) const
    {
        const SDL_Surface& picture = Zorva::Require(shot, "The screenshot");
        // Rows run from the top, so y = 99 is row 0 and y = -100 is row 199.
        const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + (99 - y) * picture.pitch;
        const std::uint8_t* bytes = row + (100 + x) * picture.format->BytesPerPixel;
        return {bytes[0], bytes[1], bytes[2]};
    }

    /// The box around all that is brighter than the ground.
    Rect Ink() const
    {
        // Starts inside out, so the first bright pixel sets both corners; with none, the size is
        // clamped to zero.
        Vec2 min(100);
        Vec2 max(-100);
        for (int y = -100; y < 100; ++y)
            for (int x = -100; x < 100; ++x)
                if (glm::length(Pixel(x, y)) > 100)
                {
                    min = glm::min(min, Vec2(x, y));
                    max = glm::max(max, Vec2(x + 1, y + 1));
                }
        return {min, glm::max(max - min, 0.0f)};
    }

    // Set before the constructor's body starts the engine, and still alive when the destructor's
    // body quits it.
    Testing::EnvironmentOverride driver{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot{nullptr, SDL_FreeSurface};
};

TEST_F(Painting, EachFillCoversItsShare)
{
    // The odd size and the half offset put the middle on the centre of pixel (0, 0), where a
    // leftover hairline would show.
    Show(R"({"name": "A", "components": {"UiRect": {"sizeDelta": 101, "anchoredPosition": 0.5}, "Image": {}}})");
    // The quarters are listed clockwise from the top right.
    const std::tuple<Fill, float, std::string> cases[] = {
        {Fill::Rightwards, 0.5f, "..##"}, {Fill::Upwards, 0.5f, ".##."},        {Fill::Clockwise, 0.25f, "#..."},
        {Fill::Clockwise, 0.75f, "###."}, {Fill::Anticlockwise, 0.25f, "...#"}, {Fill::Clockwise, 1e-6f, "...."}};
    for (const auto& [fill, amount, expected] : cases)
    {
        At<Image>("A").fill = fill;
        At<Image>("A").fillAmount = amount;
        Shoot();
        std::string quarters;
        for (const Int2& point : {Int2(25, 25), {25, -25}, {-25, -25}, {-25, 25}})
            quarters += Pixel(point.x, point.y) == White ? '#' : '.';
        EXPECT_EQ(quarters, expected);
    }
    EXPECT_THAT(Pixel(0, 25), Is(Black)) << "an all but empty fill leaves a hairline";
}

TEST_F(Painting, GroupsFadeCornersRoundViewsClipAndOrderHolds)
{
    // Shown first but ordered above the next canvas, so the red must stay on top.
    Show(R"({"components": {"UiRect": {"sizeDelta": 20}, "Image": {"color": "#FF0000"}}})", R"({"sortingOrder": 1})");
    Show(R"({"components": {"UiRect": {"sizeDelta": [200, 80]}, "ScrollView": {"content": "Disc"},
        "CanvasGroup": {"alpha": 0.5}}, "children": [
        {"name": "Disc", "components": {"UiRect": {"sizeDelta": 100}, "Image": {"cornerRadius": 999}}}]})");
    Shoot();
    EXPECT_THAT(Pixel(0, 0), Is(Red));
    // The view ends at y = 40, so row 39 is the last one shown. The point (45, 35) is 57 from the
    // middle, outside a disc whose radius is held to 50.
    EXPECT_THAT(Pixel(0, 39), Is(White / 2.0f));
    EXPECT_THAT(Pixel(0, 40), Is(Black));
    EXPECT_THAT(Pixel(45, 35), Is(Black));
}

TEST_F(Painting, ASpriteIsSharpAtAnySizeAndTurnsWithItsObject)
{
    run.content.Write("Flag.svg", R"(<svg viewBox="0 0 3 3" width="3" height="3">
        <rect width="3" height="3" fill="blue"/><rect width="1" height="1" fill="red"/></svg>)");
    Show(R"({"name": "A", "components": {"UiRect": {"sizeDelta": 180}, "Image": {"sprite": "Flag.svg"}}})");
    Shoot();
    // Each cell of the flag is 60 pixels wide, so red ends at x = -30, exactly between these two
    // pixels.
    EXPECT_THAT(Pixel(-31, 30), Is(Red));
    EXPECT_THAT(Pixel(-30, 30), Is(Blue));

    At<Image>("A").sliceBorder = 10;
    At("A").GetTransform().SetLocalRotation(FromEuler({0, 0, 90}));
    Shoot();
    // The quarter turn brings the top left corner to the bottom left, and the border narrows the
    // red: 5 in is red, 15 in is blue.
    EXPECT_THAT(Pixel(-85, -85), Is(Red));
    EXPECT_THAT(Pixel(-75, -75), Is(Blue));
}

TEST_F(Painting, APngIsDrawnTheRightWayUpAndTinted)
{
    Show(R"({"components": {"UiRect": {"anchorMin": [0, 0.5], "anchorMax": 1}, "Image": {}}})");
    Shoot();
    std::filesystem::copy(run.data.Path() / "shot.png", run.content.Path() / "TopHalf.png");
    // The white half must be gone before the next shot, or it would count as ink.
    root->Destroy();
    run.Step();

    Show(R"({"components": {"UiRect": {"sizeDelta": 40}, "Image": {"sprite": "TopHalf.png", "color": "#FF0000"}}})");
    Shoot();
    // Only the picture's upper half is bright, so 20 of the 40 rows show; upside down, the box
    // would start at y = -20.
    EXPECT_EQ(Ink(), (Rect{{-20, 0}, {40, 20}}));
    EXPECT_THAT(Pixel(0, 10), Is(Red));
}

TEST_F(Painting, TextIsAlignedAndOutlined)
{
    Show(R"({"name": "A", "components": {"UiRect": {"sizeDelta": 180}, "Label": {"text": "HH", "fontSize": 50}}})");
    Shoot();
    const Rect centered = Ink();
    EXPECT_THAT(centered.min + centered.size / 2.0f, Testing::IsWithin(1.5f, Vec2(0)));
    EXPECT_NEAR(centered.size.y, 36, 1);

    Label& label = At<Label>("A");
    label.text = "HH\nH";
    label.alignment = {1, 1};
    label.outlineWidth = 4;
    label.outlineColor = {1, 0, 0, 1};
    Shoot();
    // The outline adds 4 on each side, 8 in all, and the second line adds 60 to the height; HH
    // still sets the width.
    EXPECT_THAT(Ink().size, Testing::IsWithin(2.0f, centered.size + Vec2(8, 68)));
    EXPECT_THAT(Ink().Max(), Testing::IsWithin(2.0f, Vec2(91, 94)));
}

TEST_F(Painting, APressShowsOnlyInThePicture)
{
    Show(R"({"components": {"UiRect": {"sizeDelta": 100}, "Image": {}, "Button": {}}})");
    run.Point(PointerAction::Press, {100, 100});
    Shoot();
    EXPECT_THAT(Ink().size, Testing::IsWithin(1.0f, Vec2(92)));
    EXPECT_LT(Pixel(0, 0).x, 230);
}

TEST(Utf8, BrokenBytesSpoilOnlyThemselves)
{
    std::u32string characters;
    // Ends only because each call shortens the text. A byte that breaks a sequence is read afresh:
    // E2 followed by an exclamation mark gives U+FFFD and then the mark itself.
    for (std::string_view text = "a\u00E9\u20AC\x80z\xE2!\xF0\x9F"; !text.empty();)
        characters += TakeCharacter(text);
    EXPECT_TRUE(characters == U"a\u00E9\u20AC\uFFFDz\uFFFD!\uFFFD");
}

} // namespace
} // namespace Kelvo
