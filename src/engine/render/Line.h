#pragma once

#include "engine/render/Material.h"

#include <vector>

namespace Kelvo {

/// A ribbon through points in world space that always faces the camera. It is unlit and heeds opacity; width and
/// colour change evenly along its length.
class Line : public Drawable
{
public:
    void Draw(DrawList& list) const override;

    std::vector<Vec3> points;
    Color startColor;
    Color endColor;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
};
BOOST_DESCRIBE_STRUCT(Line, (Drawable), (points, startColor, endColor, startWidth, endWidth))

} // namespace Kelvo
