#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace Kelvo {

/// Pixels in memory, top row first: red, green and blue, already multiplied by the opacity that follows them.
struct Picture
{
    Int2 size;
    std::vector<std::uint8_t> bytes;
    /// Where that corner lies, from the point that the picture is placed by.
    Int2 bottomLeft;
};

} // namespace Kelvo
