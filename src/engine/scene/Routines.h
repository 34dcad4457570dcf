#pragma once

#include "base/Steps.h"
#include "engine/scene/Behaviour.h"

#include <list>

namespace Kelvo {

/// For an engine routine to yield: it goes on in the first frame by which `seconds` of game time have passed.
Zorva::Steps WaitSeconds(float seconds);

/// Steps the routines that behaviours host, in the order in which they were started.
class Routines
{
public:
    RoutineId Start(Behaviour& host, Zorva::Steps steps);
    void Stop(RoutineId id);
    void StopAllOf(const Behaviour& host);

    /// Steps every routine that has not had a step in this frame.
    void Step();

    /// Frees what has ended. Not while a routine is taking a step.
    void Sweep();

private:
    struct Routine
    {
        RoutineId id;
        Ref<Behaviour> host;
        Zorva::Steps steps;
        std::int64_t lastFrame = 0;
        bool ended = false;
    };

    static void Step(Routine& routine);

    // A list, because a step may start further routines.
    std::list<Routine> routines;
    std::uint64_t issued = 0;
};

} // namespace Kelvo
