#pragma once

#include "base/Steps.h"

namespace Zorva::Core {

/// Steps that a system drives itself, so they stand still whenever it is not called. Unlike in an engine routine,
/// nested steps start one `Update` after they were yielded.
class Routine
{
public:
    Routine() = default;
    explicit Routine(Steps steps) : enumerator(std::move(steps)) {}

    /// Takes one step, and returns true from the end on.
    bool Update();

    /// Lasts `seconds`, counting only the frames in which it is stepped.
    static Steps Wait(float seconds);

    Steps enumerator;
    bool done = false;
};

} // namespace Zorva::Core
