#pragma once

#include "ecs/TypeManager.h"

#include <span>
#include <string>

/// Numbers the registered component types from 1, in registration order.
namespace Zorva::Ecs::ComponentIdManager {

/// Assigns the ids, unless every type has one already. Each world and each function below calls it.
void Init();

/// A start-up hook. The next `Init` assigns the same ids again.
void Reset();

/// One more than the number of types, as it counts id 0.
int NumberOfComponents();

const ComponentType& GetComponentType(int componentId);
ComponentPoolType GetComponentPoolType(int componentId);

/// Each simple name followed by a comma.
std::string GetComponentNames(std::span<const int> componentIds);

} // namespace Zorva::Ecs::ComponentIdManager
