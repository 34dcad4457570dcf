#pragma once

#include "engine/render/Material.h"

namespace Kelvo {

/// A fading ribbon along the way that its object has come while it was running.
class Trail : public Drawable
{
public:
    void Clear();
};

} // namespace Kelvo
