#pragma once

#include "base/Describe.h"

#include <any>
#include <functional>

namespace Zorva::Core::ReflectionUtils {

/// A copy of the described field of that name, or else what the described accessor returns, or else nothing. Private,
/// static and inherited members count too.
template <Described T>
std::any ZorGet(const T& instance, std::string_view fieldOrPropertyName)
{
    using namespace boost::describe;
    constexpr unsigned everywhere = mod_any_access | mod_inherited;

    std::any value;
    const auto read = [&]<class Member>(Member) {
        using Pointer = decltype(Member::pointer);
        if (value.has_value() || fieldOrPropertyName != Member::name)
            return;
        if constexpr (requires { value = std::invoke(Member::pointer, instance); })
            value = std::invoke(Member::pointer, instance);
        else if constexpr (requires { value = Member::pointer(); })
            value = Member::pointer();
        else if constexpr (std::is_object_v<std::remove_pointer_t<Pointer>> && requires { value = *Member::pointer; })
            value = *Member::pointer;
    };
    boost::mp11::mp_for_each<describe_members<T, everywhere>>(read);
    boost::mp11::mp_for_each<describe_members<T, everywhere | mod_static>>(read);
    boost::mp11::mp_for_each<describe_members<T, everywhere | mod_function>>(read);
    boost::mp11::mp_for_each<describe_members<T, everywhere | mod_function | mod_static>>(read);
    return value;
}

} // namespace Zorva::Core::ReflectionUtils
