#pragma once

#include "engine/render/Scenery.h"

namespace Kelvo {

struct Peak
{
    /// Degrees from +z towards +x.
    float bearing = 0;
    float distance = 0;
    float height = 0;
    float radius = 1;
};
BOOST_DESCRIBE_STRUCT(Peak, (), (bearing, distance, height, radius))

/// The colour of the land from a height upwards.
struct Stratum
{
    float above = 0;
    Color color;
};
BOOST_DESCRIBE_STRUCT(Stratum, (), (above, color))

/// A disc of faceted land around the world's origin: a plain at y = 0, then hills, then peaks. It is made to be seen
/// from near its middle, so its facets grow with their distance from there. It is only a picture, with no collider.
class Terrain : public Scenery
{
public:
    /// At a world x and z. The facets cut corners, so what stands on a slope should reach a little below its foot.
    float HeightAt(Vec2 place) const;

    void Build(SceneryDraft& draft) const override;

    int seed = 0;
    float radius = 400;
    /// Of the nearest facets.
    float facetSize = 2;

    /// The corners of the plain, in x and z.
    Vec2 plainMin{-50};
    Vec2 plainMax{50};
    float hillHeight = 10;
    float hillSize = 50;
    std::vector<Peak> peaks;

    /// The land wanders through these in patches about `patchSize` across.
    std::vector<Color> colors{Color{}};
    float patchSize = 12;
    /// Each facet is brighter or darker by up to this share.
    float mottle = 0.03f;
    /// The lowest first.
    std::vector<Stratum> strata;

private:
    void OnContentLoaded() override;

    float FacetSizeAt(float distance) const;
    std::vector<Vec3> Ring(float distance) const;
    void Join(Triangles& triangles, const std::vector<Vec3>& inner, const std::vector<Vec3>& outer) const;
    Color ColorAt(const Vec3& point) const;
};
BOOST_DESCRIBE_STRUCT(Terrain, (),
                      (seed, radius, facetSize, plainMin, plainMax, hillHeight, hillSize, peaks, colors, patchSize,
                       mottle, strata))

} // namespace Kelvo
