/*
 * Turns panels and text into textured quads and collects them in a batch between `Begin` and
 * `End`. Pictures of sprites and letters come from an atlas, under keys made of what they show and
 * their size in pixels. Clips form a stack whose last entry is in force: `Begin` lays down the
 * whole screen, and each `PushClip` needs a matching `PopClip`.
 */
#include "engine/render/Painter.h"

#include "engine/device/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"

namespace Kelvo {
namespace {

/// In pixels. Larger letters are made this large and stretched.
constexpr float LargestLetter = 512;
/// More pixels than a sprite ever gets.
constexpr float Huge = 1e5f;
/// Sizes that differ by less than one such step of a pixel share their letters.
constexpr float SizeSteps = 16;

// Goes around the square. Positions and texture coordinates both follow this order, which keeps
// them matched.
const std::array<Vec2, 4> UnitCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

Vec2 PointIn(const Rect& rect, Vec2 share)
{
    return rect.min + rect.size * share;
}

// Orange (1, 0.5, 0) at an opacity of 0.5 becomes (0.5, 0.25, 0, 0.5). Gradients blend these
// values, so a fully transparent end adds no colour of its own.
Vec4 Premultiplied(const Color& color)
{
    return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a);
}

/// See `QuadBatch::Vertex::cut`.
Vec3 CutAt(const Panel& panel, Vec2 point, float pixelsPerUnit)
{
    if (panel.fillAmount >= 1)
        return {1, 1, 0};
    if (panel.fill == Fill::Rightwards || panel.fill == Fill::Upwards)
    {
        // The distance in pixels to the edge of the fill, positive inside it. In a half-filled
        // panel from 0 to 100, at one pixel per unit, x = 20 gives 30 and x = 80 gives -30.
        const Vec2 inside = (PointIn(panel.rect, Vec2(panel.fillAmount)) - point) * pixelsPerUnit;
        return {panel.fill == Fill::Rightwards ? inside.x : inside.y, 1, 0};
    }

    Vec2 offset = (point - PointIn(panel.rect, Vec2(0.5f))) * pixelsPerUnit;
    if (panel.fill == Fill::Anticlockwise)
        offset.x = -offset.x;
    // The first value is positive right of the vertical through the centre, the second on the
    // filled side of the line at `angle`. Up to half, the filled wedge is where both are positive;
    // beyond half it is where either is, hence the third value. At a quarter that is the upper
    // right; at three quarters, all but the upper left. Both are linear in the point, so they can
    // be interpolated between corners.
    const float angle = glm::two_pi<float>() * panel.fillAmount;
    return {offset.x, std::sin(angle) * offset.y - std::cos(angle) * offset.x, panel.fillAmount > 0.5f};
}

float EdgeWidth(const Placement& placement, const Panel& panel)
{
    // In the panel's units, and at least one pixel, so that the division in `QuadOf` never meets a
    // zero softness.
    return std::max(panel.softness, 1 / placement.PixelsPerUnit());
}

/// The quad that covers `piece` of the panel with the texture's `coordinates`.
std::array<QuadBatch::Vertex, 4> QuadOf(const Placement& placement, const Panel& panel, const Rect& piece,
                                        const Rect& coordinates)
{
    const Vec2 half = panel.rect.size / 2.0f;
    // The radius stops at half the shorter side: 50 on a panel of 60 by 40 becomes 20.
    const Vec2 rounding(Clamp(panel.cornerRadius, 0, std::min(half.x, half.y)), 1 / EdgeWidth(placement, panel));
    std::array<QuadBatch::Vertex, 4> quad;
    std::ranges::transform(UnitCorners, quad.begin(), [&](Vec2 corner) -> QuadBatch::Vertex {
        const Vec2 point = PointIn(piece, corner);
        // Measured against the whole panel, not the piece, so that the gradient runs on across all
        // nine slices. `Draw` has already turned away panels without height.
        const float height = (point.y - panel.rect.min.y) / panel.rect.size.y;
        return {placement.ToPixels(point),
                PointIn(coordinates, corner),
                Lerp(Premultiplied(panel.bottomColor), Premultiplied(panel.topColor), height),
                Vec4(point - panel.rect.min - half, half),
                rounding,
                CutAt(panel, point, placement.PixelsPerUnit())};
    });
    return quad;
}

/// One of the three by three pieces of `rect`.
Rect Slice(const Rect& rect, Vec2 border, int column, int row)
{
    // Four lines along each axis bound three bands, so `column` and `row` must lie between 0 and
    // 2.
    const std::array<Vec2, 4> lines{rect.min, rect.min + border, rect.Max() - border, rect.Max()};
    const Vec2 min(lines[column].x, lines[row].y);
    return {min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
}

/// The stretched pieces keep half a pixel away from their neighbours, which would otherwise smear across them.
Rect SliceCoordinates(const Atlas::Region& region, int column, int row)
{
    const Rect third = Slice(region.coordinates, region.coordinates.size / 3.0f, column, row);
    // Nonzero only along an axis that is stretched. In a picture 30 pixels wide, the middle column
    // reads from 10.5 to 19.5 instead of 10 to 20.
    const Vec2 inset = Vec2(column == 1, row == 1) * region.coordinates.size / region.extent.size / 2.0f;
    return {third.min + inset, third.size - 2.0f * inset};
}

/// True when a picture made for it falls on the screen pixel for pixel.
bool IsAtRest(const Placement& placement)
{
    // Turning, skewing or scaling away from `detail` moves these axes and counts as error.
    const float error = glm::distance(placement.right, Vec2(placement.detail, 0)) +
                        glm::distance(placement.up, Vec2(0, placement.detail));
    return error < 0.002f * placement.detail;
}

} // namespace

struct Painter::Tools
{
    Atlas::Region White()
    {
        // One white pixel lets panels without a sprite take the same path as the others, with
        // their colour coming from the corners alone.
        return atlas.Get({}, [] { return Picture{Int2(1), {255, 255, 255, 255}}; });
    }

