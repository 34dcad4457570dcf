#pragma once

#include "base/Describe.h"

#include <fmt/format.h>

#include <any>
#include <vector>

namespace Zorva::Services {

/// The values of one request to a service. There is only one map, which every `New` empties: use it up at once,
/// and never keep it.
class ParameterMap
{
public:
    ParameterMap(const ParameterMap&) = delete;
    ParameterMap& operator=(const ParameterMap&) = delete;

    /// A fresh id at every call, also for a known name. It means nothing outside this run.
    static int Hash(std::string_view key);
    static const std::string& GetHashName(int hash);

    static ParameterMap& New();

    template <class T>
    ParameterMap& Set(int key, T value)
    {
        Store({key, std::move(value), TextOf<T>});
        return *this;
    }

    /// A `KeyError` if the key is absent, a `CastError` if its value is not exactly a T.
    template <class T>
    T Get(int key) const
    {
        return std::any_cast<T>(ValueAs(typeid(T), key));
    }

    /// An absent key resets `value`. A value of another type still raises.
    template <class T>
    bool TryGet(int key, T& value) const
    {
        const bool present = Has(key);
        value = present ? Get<T>(key) : T{};
        return present;
    }

    bool Has(int key) const;

    std::string ToString() const;

private:
    struct Entry
    {
        int key;
        std::any value;
        std::string (*text)(const std::any& value);
    };

    ParameterMap() = default;

    template <class T>
    static std::string TextOf([[maybe_unused]] const std::any& value)
    {
        if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", std::any_cast<const T&>(value));
        else
            return SimpleName(typeid(T));
    }

    void Store(Entry entry);
    const std::any& ValueAs(const std::type_info& type, int key) const;

    /// In the order in which the keys were first set.
    std::vector<Entry> values;
};

} // namespace Zorva::Services
