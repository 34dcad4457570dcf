/*
 * Hashes points into repeatable offsets and blends those at the corners of a unit grid into smooth
 * noise. The seed serves as the third coordinate of each corner.
 */
#include "engine/math/Noise.h"

#include "engine/math/Random.h"

#include <bit>

namespace Kelvo {

Vec3 Jitter(const Vec3& point)
{
    constexpr std::uint64_t Mixer = 0x9E3779B97F4A7C15;
    std::uint64_t seed = 0;
    for (int axis = 0; axis < 3; ++axis)
    {
        // Adding zero turns -0 into 0.
        seed = (seed ^ std::bit_cast<std::uint32_t>(point[axis] + 0.0f)) * Mixer;
        // Multiplying carries bits only upwards, so the high half is folded down before the next
        // axis.
        seed ^= seed >> 32;
    }
    RandomStream random(seed);
    return {random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
}

float Noise(Vec2 point, int seed)
{
    const Vec2 cell = glm::floor(point);
    // These weights are flat at 0 and 1, so neighbouring cells meet without a crease.
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto corner = [&](float x, float y) { return Jitter({cell + Vec2(x, y), seed}).x; };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

} // namespace Kelvo
