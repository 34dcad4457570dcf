/*
 * Registers the tween component and the behaviour that hosts ownerless routines through the
 * bridge.
 */
#include "tween/Register.h"

#include "bridge/RegisterTypes.h"
#include "tween/TweenSystem.h"

namespace Zorva::Tween {

void Register(Kelvo::Registry& registry)
{
    EcsKelvo::RegisterTypes<TweenComp, TweenRunner::TweenRunnerMono>(registry);
}

} // namespace Zorva::Tween
