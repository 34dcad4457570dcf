#pragma once

#include "engine/EnginePart.h"

#include <cstdint>

namespace Kelvo {

/// Game time, in seconds.
class Time : public EnginePart<Time>
{
public:
    static constexpr float PhysicsStep = 1.0f / 60;

    /// A longer frame counts as this long, so that a stall moves nothing through a wall.
    static constexpr float LongestFrame = 0.1f;

    /// The length of this frame.
    static float Delta() { return Current().delta; }
    static double Now() { return Current().now; }
    /// Counts from 1; 0 before the first frame.
    static std::int64_t Frame() { return Current().frame; }

    /// How far the frame is past the latest physics step, from 0 up to 1 step.
    static float PhysicsLag() { return static_cast<float>(Current().unsimulated / PhysicsStep); }

    void BeginFrame(float seconds);

    /// True, and counts the step as taken, while a whole physics step is due.
    bool TakePhysicsStep();

private:
    float delta = 0;
    double now = 0;
    double unsimulated = 0;
    std::int64_t frame = 0;
};

} // namespace Kelvo
