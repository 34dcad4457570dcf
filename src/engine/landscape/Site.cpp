/*
 * Gathers the draft's terrain, clearings and roads once, then answers questions about single
 * places from those lists. Roads become rows of circles for `RoomAt`, and each watched road also
 * gives lines of sight from its watching points for `HidesARoad`.
 */
#include "engine/landscape/Site.h"

#include "engine/landscape/Road.h"
#include "engine/landscape/Scatter.h"
#include "engine/landscape/Terrain.h"

namespace Kelvo {
namespace {

/// Grass and pebbles may hide what is lower than this.
constexpr float AnkleHeight = 0.6f;

Vec2 Flat(const Vec3& point)
{
    return {point.x, point.z};
}

} // namespace

Site::Site(const SceneryDraft& draft)
{
    // Keeps a pointer to the terrain, not a copy, so the terrain must outlive the site. Of
    // several, the last one found counts.
    draft.ForEach<Terrain>([&](const Terrain& found) { terrain = &found; });
    draft.ForEach<Clearing>([&](const Clearing& clearing) {
        taken.push_back({Flat(clearing.GetTransform().Position()), clearing.radius});
    });
    draft.ForEach<Road>([&](const Road& road) {
        for (const Vec3& point : road.Course())
            taken.push_back({Flat(point), road.width / 2});
        for (const Vec3& eye : road.watchedFrom)
            for (const Vec3& point : road.CourseOfSpline())
                sightLines.push_back({eye, point + Axis::Up * AnkleHeight, road.width / 2});
    });
}

float Site::HeightAt(Vec2 place) const
{
    return terrain ? terrain->HeightAt(place) : 0;
}

float Site::RoomAt(Vec2 place) const
{
    // With nothing taken the result stays at the largest float, which an unlimited `room` still
    // accepts.
    float room = std::numeric_limits<float>::max();
    for (const Footprint& other : taken)
        room = std::min(room, glm::distance(place, other.place) - other.radius);
    return room;
}

bool Site::HidesARoad(const Footprint& thing) const
{
    return std::ranges::any_of(sightLines, [&](const SightLine& line) {
        const Vec2 way = Flat(line.target - line.eye);
        const Vec2 offset = thing.place - Flat(line.eye);
        const float length = std::max(glm::length(way), Negligible);
        const float share = glm::dot(offset, way) / (length * length);
        // The watched strip widens from nothing at the eye to the road's half width at the target.
        // Things beyond the target hide nothing.
        if (share > 1 || glm::distance(offset, way * Clamp01(share)) > thing.radius + line.targetRadius * share)
            return false;

        // The line to the road's near edge is the lowest, and lowest of all over the thing's far side.
        const float farShare = (share * length + thing.radius) / std::max(length - line.targetRadius, Negligible);
        // With the target 20 away, a half width of 2 and a thing of radius 1 halfway, this is 11 /
        // 18, or about 0.61. From an eye at 10 to a target at 0.6, the thing may then be about
        // 4.26 high.
        return thing.top > Lerp(line.eye.y, line.target.y, farShare);
    });
}

} // namespace Kelvo
