/*
 * Advances a timer either up to its duration or round and round, and reports its progress as a
 * fraction or as text.
 */
#include "core/Timer.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

namespace Zorva::Core {

float Timer::NormalizedTime() const
{
    // A zero duration counts as complete, which also avoids dividing by it.
    return duration == 0 ? 1 : std::min(timer / duration, 1.0f);
}

bool Timer::Update(float deltaTime)
{
    if (Done())
        return true;
    // Clamping lands exactly on the duration, so `Done` holds at the next call: with duration 2,
    // 1.5 + 1 becomes 2.
    timer = std::min(timer + deltaTime, duration);
    return false;
}

bool Timer::UpdateLooped(float deltaTime)
{
    timer += deltaTime;
    if (!Done())
        return false;
    // Wrapping keeps the overshoot, but several durations passed in one call are still reported
    // once.
    timer = Kelvo::Repeat(timer, duration);
    return true;
}

std::string Timer::ToString() const
{
    return fmt::format("{}/{}", timer, duration);
}

} // namespace Zorva::Core
