/*
 * Lets a hash map be stored through two described lists: the entries are copied into them before
 * writing, and the map is rebuilt from them after reading. In between, the lists may be stale, and
 * changes to the map do not reach them.
 */
#pragma once

#include "base/Describe.h"
#include "base/Errors.h"

#include <unordered_map>
#include <vector>

namespace Zorva::Save {

/// A dictionary that is stored as two parallel lists: `{ "keys": [...], "values": [...] }`.
template <class K, class V>
class SerializedDictionary : public std::unordered_map<K, V>
{
public:
    void OnBeforeSerialize()
    {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this)
        {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Surplus values are ignored.
    void OnAfterDeserialize()
    {
        this->clear();
        // The keys set the length: two keys with three values give two entries.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!this->try_emplace(keys[i], At(values, i)).second)
                throw DuplicateKeyError("A key is listed twice");
    }

    void OnContentLoaded() { OnAfterDeserialize(); }

private:
    std::vector<K> keys;
    std::vector<V> values;

    BOOST_DESCRIBE_CLASS(SerializedDictionary, (), (), (), (keys, values))
};

} // namespace Zorva::Save
