#include "engine/landscape/Terrain.h"

#include "engine/math/Gradient.h"
#include "engine/math/Noise.h"

#include <glm/gtc/constants.hpp>

namespace Kelvo {
namespace {

constexpr float LargestRadius = 10'000;
constexpr float SmallestFacet = 0.25f;
constexpr float SharpShadowReach = 90;

/// A far facet's size as a share of its distance.
constexpr float FacetGrowth = 0.035f;
/// How far a corner strays from its ring, in facets. Much more would fold them over.
constexpr float Irregularity = 0.28f;
constexpr float SummitPull = 0.7f;

/// How far the foot of a peak wanders in and out, as a share of its radius; this makes its ridges and gullies.
constexpr float Cragginess = 0.3f;
constexpr float RidgesPerPeak = 2.2f;
/// How far the border of a stratum wanders, as a share of its height.
constexpr float StratumWobble = 0.14f;

Vec2 Heading(float radians)
{
    return {std::sin(radians), std::cos(radians)};
}

Vec2 SummitOf(const Peak& peak)
{
    return Heading(glm::radians(peak.bearing)) * peak.distance;
}

float PeakHeightAt(const Peak& peak, Vec2 place, int seed)
{
    const Vec2 summit = SummitOf(peak);
    const Vec2 offset = (place - summit) / peak.radius;
    if (glm::length(offset) >= 1 + Cragginess)
        return 0;

    const float reach = 1 + Cragginess * Noise(Normalized(offset) * RidgesPerPeak + summit, seed);
    const float rise = Clamp01(1 - glm::length(offset) / reach);
    return peak.height * rise * (0.6f + 0.4f * rise);
}

} // namespace

float Terrain::HeightAt(Vec2 place) const
{
    // The margin keeps level every facet that reaches into the plain.
    const float margin = 2 * FacetSizeAt(glm::length(place));
    const float beyond = glm::distance(place, glm::clamp(place, plainMin, plainMax)) - margin;
    if (!(beyond > 0))
        return 0;

    float mountain = 0;
    for (const Peak& peak : peaks)
        mountain = std::max(mountain, PeakHeightAt(peak, place, seed));
    const float hill = hillHeight * (0.6f + 0.4f * Noise(place / hillSize, seed));
    return (hill + mountain) * glm::smoothstep(0.0f, hillSize, beyond);
}

void Terrain::Build(SceneryDraft& draft) const
{
    std::vector<Vec3> inner = Ring(0);
    for (float distance = facetSize; distance < radius; distance += FacetSizeAt(distance))
    {
        std::vector<Vec3> outer = Ring(distance);
        Join(draft.triangles[{.showsSharpShadows = distance < SharpShadowReach}], inner, outer);
        inner = std::move(outer);
    }
}

float Terrain::FacetSizeAt(float distance) const
{
    return std::max(facetSize, distance * FacetGrowth);
}

std::vector<Vec3> Terrain::Ring(float distance) const
{
    const float size = FacetSizeAt(distance);
    const float count = std::max(1.0f, std::round(glm::two_pi<float>() * distance / size));
    std::vector<Vec3> ring;
    for (float corner = 0; corner < count; ++corner)
    {
        const Vec2 regular = Heading(glm::two_pi<float>() * corner / count) * distance;
        Vec2 place = regular + Vec2(Jitter({regular, seed})) * (size * Irregularity);
        // A peak without a corner on its summit would be blunt.
        for (const Peak& peak : peaks)
            if (glm::distance(regular, SummitOf(peak)) < size * SummitPull)
                place = SummitOf(peak);
        ring.emplace_back(place.x, HeightAt(place), place.y);
    }
    return ring;
}

void Terrain::Join(Triangles& triangles, const std::vector<Vec3>& inner, const std::vector<Vec3>& outer) const
{
    const auto at = [](const std::vector<Vec3>& ring, std::size_t i) { return ring[i % ring.size()]; };
    for (std::size_t in = 0, out = 0; in < inner.size() || out < outer.size();)
    {
        // Zips the rings together, always across the shorter gap.
        const Vec3 a = at(inner, in);
        const Vec3 b = at(outer, out);
        const auto gap = [](const Vec3& from, const Vec3& to) { return std::hypot(from.x - to.x, from.z - to.z); };
        const bool outerIsNext =
            in == inner.size() || inner.size() == 1 || gap(a, at(outer, out + 1)) < gap(b, at(inner, in + 1));
        const Vec3 c = outerIsNext && out < outer.size() ? at(outer, ++out) : at(inner, ++in);
        const Color color = ColorAt((a + b + c) / 3.0f);
        AddFace(triangles, {Vertex(a, color), Vertex(b, color), Vertex(c, color)});
    }
}

Color Terrain::ColorAt(const Vec3& point) const
{
    const Vec3 chance = Jitter(point);
    const Vec2 place = Vec2(point.x, point.z) / patchSize;
    Color color = AtShare(colors, 0.5f + 0.45f * Noise(place, seed) + 0.2f * Noise(place * 2.7f, ~seed));
    for (const Stratum& stratum : strata)
        if (point.y * (1 + chance.y * StratumWobble) > stratum.above)
            color = stratum.color;
    return Brightened(color, chance.x * mottle);
}

void Terrain::OnContentLoaded()
{
    if (radius > LargestRadius || facetSize < SmallestFacet)
        throw Zorva::ContentError("\"radius\" is too large or \"facetSize\" too small");
    if (hillSize <= 0 || patchSize <= 0 || std::ranges::any_of(peaks, [](const Peak& p) { return p.radius <= 0; }))
        throw Zorva::ContentError("\"hillSize\", \"patchSize\" and each peak's \"radius\" must be above 0");
    if (colors.empty())
        throw Zorva::ContentError("\"colors\" is empty");
}

} // namespace Kelvo
