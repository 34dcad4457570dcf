/*
 * Clamps each frame's length, adds it to game time and saves it up for fixed physics steps: from
 * nothing saved, 0.04 s pays for two and leaves about 0.007 s.
 */
#include "engine/scene/Time.h"

#include "engine/math/Math.h"

namespace Kelvo {

void Time::BeginFrame(float seconds)
{
    delta = Clamp(seconds, 0, LongestFrame);
    now += delta;
    unsimulated += delta;
    ++frame;
}

bool Time::TakePhysicsStep()
{
    if (unsimulated < PhysicsStep)
        return false;
    unsimulated -= PhysicsStep;
    return true;
}

} // namespace Kelvo
