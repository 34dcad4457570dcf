#pragma once

// Everything that a system needs. A header that only declares components can do with bridge/SerializedComponent.h.

#include "bridge/BoundComps.h"
#include "bridge/GameObjectEntity.h"
#include "bridge/GameObjectEntityCreation.h"
#include "bridge/SerializedComponent.h"
#include "ecs/Ecs.h"
