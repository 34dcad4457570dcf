#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

// A record names its fields once, with BOOST_DESCRIBE_STRUCT beside it or BOOST_DESCRIBE_CLASS inside it. Content
// loading, cloning, save files and the cheat registry all work from that line. List only bases that are described.

namespace Zorva {

template <class T>
concept Described = boost::describe::has_describe_members<std::remove_cv_t<T>>::value;

/// How many fields ForEachFieldOf visits.
template <class T>
inline constexpr std::size_t FieldCount = [] {
    if constexpr (Described<T>)
        return boost::mp11::mp_size<boost::describe::describe_members<
            std::remove_cv_t<T>, boost::describe::mod_any_access | boost::describe::mod_inherited>>::value;
    else
        return std::size_t{0};
}();

/// Calls `visit(descriptor)` for each described field of T, inherited ones first. A descriptor has a `name` and a
/// member `pointer`. A type without a description has no fields.
template <class T, class Visit>
constexpr void ForEachFieldOf([[maybe_unused]] Visit&& visit)
{
    namespace describe = boost::describe;
    if constexpr (Described<T>)
        boost::mp11::mp_for_each<
            describe::describe_members<std::remove_cv_t<T>, describe::mod_any_access | describe::mod_inherited>>(visit);
}

/// Calls `visit(name, field)` for each described field of `record`.
template <class T, class Visit>
constexpr void ForEachField(T& record, Visit&& visit)
{
    ForEachFieldOf<T>([&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

/// The name of a type without its namespace, for messages.
std::string SimpleName(const std::type_info& type);

} // namespace Zorva
