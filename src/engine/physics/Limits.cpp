/*
 * Rejects authored values that the simulation could not cope with, by way of one range check that
 * the others share.
 */
#include "engine/physics/Limits.h"

#include "base/Errors.h"

#include <fmt/format.h>

namespace Kelvo {

void CheckRange(std::string_view field, float value, float lowest, float highest)
{
    // Both ends are allowed, so a bounce of exactly 0 or 1 passes.
    if (value < lowest || value > highest)
        throw Zorva::ContentError(fmt::format("\"{}\" must be from {} to {}", field, lowest, highest));
}

void CheckSize(std::string_view field, float size)
{
    CheckRange(field, size, SmallestSize, LargestSize);
}

void CheckOffset(std::string_view field, const Vec3& offset)
{
    // The limit holds for each coordinate, not for the length: (10000, 10000, 10000) passes.
    for (const float distance : {offset.x, offset.y, offset.z})
        CheckRange(field, distance, -LargestSize, LargestSize);
}

void CheckMass(float mass)
{
    CheckRange("mass", mass, 0.001f, 100000);
}

void CheckSurface(float friction, float bounce)
{
    CheckRange("friction", friction, 0, 10);
    CheckRange("bounce", bounce, 0, 1);
}

} // namespace Kelvo
