#pragma once

#include "engine/canvas/Visual.h"
#include "engine/render/Painter.h"

namespace Kelvo {

/// Fills its object's rectangle with a sprite, tinted by the colour, or with plain colour. It blocks the pointer unless
/// told otherwise.
class Image : public Visual
{
public:
    Image() : Visual(true) {}

    Asset<Sprite> sprite;
    /// Multiplies the colour more and more towards the bottom edge.
    Color bottomTint;

    Fill fill = Fill::Rightwards;
    /// How much of a straight or radial fill is shown, from 0 to 1.
    float fillAmount = 1;

    /// Half of the shorter side or more gives a pill or a disc.
    float cornerRadius = 0;
    /// The edge fades out over this distance, as a shadow's does.
    float softness = 0;
    /// Above 0, the sprite is cut in thirds each way: its corners are drawn this large and the rest stretches.
    float sliceBorder = 0;
};
BOOST_DESCRIBE_STRUCT(Image, (Visual), (sprite, bottomTint, fill, fillAmount, cornerRadius, softness, sliceBorder))

} // namespace Kelvo
