#pragma once

#include "engine/render/Scenery.h"

namespace Kelvo {

/// One kind of thing to strew about. Of a pair of numbers, each copy draws a value between the two.
struct Sowing
{
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    void OnContentLoaded() const;

    /// Each copy is one of these, standing on its origin.
    std::vector<Asset<Mesh>> meshes;
    /// Each copy is tinted with a blend of two neighbours in this list.
    std::vector<Color> tints{Color{}};
    Vec2 size{1};
    bool castsShadow = true;

    /// How many places are tried. Those that are not free stay empty.
    int count = 0;
    /// From the scatter's object. Copies are spread evenly over the distance, so they thin out with it.
    Vec2 distance{0, 1};
    /// Degrees from +z towards +x.
    Vec2 bearing{-180, 180};
    /// The least distance between two copies.
    float spacing = 0;
    /// How far a copy's rim may be from the nearest road or clearing.
    Vec2 room{0, Unlimited};
    /// Nothing grows on ground that is higher.
    float highest = Unlimited;

    /// Copies gather in patches about `patchSize` across, which cover roughly this share of the land.
    float cover = 1;
    float patchSize = 10;
};
BOOST_DESCRIBE_STRUCT(Sowing, (),
                      (meshes, tints, size, castsShadow, count, distance, bearing, spacing, room, highest, cover,
                       patchSize))

/// Strews meshes over the `Terrain`, the same way for the same seed. It keeps off every `Road` and `Clearing`, and
/// hides no road that is watched. Nothing of it has a collider.
class Scatter : public Scenery
{
public:
    void Build(SceneryDraft& draft) const override;

    int seed = 0;
    std::vector<Sowing> sowings;
};
BOOST_DESCRIBE_STRUCT(Scatter, (), (seed, sowings))

/// A circle around its object in which nothing is strewn.
class Clearing : public Scenery
{
public:
    void Build(SceneryDraft&) const override {}

    float radius = 1;
};
BOOST_DESCRIBE_STRUCT(Clearing, (), (radius))

} // namespace Kelvo
