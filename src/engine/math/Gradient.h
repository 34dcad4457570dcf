#pragma once

#include "base/Errors.h"
#include "engine/math/Math.h"

#include <vector>

namespace Kelvo {

/// Blends between `keys`, which are spread evenly from share 0 to share 1. An `IndexError` if there are none.
template <class T>
T AtShare(const std::vector<T>& keys, float share)
{
    const int last = static_cast<int>(keys.size()) - 1;
    const float place = share > 0 ? std::min(share, 1.0f) * static_cast<float>(last) : 0;
    const int before = static_cast<int>(place);
    return Lerp(Zorva::At(keys, before), Zorva::At(keys, std::min(before + 1, last)), place - std::floor(place));
}

} // namespace Kelvo
