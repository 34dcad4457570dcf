#pragma once

#include "base/Describe.h"

#include <string>

namespace Zorva::Core {

/// Counts up to a duration, in seconds. A default one is done already.
struct Timer
{
    Timer() = default;
    explicit Timer(float duration) : duration(duration) {}

    bool Done() const { return timer >= duration; }
    float NormalizedTime() const;

    /// Reports completion one call late: the call that reaches the duration still returns false.
    bool Update(float deltaTime);
    /// Wraps around, and reports it in the same call.
    bool UpdateLooped(float deltaTime);

    void Restart() { Restart(duration); }
    void Restart(float newDuration) { *this = Timer(newDuration); }
    void ForceComplete() { timer = duration; }

    std::string ToString() const;

    float duration = 0;
    float timer = 0;
    bool firtCompleteFlag = false;
};
BOOST_DESCRIBE_STRUCT(Timer, (), (duration, timer))

} // namespace Zorva::Core
