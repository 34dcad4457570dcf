/*
 * Registers the package's tag component and puts its shared state through the start-up resets.
 */
#include "ecs/Ecs.h"

#include "ecs/ComponentIdManager.h"

namespace Zorva::Ecs {

void Register()
{
    TypeManager::Register<TagComp>();
}

void ResetStatics()
{
    ComponentIdManager::Reset();
    Tag::Reset();
    FilterExtensions::Init();
}

} // namespace Zorva::Ecs
