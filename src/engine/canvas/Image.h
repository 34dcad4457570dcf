#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// Fills its object's rectangle with a sprite, or with plain colour.
class Image : public Behaviour
{
public:
    Color color;
    /// How much of a straight or radial fill is shown, from 0 to 1.
    float fillAmount = 1;
};

} // namespace Kelvo
