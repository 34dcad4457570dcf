#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Sprite.h"

#include <string_view>

namespace Kelvo {

/// Where a flat space of units lies on the screen, in pixels.
struct Placement
{
    Vec2 ToPixels(Vec2 point) const { return origin + right * point.x + up * point.y; }
    float PixelsPerUnit() const { return std::max(glm::length(right), glm::length(up)); }

    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    /// The pixels a unit at which sprites and letters are made. Each new value makes them anew.
    float detail = 1;
};

/// The way that a panel grows with its fill amount. The radial ones start at twelve o'clock.
enum class Fill
{
    Rightwards,
    Upwards,
    Clockwise,
    Anticlockwise
};
BOOST_DESCRIBE_ENUM(Fill, Rightwards, Upwards, Clockwise, Anticlockwise)

/// Its fields mean what those of an `Image` do.
struct Panel
{
    Rect rect;
    Color topColor;
    Color bottomColor = topColor;
    /// It must live as long as the painter, as a loaded asset does.
    const Sprite* sprite = nullptr;
    Fill fill = Fill::Rightwards;
    float fillAmount = 1;
    float cornerRadius = 0;
    float softness = 0;
    float sliceBorder = 0;
};

/// Its fields mean what those of a `Label` do. With an outline it is that much fatter, all in one colour.
struct Lettering
{
    Rect rect;
    std::string_view text;
    Color color;
    float fontSize = 0;
    Vec2 alignment{0.5f};
    float outlineWidth = 0;
};

/// Draws flat things over whatever is in the window, later ones on top. It takes a window.
class Painter
{
public:
    Painter();
    ~Painter();

    void Begin();
    void Draw(const Placement& placement, const Panel& panel);
    void Draw(const Placement& placement, const Lettering& lettering);
    void End();

    /// Until the matching `PopClip`, nothing shows outside the upright box around `rect`.
    void PushClip(const Placement& placement, const Rect& rect);
    void PopClip();

private:
    struct Tools;

    void DrawLine(const Placement& placement, const Lettering& lettering, std::string_view line, Vec2 pen);

    std::unique_ptr<Tools> tools;
    std::vector<Rect> clips;
};

} // namespace Kelvo
