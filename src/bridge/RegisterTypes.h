#pragma once

#include "bridge/SerializedComponent.h"
#include "ecs/TypeManager.h"
#include "engine/content/Registry.h"

namespace Zorva::EcsKelvo {

namespace Detail {

/// "HealthComp" gives "HealthSerialized".
std::string AuthoringNameOf(const std::type_info& component);

template <class T>
void RegisterType(Kelvo::Registry& registry)
{
    if constexpr (Ecs::Component<T>)
    {
        Ecs::TypeManager::Register<T>();
    }
    else if constexpr (std::derived_from<T, SerializedComponentBase>)
    {
        static_assert(Described<T>, "An authoring class needs a description that names its base");
        using C = typename T::ComponentType;
        constexpr bool isAlias = std::same_as<T, SerializedComponent<C>>;
        Ecs::TypeManager::Register<C>();
        registry.Class<T>(isAlias ? AuthoringNameOf(typeid(C)) : SimpleName(typeid(T)));
    }
    else
    {
        registry.Classes<T>();
    }
}

} // namespace Detail

/// Takes a package's components, authoring classes and other behaviours in one list. An authoring class brings its
/// component with it.
template <class... Types>
void RegisterTypes(Kelvo::Registry& registry)
{
    (Detail::RegisterType<Types>(registry), ...);
}

} // namespace Zorva::EcsKelvo
