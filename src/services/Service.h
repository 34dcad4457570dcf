#pragma once

#include "engine/device/Application.h"
#include "services/Handler.h"
#include "services/ServiceProvider.h"

namespace Zorva::Services {

/// Base of a service T, which lives below the provider and has its handlers below itself.
template <class T>
class Service : public Kelvo::Behaviour
{
public:
    /// Null when there is no provider, or no T below it.
    static T* Instance()
    {
        LoadInstance();
        return cachedInstance.Get();
    }

    static void LoadInstance()
    {
        if (cachedInstance)
            return;
        const ServiceProvider* provider = ServiceProvider::Instance();
        cachedInstance = provider ? provider->GetService<T>() : nullptr;
    }

    /// Those on active objects that implement TT, in tree order.
    template <class TT>
    std::vector<HandlerRef<TT>> GetHandlers() const
    {
        std::vector<HandlerRef<TT>> found;
        Owner().template ForEachInChildren<Handler>([&](Handler& handler) {
            if ((!handler.editorOnly || Kelvo::Application::IsEditor()) && dynamic_cast<TT*>(&handler))
                found.emplace_back(handler);
        });
        return found;
    }

    template <class TT>
    HandlerRef<TT> GetHandler() const
    {
        const std::vector<HandlerRef<TT>> found = GetHandlers<TT>();
        if (found.empty())
            throw ContentError("The service has no " + SimpleName(typeid(TT)));
        return found.front();
    }

protected:
    Service() = default;

private:
    static inline Kelvo::Ref<T> cachedInstance;
};

} // namespace Zorva::Services
