#pragma once

// Everything that gameplay needs. A header that only declares components can do with ecs/Entity.h.

#include "ecs/BitSetFactory.h"
#include "ecs/Filter.h"
#include "ecs/SystemBase.h"
#include "ecs/Tag.h"
#include "ecs/TypeManager.h"
#include "ecs/World.h"

namespace Zorva::Ecs {

/// Registers this package's component types.
void Register();

/// Runs this package's start-up hooks. Registered types and their pool hooks stay.
void ResetStatics();

} // namespace Zorva::Ecs
