/*
 * Draws a canvas by walking its objects from the top down, each before its children, so later ones
 * cover earlier ones. Alpha, press tint and press shrinking pass down in an Inherited that each
 * Draw of an object receives as its own copy, so siblings do not affect one another. World poses
 * become pixels through the canvas, and the painter gets them as placements.
 */
#include "engine/canvas/CanvasDrawing.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"

namespace Kelvo {
namespace {

constexpr float PressedSize = 0.92f;
constexpr float PressedBrightness = 0.82f;

/// What an object hands down to those below it.
struct Inherited
{
    Color tint;
    /// Pressed buttons shrink the picture: each pixel is scaled by this and then shifted.
    float scale = 1;
    Vec2 shift;
};

float OwnAlpha(const Object& object)
{
    const CanvasGroup* group = object.Get<CanvasGroup>();
    return group && group->IsRunning() ? Clamp01(group->alpha) : 1;
}

// Leaves out the object's own group, which Draw applies itself. Parents of alpha 0.5 and 0.8 give
// 0.4.
float AlphaAbove(const Object& object)
{
    return object.Parent() ? OwnAlpha(*object.Parent()) * AlphaAbove(*object.Parent()) : 1;
}

/// Rounds up to a power of the square root of 2, so that a growing object needs new pictures only now and then.
float DetailStep(float scale)
{
    constexpr float Tolerance = 0.02f;
    // A scale of 1.2 is 0.53 half octaves, which rounds up to 1 and returns 1.41. The tolerance
    // keeps a scale of 1.005 at 1, so small measuring errors cause no jump. The clamp keeps the
    // logarithm away from 0.
    const float halfOctaves = std::ceil(2 * std::log2(Clamp(scale, 0.5f, 8)) - Tolerance);
    return std::exp2(halfOctaves / 2);
}

class CanvasPainting
{
public:
    CanvasPainting(const Canvas& canvas, Painter& painter)
        : canvas(canvas), painter(painter), scaleFactor(canvas.ScaleFactor())
    {
    }

    void Draw(const Object& object, Inherited inherited) const
    {
        inherited.tint.a *= OwnAlpha(object);
        // Alpha can only shrink on the way down, so nothing below could show.
        if (inherited.tint.a <= 0)
            return;
        const UiRect* rect = object.Get<UiRect>();
        if (!rect)
            return DrawChildren(object, inherited);

        // Comes before the placement, so the button's own picture gives way along with its
        // children.
        if (const Button* button = object.Get<Button>())
            ShowPress(button->PressDepth(), rect->ScreenCenter(), inherited);
        const Placement placement = PlacementOf(object.GetTransform(), inherited);
        const Rect area = rect->LocalRect();
        object.ForEach<Image>([&](const Image& image) { Draw(image, placement, area, inherited.tint); });
        object.ForEach<Label>([&](const Label& label) { Draw(label, placement, area, inherited.tint); });

        const bool clips = object.Get<ScrollView>() != nullptr;
        // Pushed after the object's own images and labels, so only the children are clipped.
        if (clips)
            painter.PushClip(placement, area);
        DrawChildren(object, inherited);
        if (clips)
            painter.PopClip();
    }

private:
    void DrawChildren(const Object& object, const Inherited& inherited) const
    {
        for (const Transform* child : object.GetTransform().Children())
            if (SharesParentsCanvas(child->Owner()))
                Draw(child->Owner(), inherited);
    }

    static void ShowPress(float depth, Vec2 center, Inherited& inherited)
    {
        const float size = Lerp(1.0f, PressedSize, depth);
        const float brightness = Lerp(1.0f, PressedBrightness, depth);
        inherited.tint = inherited.tint * Color{brightness, brightness, brightness, 1};
        // Keeps the center in place, and needs the scale from before the next line. Fully pressed,
        // with center 200, scale 1 and no shift yet, the shift becomes 16: 200 lands on 200 * 0.92
        // + 16 = 200, and 300 on 292.
        inherited.shift += center * inherited.scale * (1 - size);
        inherited.scale *= size;
    }

    Placement PlacementOf(const Transform& transform, const Inherited& inherited) const
    {
        // The axes are measured over a long way, because one unit is lost in the rounding of a far position.
        constexpr float Reach = 256;
        const auto pixel = [&](float x, float y) { return canvas.ToScreen(transform.ToWorld({x, y, 0})); };
        const Vec2 origin = pixel(0, 0);
        const Placement plain{origin, (pixel(Reach, 0) - origin) / Reach, (pixel(0, Reach) - origin) / Reach};
        // The axes are directions, so they are scaled but not shifted. Detail comes from the
        // unpressed size, so a press does not change it. The step is taken relative to the scale
        // factor, so 2.3 pixels a unit at factor 2.3 is step 1 and detail exactly 2.3.
        return {origin * inherited.scale + inherited.shift, plain.right * inherited.scale, plain.up * inherited.scale,
                scaleFactor * DetailStep(plain.PixelsPerUnit() / scaleFactor)};
    }

    void Draw(const Image& image, const Placement& placement, const Rect& area, const Color& tint) const
    {
        if (image.IsRunning())
            painter.Draw(placement, Panel{.rect = area,
                                          .topColor = image.color * tint,
                                          .bottomColor = image.color * image.bottomTint * tint,
                                          .sprite = image.sprite.get(),
                                          .fill = image.fill,
                                          .fillAmount = image.fillAmount,
                                          .cornerRadius = image.cornerRadius,
                                          .softness = image.softness,
                                          .sliceBorder = image.sliceBorder});
    }

    void Draw(const Label& label, const Placement& placement, const Rect& area, const Color& tint) const
    {
        if (!label.IsRunning())
            return;

        const auto layer = [&](Vec2 offset, const Color& color, float outline) {
            painter.Draw(placement, Lettering{{area.min + offset, area.size},
                                              label.text,
                                              color * tint,
                                              label.fontSize,
                                              label.alignment,
                                              outline});
        };
        // Shadow and outline fade with the letters: at label alpha 0.5, a shadow of alpha 0.6
        // comes out at 0.3 before the tint.
        const Color fade{.a = label.color.a};
        // Layers go from back to front: shadow, outline, letters. The shadow takes the outline's
        // width too, so that it matches the outlined shape.
        if (label.shadowOffset != Vec2(0))
            layer(label.shadowOffset, label.shadowColor * fade, label.outlineWidth);
        if (label.outlineWidth > 0)
            layer({}, label.outlineColor * fade, label.outlineWidth);
        layer({}, label.color, 0);
    }

    const Canvas& canvas;
    Painter& painter;
    float scaleFactor;
};

} // namespace

void DrawCanvas(const Canvas& canvas, Painter& painter)
{
    // Groups above the canvas are not part of the walk, so their alpha comes in at the start.
    CanvasPainting(canvas, painter).Draw(canvas.Owner(), {.tint = {.a = AlphaAbove(canvas.Owner())}});
}

} // namespace Kelvo
