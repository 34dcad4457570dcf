#pragma once

#include "base/Describe.h"
#include "engine/content/Template.h"

#include <algorithm>
#include <initializer_list>

// For `OnContentLoaded`. Systems trust their data, so this is where a slip in the content is caught.

namespace Game::Scripts {

/// Throws a `ContentError` about `field` unless the condition holds.
void Check(bool holds, std::string_view field, std::string_view demand);

namespace Detail {

template <class T>
bool IsGiven(const T& value)
{
    if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>)
        return static_cast<bool>(value);
    else if constexpr (requires { static_cast<bool>(value.front()); })
        return !value.empty() && std::ranges::all_of(value, [](const auto& item) { return IsGiven(item); });
    else
        return true;
}

} // namespace Detail

/// Every described reference, template, asset and text of `record` must be set and every list of them filled,
/// except for the `optional` fields.
template <class T>
void CheckReferences(const T& record, std::initializer_list<std::string_view> optional = {})
{
    Zorva::ForEachField(record, [&](std::string_view name, const auto& value) {
        Check(Detail::IsGiven(value) || std::ranges::count(optional, name) > 0, name, "must be given");
    });
}

} // namespace Game::Scripts
