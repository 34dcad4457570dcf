/*
 * Registers the input types and has the finger manager created once the first scene has loaded.
 */
#include "input/Register.h"

#include "bridge/RegisterTypes.h"
#include "input/FingerManagerMono.h"
#include "input/JoyStickComp.h"

namespace Zorva::Input {

void Register(Kelvo::Registry& registry)
{
    EcsKelvo::RegisterTypes<FingerManagerMono, JoyStickSerialized>(registry);
    registry.afterFirstScene.Subscribe(FingerManagerMono::InitRuntime);
}

} // namespace Zorva::Input
