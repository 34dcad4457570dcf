#pragma once

#include "ecs/Filter.h"
#include "ecs/SystemManager.h"

namespace Zorva::Ecs {

/// The logic of one concern. There is no virtual update: whoever drives the level calls each system by name.
///
/// A system has no manager yet while its constructor runs, so set-up belongs in an operation of its own.
class SystemBase
{
public:
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;
    virtual ~SystemBase() = default;

    World& world() const { return Manager().world; }
    Filter Q(int tag = 0) const { return world().Q(tag); }

    template <class T>
    T& Get() const
    {
        return Manager().Get<T>();
    }

    /// Null if nothing was injected under exactly this type.
    template <class T>
    T* GetInjection() const
    {
        return world().GetInjection<T>();
    }

protected:
    SystemBase() = default;

private:
    friend class SystemManager;

    SystemManager& Manager() const { return Require(systemManager, "the system's manager"); }

    SystemManager* systemManager = nullptr;
};

} // namespace Zorva::Ecs
