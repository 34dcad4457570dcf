#pragma once

#include "engine/render/Scenery.h"

namespace Kelvo {

/// Paints a road with ragged edges on level ground, along the `Spline` of its object. `Scatter` keeps off it.
class Road : public Scenery
{
public:
    /// Points along its middle, in the world, less than a unit apart.
    std::vector<Vec3> Course() const { return Sample(true); }
    /// The same for the spline alone.
    std::vector<Vec3> CourseOfSpline() const { return Sample(false); }

    void Build(SceneryDraft& draft) const override;
    bool AppendOtherInputs(std::string& bytes) const override;

    float width = 4.6f;
    /// From its middle to its edges.
    std::vector<Color> colors{Color{}, Color{}};
    /// Beyond either edge it fades into this, which should be close to the colour of the ground.
    Color vergeColor;
    float vergeWidth = 0.5f;
    float mottle = 0.02f;

    /// Knots that are only painted: before the spline, as offsets from its first knot, and after it, as places.
    std::vector<Vec3> leadIn;
    std::vector<Vec3> leadOut;

    /// `Scatter` hides no part of the spline from these points in the world.
    std::vector<Vec3> watchedFrom;

private:
    void OnContentLoaded() override;

    std::vector<Vec3> Sample(bool withLeads) const;
    std::vector<Vertex> CrossSection(const Vec3& middle, const Vec3& right) const;
};
BOOST_DESCRIBE_STRUCT(Road, (), (width, colors, vergeColor, vergeWidth, mottle, leadIn, leadOut, watchedFrom))

} // namespace Kelvo
