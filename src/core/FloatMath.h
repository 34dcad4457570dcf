#pragma once

#include <cmath>

namespace Zorva::Core::FloatMath {

/// The blend factor that closes the same share of a gap each second at any frame rate.
inline float LerpT(float deltaTime, float sharpness)
{
    return 1 - std::exp(-sharpness * deltaTime);
}

} // namespace Zorva::Core::FloatMath
