/*
 * Easing curves as plain functions that fit `EasingFunction`; each maps 0 to 0 and 1 to 1, and
 * none clamps its input.
 */
#pragma once

namespace Zorva::Tween {

using EasingFunction = float (*)(float normalizedTime);

namespace Easing {

constexpr float Linear(float t)
{
    return t;
}

constexpr float SmoothStart3(float t)
{
    return t * t * t;
}

constexpr float SmoothStop2(float t)
{
    return 1 - (1 - t) * (1 - t);
}

// `SmoothStart3` turned round: 0.5 gives 1 - 0.125 = 0.875.
constexpr float SmoothStop3(float t)
{
    return 1 - SmoothStart3(1 - t);
}

} // namespace Easing

} // namespace Zorva::Tween
