/*
 * Strews copies of meshes over the ground by trial. For each sowing, `Scatter::Build` makes a
 * `Sower` with a seed of its own, which draws a place, shape and tint for each try and adds the
 * copy if `IsFree` accepts it. The `Site`, built once from the draft, answers for ground height,
 * roads and clearings, while the sower remembers its own copies to keep them apart.
 */
#include "engine/landscape/Scatter.h"

#include "engine/landscape/Site.h"
#include "engine/math/Gradient.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

constexpr int MostTries = 10'000;
constexpr int MostShapes = 100'000;

/// A copy is taller or squatter by up to this share.
constexpr float Stretch = 0.15f;

struct Kind
{
    explicit Kind(const Mesh& mesh) : triangles(mesh.Bake())
    {
        for (const Triangle& face : triangles)
            for (const Vertex& corner : face)
            {
                // Measured from the upright axis through the origin, so the radius holds whichever
                // way a copy is turned.
                radius = std::max(radius, std::hypot(corner.position.x, corner.position.z));
                height = std::max(height, corner.position.y);
            }
    }

    Triangles triangles;
    float radius = 0;
    float height = 0;
};

// Keeps references to the sowing and the site, so both must outlive it.
class Sower
{
public:
    Sower(const Sowing& what, const Site& where, int sowingSeed)
        : sowing(what), site(where), seed(sowingSeed), random(static_cast<std::uint64_t>(seed))
    {
        for (const Asset<Mesh>& mesh : sowing.meshes)
            kinds.emplace_back(*mesh);
    }

    /// Draws the same numbers whether or not the place is free, so moving a road leaves the rest where it was.
    void Try(Triangles& triangles, const Vec3& origin)
    {
        const Vec3 heading = AngleAxis(Between(sowing.bearing), Axis::Up) * Axis::Forward;
        Vec3 position = origin + heading * Between(sowing.distance);
        const Kind& kind = random.Pick(kinds);
        const float size = Between(sowing.size);
        const Vec3 scale{size, size * random.Range(1 - Stretch, 1 + Stretch), size};
        const Quat rotation = AngleAxis(random.Range(0, 360), Axis::Up);
        const Color tint = AtShare(sowing.tints, random.Range(0, 1));

        const Vec2 place{position.x, position.z};
        position.y = site.HeightAt(place);
        // Tests the footprint at its final size, with the random stretch included in its top.
        if (position.y > sowing.highest || !IsFree({place, kind.radius * size, position.y + kind.height * scale.y}))
            return;
        sown.push_back(place);
        AddTransformed(triangles, kind.triangles, PoseMatrix(position, rotation, scale), tint);
    }

private:
    float Between(Vec2 range) { return random.Range(range.x, range.y); }

    bool IsFree(const Footprint& thing) const
    {
        // A `cover` of 1 puts the limit at 1, 0.5 at 0 and 0 at -1, so less cover leaves fewer
        // places.
        if (Noise(thing.place / sowing.patchSize, seed) > 2 * sowing.cover - 1)
            return false;
        const float room = site.RoomAt(thing.place) - thing.radius;
        const auto isTooNear = [&](Vec2 other) { return glm::distance(other, thing.place) < sowing.spacing; };
        // The scan over earlier copies comes last because it grows with their number, and it is
        // skipped where no spacing is asked for. It knows only this sowing's copies, so those of
        // different sowings may stand closer.
        return room >= sowing.room.x && room <= sowing.room.y && !site.HidesARoad(thing) &&
               (sowing.spacing <= 0 || std::ranges::none_of(sown, isTooNear));
    }

    const Sowing& sowing;
    const Site& site;
    // Must stay declared before `random`, whose initialiser reads it; members are initialised in
    // the order of their declaration.
    int seed;
    RandomStream random;
    std::vector<Kind> kinds;
    std::vector<Vec2> sown;
};

} // namespace

void Sowing::OnContentLoaded() const
{
    if (meshes.empty() || std::ranges::count(meshes, nullptr) > 0 || tints.empty())
        throw Zorva::ContentError("\"meshes\" and \"tints\" need at least one entry each, and no empty one");
    if (count > MostTries)
        throw Zorva::ContentError(fmt::format("\"count\" can be at most {}", MostTries));
    // Divides rather than multiplies, so a large product cannot overflow: a mesh of 30 shapes
    // allows 3,333 copies. It reads through each mesh, so the check for empty entries has to come
    // first.
    if (std::ranges::any_of(meshes, [&](const Asset<Mesh>& mesh) { return count > MostShapes / mesh->shapeCount; }))
        throw Zorva::ContentError(fmt::format("a sowing can make at most {} shapes", MostShapes));
    if (patchSize <= 0)
        throw Zorva::ContentError("\"patchSize\" must be above 0");
}

void Scatter::Build(SceneryDraft& draft) const
{
    const Site site(draft);
    RandomStream seeds(static_cast<std::uint64_t>(seed));
    for (const Sowing& sowing : sowings)
    {
        // Takes one seed per sowing, in list order. Changing a sowing's `count` leaves the others
        // as they were, but inserting one shifts the seeds of those after it.
        Sower sower(sowing, site, seeds.Between(0, INT32_MAX));
        for (int i = 0; i < sowing.count; ++i)
            sower.Try(draft.triangles[{.castsShadow = sowing.castsShadow}], GetTransform().Position());
    }
}

} // namespace Kelvo
