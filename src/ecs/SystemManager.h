#pragma once

#include "base/Event.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Zorva::Ecs {

class SystemBase;
class World;

/// One system of each type for one world, which must outlive the manager.
class SystemManager
{
public:
    explicit SystemManager(World& world);
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;
    ~SystemManager();

    /// Makes the system on the first request.
    template <class T>
    T& Get()
    {
        if (SystemBase* system = Find(typeid(T)))
            return static_cast<T&>(*system);
        return static_cast<T&>(Add(std::make_unique<T>(), typeid(T)));
    }

    /// Announces the system and stores it. A second one of that type is a `DuplicateKeyError`.
    SystemBase& Add(std::unique_ptr<SystemBase> system, const std::type_info& type);

    World& world;

    /// Raised before the system is stored, so a listener must not ask for the type that it is being shown.
    Event<SystemBase&> onNewSystem;

private:
    SystemBase* Find(const std::type_info& type) const;

    std::unordered_map<std::type_index, std::unique_ptr<SystemBase>> systems;
};

} // namespace Zorva::Ecs
