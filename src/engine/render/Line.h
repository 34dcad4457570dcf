#pragma once

#include "engine/render/Material.h"

#include <vector>

namespace Kelvo {

/// A ribbon through points in world space that always faces the camera.
class Line : public Drawable
{
public:
    std::vector<Vec3> points;
    Color startColor;
    Color endColor;
};

} // namespace Kelvo
