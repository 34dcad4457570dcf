#include "engine/math/Random.h"

#include <cmath>

namespace Kelvo {

std::uint32_t RandomStream::Next()
{
    // A counter with a large odd stride, scrambled so that neighbouring seeds give unrelated streams.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(bits >> 32);
}

float RandomStream::Range(float from, float to)
{
    constexpr float largest = 0xFFFFFF;
    return std::lerp(from, to, static_cast<float>(Next() >> 8) / largest);
}

int RandomStream::Between(int from, int to)
{
    if (to <= from)
        return from;
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>((Next() * count) >> 32));
}

} // namespace Kelvo
