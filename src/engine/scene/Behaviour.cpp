/*
 * Passes a behaviour's requests on to its owner or to the current stage, which does the actual
 * work.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"

namespace Kelvo {

Transform& Behaviour::GetTransform() const
{
    return owner->GetTransform();
}

void Behaviour::SetEnabled(bool enable)
{
    // Set first, so that `RefreshState` finds the new value.
    switchedOn = enable;
    Stage::Current().RefreshState(*this);
}

void Behaviour::Destroy()
{
    Stage::Current().Doom(*this);
}

bool Behaviour::IsBeingDestroyed() const
{
    // An owner on its way out takes its behaviours along.
    return doomed || owner->IsBeingDestroyed();
}

RoutineId Behaviour::StartRoutine(Zorva::Steps steps)
{
    return Stage::Current().routines.Start(*this, std::move(steps));
}

void Behaviour::StopRoutine(RoutineId routine)
{
    Stage::Current().routines.Stop(routine);
}

} // namespace Kelvo
