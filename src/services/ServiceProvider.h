#pragma once

#include "engine/scene/Object.h"

namespace Zorva::Services {

/// The root of the tree of services and their handlers, which is made from a resource and outlives every scene.
class ServiceProvider : public Kelvo::Behaviour
{
public:
    /// Makes the tree on first use. Null, with an error in the log each time, if the resource is missing.
    static ServiceProvider* Instance();
    static void LoadServices() { Instance(); }

    template <class T>
    T* GetService() const
    {
        return Owner().GetInChildren<T>();
    }

private:
    static inline Kelvo::Ref<ServiceProvider> instance;
};

} // namespace Zorva::Services
