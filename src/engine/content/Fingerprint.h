#pragma once

#include "engine/content/Reading.h"

#include <cstring>
#include <optional>
#include <ranges>
#include <string>

// The authored fields of a record as bytes, so that two records compare cheaply: equal bytes mean equal fields.
// Floats count by their bits, so 0 and -0 differ. An asset that is a record counts by its fields, as it may be
// written in place and then is new on each load. Other assets, templates and references count by their address,
// which is the same for a whole run only for those loaded from a content file.

namespace Kelvo {

template <class T>
bool AppendFingerprint(const T& value, std::string& bytes);

/// The bytes of a value as they lie in memory: only for plain values without gaps between their fields.
template <class T>
void AppendBits(const T& value, std::string& bytes)
{
    char bits[sizeof(T)];
    std::memcpy(bits, &value, sizeof(T));
    bytes.append(bits, sizeof(T));
}

namespace Detail {

template <class T>
bool AppendAuthoredFields(const T& record, std::string& bytes)
{
    bool whole = true;
    Zorva::ForEachFieldOf<T>([&]<class Descriptor>(Descriptor) {
        const auto& value = record.*Descriptor::pointer;
        if constexpr (Authorable<std::remove_cvref_t<decltype(value)>>)
            whole = whole && AppendFingerprint(value, bytes);
    });
    return whole;
}

template <class T>
bool AppendItems(const T& range, std::string& bytes)
{
    AppendBits(std::ranges::size(range), bytes);
    for (const auto& item : range)
        if (!AppendFingerprint(item, bytes))
            return false;
    return true;
}

} // namespace Detail

/// False for a type that it cannot put into bytes; then `bytes` holds part of the record.
template <class T>
bool AppendFingerprint(const T& value, std::string& bytes)
{
    if constexpr (Zorva::Described<T>)
        return Detail::AppendAuthoredFields(value, bytes);
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        AppendBits(value, bytes);
    else if constexpr (std::same_as<T, Color>)
        AppendBits(Vec4(value.r, value.g, value.b, value.a), bytes);
    else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat>)
        AppendBits(value, bytes);
    else if constexpr (std::same_as<T, std::string>)
        Detail::AppendItems(value, bytes);
    else if constexpr (std::same_as<T, Template>)
        AppendBits(value ? &value.Root() : nullptr, bytes);
    else if constexpr (requires {
                           typename T::element_type;
                           requires Zorva::Described<typename T::element_type>;
                       })
    {
        AppendBits(value != nullptr, bytes);
        return !value || AppendFingerprint(*value, bytes);
    }
    else if constexpr (requires { value.get(); })
        AppendBits(static_cast<const void*>(value.get()), bytes);
    else if constexpr (requires { value.Get(); })
        AppendBits(static_cast<const void*>(value.Get()), bytes);
    else if constexpr (requires {
                           value.first;
                           value.second;
                       })
        return AppendFingerprint(value.first, bytes) && AppendFingerprint(value.second, bytes);
    else if constexpr (requires { value.has_value(); })
    {
        AppendBits(value.has_value(), bytes);
        return !value || AppendFingerprint(*value, bytes);
    }
    else if constexpr (std::ranges::sized_range<T>)
        return Detail::AppendItems(value, bytes);
    else
        return false;
    return true;
}

} // namespace Kelvo
