/*
 * Hands out integer ids for string keys and stores one request's values under them. The names sit
 * in one table for the whole run, and requests reuse a single map. Each value is kept as
 * `std::any` beside a function that prints it, so text can be made without knowing the type.
 */
#include "services/ParameterMap.h"

#include "base/Errors.h"

#include <algorithm>
#include <map>
#include <set>

namespace Zorva::Services {
namespace {

struct Names
{
    int hash = 0;
    std::set<std::string> keySet;
    /// Points into `keySet`.
    std::map<int, const std::string*> hashToKey;
};

/// Made on first use, because keys are registered while other statics are being initialized.
Names& Registered()
{
    static Names names;
    return names;
}

} // namespace

int ParameterMap::Hash(std::string_view key)
{
    auto& [hash, keySet, hashToKey] = Registered();
    // Hashing the same new name twice at the start gives ids 1 and 2 for one string. Set nodes
    // stay put on insertion, so the pointers remain valid.
    hashToKey[++hash] = &*keySet.emplace(key).first;
    return hash;
}

const std::string& ParameterMap::GetHashName(int hash)
{
    const auto& hashToKey = Registered().hashToKey;
    const auto found = hashToKey.find(hash);
    if (found == hashToKey.end())
        throw KeyError(fmt::format("No name is registered for the id {}", hash));
    return *found->second;
}

ParameterMap& ParameterMap::New()
{
    static ParameterMap parameterMap;
    parameterMap.values.clear();
    return parameterMap;
}

bool ParameterMap::Has(int key) const
{
    return std::ranges::find(values, key, &Entry::key) != values.end();
}

std::string ParameterMap::ToString() const
{
    std::string text = "Params: ";
    // An id that did not come from `Hash` can be set and read, but raises a `KeyError` here.
    for (const Entry& entry : values)
        text += fmt::format("{}:{}, ", GetHashName(entry.key), entry.text(entry.value));
    return text;
}

void ParameterMap::Store(Entry entry)
{
    // Replacing keeps the key's place and swaps its text function too, so a key may change type.
    if (const auto known = std::ranges::find(values, entry.key, &Entry::key); known != values.end())
        *known = std::move(entry);
    else
        values.push_back(std::move(entry));
}

const std::any& ParameterMap::ValueAs(const std::type_info& type, int key) const
{
    const auto found = std::ranges::find(values, key, &Entry::key);
    if (found == values.end())
        throw KeyError(fmt::format("The parameters have no key {}", key));
    // Nothing is converted: a stored `int` cannot be read as a `float`.
    if (found->value.type() != type)
        throw CastError(fmt::format("Parameter {} is not of type {}", key, SimpleName(type)));
    return found->value;
}

} // namespace Zorva::Services
