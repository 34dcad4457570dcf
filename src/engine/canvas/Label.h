#pragma once

#include "engine/canvas/Visual.h"
#include "engine/math/Math.h"

#include <string>

namespace Kelvo {

/// Text in its object's rectangle. It lets the pointer through unless told otherwise.
class Label : public Visual
{
public:
    Label() : Visual(false) {}

    /// UTF-8. Lines break only where it says so.
    std::string text;
    float fontSize = 24;
    /// From (0, 0) for the bottom left to (1, 1) for the top right.
    Vec2 alignment{0.5f};

    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// There is no shadow while this is zero.
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0, 0.4f};
};
BOOST_DESCRIBE_STRUCT(Label, (Visual),
                      (text, fontSize, alignment, outlineWidth, outlineColor, shadowOffset, shadowColor))

} // namespace Kelvo
