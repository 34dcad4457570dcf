#pragma once

#include <cstdint>
#include <string_view>

namespace Kelvo {

/// The number that stands for an animator state, an animator parameter or a material property of this name.
constexpr std::int32_t NameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
    return static_cast<std::int32_t>(hash);
}

} // namespace Kelvo
