/*
 * Turns the spline's knots into a strip of coloured triangles. `Sample` walks the curve and yields
 * world points, `CrossSection` lays a row of vertices across the road at each of them, and `Build`
 * stitches each row to the one before. The irregularities come from noise and jitter at the point
 * itself, so the same course gives the same road.
 */
#include "engine/landscape/Road.h"

#include "engine/content/Fingerprint.h"
#include "engine/math/Noise.h"
#include "engine/navigation/Spline.h"

namespace Kelvo {
namespace {

constexpr float Step = 0.7f;
constexpr float MostStepsBetweenKnots = 200;

/// Above the ground, and below the shadows that fall on it.
constexpr float Lift = 0.025f;

/// As shares of the width: each point strays on its own, and the whole road swells and narrows.
constexpr float Raggedness = 0.035f;
constexpr float Swell = 0.09f;
constexpr float SwellLength = 3;

} // namespace

std::vector<Vec3> Road::Sample(bool withLeads) const
{
    const Spline* spline = Owner().Get<Spline>();
    if (!spline || spline->knots.empty())
        return {};

    Spline curve;
    curve.knots = spline->knots;
    if (withLeads)
    {
        // Goes backwards because each knot is put in front of the last, which leaves `leadIn` in
        // its listed order. The offsets count from the spline's own first knot, since the front of
        // `curve` changes with each insertion.
        for (auto offset = leadIn.rbegin(); offset != leadIn.rend(); ++offset)
            curve.knots.insert(curve.knots.begin(), spline->knots.front() + *offset);
        curve.knots.insert(curve.knots.end(), leadOut.begin(), leadOut.end());
    }

    std::vector<Vec3> course{GetTransform().ToWorld(curve.knots.front())};
    for (std::size_t knot = 0; knot + 1 < curve.knots.size(); ++knot)
    {
        const float length = glm::distance(curve.knots[knot], curve.knots[knot + 1]);
        // A gap 10 long gets 15 steps. Two knots in the same place get none, so the loop neither
        // divides by zero nor repeats a point.
        const float steps = std::min(std::ceil(length / Step), MostStepsBetweenKnots);
        for (float step = 1; step <= steps; ++step)
            course.push_back(GetTransform().ToWorld(curve.PointAt(static_cast<float>(knot) + step / steps)));
    }
    return course;
}

// Runs from the left verge to the right one. Two colours give five vertices: verge, edge, middle,
// edge, verge. Swell and stray depend on the side but not on the band, so the bands of a side
// shift in proportion and the verge keeps its width.
std::vector<Vertex> Road::CrossSection(const Vec3& middle, const Vec3& right) const
{
    std::vector<Vertex> section;
    const int bands = static_cast<int>(colors.size());
    for (int band = -bands; band <= bands; ++band)
    {
        const int outwards = std::abs(band);
        const bool isVerge = outwards == bands;
        const float share = isVerge ? 1 : static_cast<float>(outwards) / static_cast<float>(bands - 1);
        const float swell = 1 + Swell * Noise(Vec2(middle.x, middle.z) / SwellLength, band < 0);
        const float stray = Raggedness * width * Jitter(middle + Vec3(0, band < 0, 0)).x;
        const float offset = (width / 2 * swell + stray) * share + (isVerge ? vergeWidth : 0);
        const Vec3 point = middle + right * (band < 0 ? -offset : offset) + Axis::Up * Lift;
        section.emplace_back(point, Brightened(isVerge ? vergeColor : colors[outwards], Jitter(point).x * mottle));
    }
    return section;
}

void Road::Build(SceneryDraft& draft) const
{
    const std::vector<Vec3> course = Course();
    Triangles& triangles = draft.triangles[{.showsSharpShadows = true}];
    std::vector<Vertex> behind;
    for (std::size_t i = 0; i < course.size(); ++i)
    {
        // Takes the direction from up to two points back to two points ahead, which evens out
        // bends; at the ends it uses what points there are.
        const Vec3 along = course[std::min(i + 2, course.size() - 1)] - course[i < 2 ? 0 : i - 2];
        const std::vector<Vertex> ahead = CrossSection(course[i], Normalized(glm::cross(Axis::Up, along)));
        // `behind` is empty at the first point, so faces start with the second.
        for (std::size_t left = 0; left + 1 < behind.size(); ++left)
        {
            AddFace(triangles, {behind[left], ahead[left], ahead[left + 1]});
            AddFace(triangles, {behind[left], ahead[left + 1], behind[left + 1]});
        }
        behind = ahead;
    }
}

bool Road::AppendOtherInputs(std::string& bytes) const
{
    // Without a spline there is no road, as with a spline without knots.
    const Spline* spline = Owner().Get<Spline>();
    return AppendFingerprint(spline ? spline->knots : std::vector<Vec3>{}, bytes);
}

void Road::OnContentLoaded()
{
    if (!Owner().Get<Spline>())
        throw Zorva::ContentError("a road needs a Spline on its object");
    // `CrossSection` divides by one less than the number of colours, so a single colour would
    // divide by zero.
    if (colors.size() < 2)
        throw Zorva::ContentError("\"colors\" needs one for the middle and one for the edges");
}

} // namespace Kelvo