    Atlas::Region PictureOf(const Sprite& sprite, Vec2 pixels)
    {
        // The limit is applied before the conversion, so that a huge panel cannot overflow an int.
        const Int2 size = glm::round(glm::min(Vec2(Huge), pixels));
        return atlas.Get({&sprite, {size.x, size.y}}, [&] { return sprite.Rasterize(size); });
    }

    Atlas::Region PictureOf(char32_t character, float size, float outline)
    {
        // Sizes of 20.30 and 20.32 both round to 325 steps and so have the same key.
        const Int2 steps = glm::round(Vec2(size, outline) * SizeSteps);
        return atlas.Get({&font, {static_cast<int>(character), steps.x, steps.y}},
                         [&] { return font.Rasterize(character, size, outline); });
    }

    Font font;
    Atlas atlas;
    QuadBatch batch;
};

Painter::Painter() : tools(std::make_unique<Tools>()) {}

Painter::~Painter() = default;

void Painter::Begin()
{
    tools->atlas.Trim();
    tools->batch.Begin(Screen::Size());
    // Also drops clips left over from an earlier frame.
    clips.assign(1, {{}, Screen::Size()});
    tools->batch.SetClip(clips.back());
}

void Painter::End()
{
    tools->batch.End();
}

void Painter::Draw(const Placement& placement, const Panel& panel)
{
    // The shorter side decides, so a panel that is flat along either axis is skipped before
    // anything divides by its size.
    const float shorterSide = std::min(panel.rect.size.x, panel.rect.size.y);
    const bool shows = shorterSide * placement.PixelsPerUnit() > Negligible && panel.fillAmount > 0 &&
                       std::max(panel.topColor.a, panel.bottomColor.a) > 0;
    if (!shows)
        return;

    const auto add = [&](const Atlas::Region& region, const Rect& piece, const Rect& coordinates) {
        if (region.texture)
            tools->batch.Add(region.texture, QuadOf(placement, panel, piece, coordinates));
    };
    if (!panel.sprite)
    {
        const Atlas::Region white = tools->White();
        const float edge = EdgeWidth(placement, panel);
        // Reaches half an edge beyond the panel on each side, which leaves the soft outline room
        // to fade.
        add(white, {panel.rect.min - edge / 2, panel.rect.size + edge}, white.coordinates);
    }
    else if (panel.sliceBorder <= 0)
    {
        const Atlas::Region region = tools->PictureOf(*panel.sprite, panel.rect.size * placement.detail);
        add(region, panel.rect, region.coordinates);
    }
    else
    {
        // Three borders square, so each third is one border wide: a border of 8 at a detail of 2
        // gives 48 pixels, 16 for each piece.
        const Atlas::Region region = tools->PictureOf(*panel.sprite, Vec2(3 * panel.sliceBorder * placement.detail));
        // Capped so that opposite corners of a small panel meet instead of overlapping.
        const Vec2 border(std::min(panel.sliceBorder, shorterSide / 2));
        // Row by row from the rectangle's minimum: piece 5 is column 2 of row 1.
        for (int piece = 0; piece < 9; ++piece)
            add(region, Slice(panel.rect, border, piece % 3, piece / 3),
                SliceCoordinates(region, piece % 3, piece / 3));
    }
}

void Painter::Draw(const Placement& placement, const Lettering& lettering)
{
    const bool shows = lettering.color.a > 0 && lettering.fontSize * placement.detail >= 1;
    if (!shows)
        return;

    // The block runs from the first line's capitals to the last baseline, which is what looks centred.
    const Font& font = tools->font;
    const float lineStep = Font::LineHeight * lettering.fontSize;
    const float drop = static_cast<float>(std::ranges::count(lettering.text, '\n')) * lineStep;
    const float height = drop + font.CapitalHeight() * lettering.fontSize;
    // The first line stands highest. With three lines the baselines lie 2, 1 and 0 steps above the
    // last one.
    float rise = drop;
    for (std::string_view rest = lettering.text; !rest.empty(); rise -= lineStep)
    {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line has no line break after it, so the length to remove is limited to what is
        // left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // Each line is aligned by its own width, but by the height of the whole block. An
        // alignment of 0.5 centres it, and text that is too wide spills over evenly.
        const Vec2 room = lettering.rect.size - Vec2(font.Width(line) * lettering.fontSize, height);
        DrawLine(placement, lettering, line, lettering.rect.min + room * lettering.alignment + Vec2(0, rise));
    }
}

void Painter::DrawLine(const Placement& placement, const Lettering& lettering, std::string_view line, Vec2 pen)
{
    // A font size of 100 at a detail of 8 would need 800 pixels. It is made at 512, which lowers
    // `detail` to 5.12, and each of its pixels is then stretched to about 1.56.
    const float size = std::min(lettering.fontSize * placement.detail, LargestLetter);
    const float detail = size / lettering.fontSize;
    const float outline = Clamp(lettering.outlineWidth * detail, 0, size / 2);
    for (char32_t previous = 0; !line.empty();)
    {
        const char32_t character = TakeCharacter(line);
        pen.x += tools->font.Kerning(std::exchange(previous, character), character) * lettering.fontSize;
        // Only the drawn origin is rounded, never the pen, so the errors do not add up along the
        // line. Text that is turned or scaled is left unrounded, as its pixels do not match the
        // screen's anyway.
        const Vec2 origin = IsAtRest(placement) ? glm::round(placement.ToPixels(pen)) : placement.ToPixels(pen);
        pen.x += tools->font.Advance(character) * lettering.fontSize;

        // One unit of this placement is one pixel of the letter's picture.
        const Placement letter{origin, placement.right / detail, placement.up / detail};
        const Atlas::Region region = tools->PictureOf(character, size, outline);
        std::array<QuadBatch::Vertex, 4> quad;
        std::ranges::transform(UnitCorners, quad.begin(), [&](Vec2 corner) -> QuadBatch::Vertex {
            return {letter.ToPixels(PointIn(region.extent, corner)), PointIn(region.coordinates, corner),
                    Premultiplied(lettering.color)};
        });
        // A character without a picture draws nothing, but the pen has already moved past it.
        if (region.texture)
            tools->batch.Add(region.texture, quad);
    }
}

void Painter::PushClip(const Placement& placement, const Rect& rect)
{
    const Rect outer = clips.back();
    // Starts inside out, so that the first corner sets both ends. A turned rectangle is clipped to
    // the upright box around its corners.
    Vec2 min = outer.Max();
    Vec2 max = outer.min;
    for (const Vec2& corner : UnitCorners)
    {
        // Keeps the new clip within the outer one. If that ends at 100, a rectangle from 120 to
        // 150 shrinks to zero width at 100.
        const Vec2 pixel = glm::clamp(placement.ToPixels(PointIn(rect, corner)), outer.min, outer.Max());
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    tools->batch.SetClip(clips.emplace_back(Rect{min, glm::max(max - min, 0.0f)}));
}

void Painter::PopClip()
{
    // The screen's own clip must stay on the stack, because `back` needs an entry.
    clips.pop_back();
    tools->batch.SetClip(clips.back());
}

} // namespace Kelvo
