#pragma once

#include <type_traits>
#include <typeinfo>

namespace Zorva::Ecs {

/// Base of every component: a record that can be default-constructed and moved. An entity holds at most one of a
/// type. List the type in its package's `Register` function before a world uses it.
///
/// Its default value must be the same every time it is made: for a trivially copyable type, even one with member
/// initializers or a default constructor of its own, the storage may make the default once and copy its bytes into
/// the rows that it frees.
struct IComponent
{};

template <class T>
concept Component = std::is_base_of_v<IComponent, T> && !std::is_const_v<T>;

[[noreturn]] void ThrowUnregistered(const std::type_info& type);
[[noreturn]] void ThrowWrongPool(const std::type_info& expected);
[[noreturn]] void ThrowUncopyable(const std::type_info& type);

template <Component T>
struct ComponentInfo
{
    /// `id`, or an `InvalidOperationError` if the type has none.
    static int Id()
    {
        if (id == 0) [[unlikely]]
            ThrowUnregistered(typeid(T));
        return id;
    }

    /// From 1. It is 0 until the type is registered and a world is made.
    static inline int id = 0;
};

} // namespace Zorva::Ecs
