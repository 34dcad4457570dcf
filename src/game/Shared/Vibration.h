#pragma once

#include "core/Timer.h"

/// Where haptics would be played. No platform has them switched on.
struct Vibration
{
    enum class HapticType
    {
        LightImpact,
        HeavyImpact
    };

    static bool HapticOn() { return false; }
    static void PlayHaptic(HapticType) {}
    static void PlayRepeatingHaptic(HapticType, float /*deltaTime*/) {}

    /// The pause between the pulses of a repeating haptic.
    static inline Zorva::Core::Timer timer{0.1f};
};
