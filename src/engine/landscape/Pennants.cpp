/*
 * Draws each flag from its pole outwards as ten stiff copies of one mesh, each starting where the
 * last ended. No pose is stored between draws: it follows from the clock, the pole's place and the
 * share of the length reached.
 */
#include "engine/landscape/Pennants.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace Kelvo {
namespace {

constexpr float Pieces = 10;
constexpr float TipHeight = 0.12f;

/// In radians of the ripple: how fast it runs, and how much of it fits on a flag.
constexpr double RippleSpeed = 5;
constexpr float RippleLength = 7;
/// Degrees, at the tip.
constexpr float Swing = 55;
constexpr float Flap = 16;

} // namespace

void Pennants::Draw(DrawList& list) const
{
    if (!cloth)
        return;

    const float length = size.x / Pieces;
    for (const Vec3& pole : poles)
    {
        Vec3 position = GetTransform().ToWorld(pole);
        for (float piece = 0; piece < Pieces; ++piece)
        {
            const float share = (piece + 1) / Pieces;
            // The share is subtracted, so the ripple runs towards the tip. Adding the pole's x and
            // z puts flags out of step where those sums differ.
            const double phase = Time::Now() * RippleSpeed - share * RippleLength + pole.x + pole.z;
            const Vec2 turn = Vec2(Flap * std::cos(phase), Swing * std::sin(phase)) * std::sqrt(share);
            const Quat rotation = FromEuler({turn.x, bearing + turn.y, 0});
            // Dividing by `Pieces - 1` gives piece 0 the full height and piece 9 `TipHeight` of
            // it.
            const Vec3 scale{1, size.y * Lerp(1.0f, TipHeight, piece / (Pieces - 1)), length};
            list.AddMesh(cloth, PoseMatrix(position, rotation, scale), GetMaterial(), Color{}, false);
            position += rotation * Axis::Forward * length;
        }
    }
}

void Pennants::OnContentLoaded()
{
    if (!cloth)
        throw Zorva::ContentError("\"cloth\" is missing");
}

} // namespace Kelvo
