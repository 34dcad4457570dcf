#pragma once

#include "engine/render/Scenery.h"

namespace Kelvo {

class Terrain;

/// An upright cylinder that stands for something on the ground.
struct Footprint
{
    Vec2 place;
    float radius = 0;
    /// In the world.
    float top = 0;
};

/// What the terrain, roads and clearings of a draft leave free.
class Site
{
public:
    explicit Site(const SceneryDraft& draft);

    float HeightAt(Vec2 place) const;
    /// How far it is to the nearest road or clearing; below 0 inside one.
    float RoomAt(Vec2 place) const;
    bool HidesARoad(const Footprint& thing) const;

private:
    struct SightLine
    {
        Vec3 eye;
        Vec3 target;
        float targetRadius;
    };

    const Terrain* terrain = nullptr;
    std::vector<Footprint> taken;
    std::vector<SightLine> sightLines;
};

} // namespace Kelvo
