/*
 * Runs routines that spread their work over frames. `Start` takes the first step at once, and
 * `Step` takes one more in each later frame until the steps end, fail or are stopped. Ended
 * routines are only marked, and stay in the list until `Sweep`.
 */
#include "engine/scene/Routines.h"

#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace Kelvo {
namespace {

/// Runs until some level yields `NextStep` and returns true, or until `steps` have ended or been stopped.
bool RunToNextStep(Zorva::Steps& steps, const bool& stopped)
{
    do
    {
        // The innermost level goes first. When it ends, this level advances, and if that yields
        // new nested steps, the loop starts them without waiting a frame. `stopped` is a
        // reference, so a stop made during the step is seen here.
        if (steps.Nested() && RunToNextStep(*steps.Nested(), stopped))
            return true;
        if (stopped || !steps.Advance())
            return false;
    } while (steps.Nested());
    return true;
}

} // namespace

Zorva::Steps WaitSeconds(float seconds)
{
    const double end = Time::Now() + seconds;
    // The test comes after the yield, so even 0 seconds wait for one step.
    do
        co_yield Zorva::NextStep;
    while (Time::Now() < end);
}

RoutineId Routines::Start(Behaviour& host, Zorva::Steps steps)
{
    if (!host.Owner().IsActive())
        throw Zorva::InvalidOperationError("\"" + host.Owner().Path() + "\" is inactive and cannot host a routine");

    // The count is raised first, so no routine gets the id 0, which is `None`.
    Routine& routine = routines.emplace_back(Routine{RoutineId{++issued}, host, std::move(steps)});
    Step(routine);
    return routine.id;
}

void Routines::Stop(RoutineId id)
{
    for (Routine& routine : routines)
        routine.ended |= routine.id == id;
}

void Routines::StopAllOf(const Behaviour& host)
{
    for (Routine& routine : routines)
        routine.ended |= routine.host.Get() == &host;
}

void Routines::Step()
{
    // Routines started during this loop join its end, but `lastFrame` shows that they have had
    // their step.
    for (Routine& routine : routines)
        if (!routine.ended && routine.lastFrame != Time::Frame())
            Step(routine);
}

void Routines::Sweep()
{
    routines.remove_if([](const Routine& routine) { return routine.ended; });
}

void Routines::Step(Routine& routine)
{
    routine.lastFrame = Time::Frame();
    // Stays false when the steps throw, which ends the routine.
    bool goesOn = false;
    Guarded(*routine.host, [&] { goesOn = RunToNextStep(routine.steps, routine.ended); });
    routine.ended |= !goesOn;
}

} // namespace Kelvo
