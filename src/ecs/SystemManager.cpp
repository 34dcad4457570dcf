#include "ecs/SystemManager.h"

#include "base/Describe.h"
#include "ecs/SystemBase.h"

namespace Zorva::Ecs {

SystemManager::SystemManager(World& world) : world(world) {}

SystemManager::~SystemManager() = default;

SystemBase* SystemManager::Find(const std::type_info& type) const
{
    const auto found = systems.find(type);
    return found != systems.end() ? found->second.get() : nullptr;
}

SystemBase& SystemManager::Add(std::unique_ptr<SystemBase> system, const std::type_info& type)
{
    Require(system, "the system").systemManager = this;
    onNewSystem.Raise(*system);

    const auto [entry, stored] = systems.try_emplace(type, std::move(system));
    if (!stored)
        throw DuplicateKeyError(SimpleName(type) + " was made twice");
    return *entry->second;
}

} // namespace Zorva::Ecs
