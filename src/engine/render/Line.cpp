/*
 * Turns a polyline into ribbon points for the draw list, placing width and colour by the distance
 * covered rather than by the point's index.
 */
#include "engine/render/Line.h"

#include "engine/render/DrawList.h"

namespace Kelvo {

void Line::Draw(DrawList& list) const
{
    const auto stepTo = [&](std::size_t i) { return i == 0 ? 0 : glm::distance(points[i - 1], points[i]); };
    // Starting from this instead of zero keeps the division below defined when the points
    // coincide.
    float length = Negligible;
    for (std::size_t i = 0; i < points.size(); ++i)
        length += stepTo(i);

    float share = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        share += stepTo(i) / length;
        list.ExtendRibbon({points[i], Lerp(startWidth, endWidth, share), Lerp(startColor, endColor, share)});
    }
    list.FinishRibbon(GetMaterial());
}

} // namespace Kelvo
