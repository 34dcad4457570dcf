/*
 * Makes a new host object for each call and starts the routine there, so routines never share a
 * host.
 */
#include "core/EasyCoroutine.h"

#include "engine/scene/Object.h"

namespace Zorva::Core {

Kelvo::RoutineId EasyCoroutine::Run(Steps routine, bool dontDestroyOnLoad)
{
    Kelvo::Object& host = Kelvo::Object::Create("EasyCoroutine");
    if (dontDestroyOnLoad)
        host.KeepAcrossScenes();
    return host.Add<EasyCoroutine>().StartRoutine(std::move(routine));
}

} // namespace Zorva::Core
