#pragma once

#include "engine/scene/Behaviour.h"

namespace Zorva::Core {

/// Hosts one engine routine on an object of its own, which stays when the routine has ended.
class EasyCoroutine : public Kelvo::Behaviour
{
public:
    static Kelvo::RoutineId Run(Steps routine, bool dontDestroyOnLoad);
};

} // namespace Zorva::Core
