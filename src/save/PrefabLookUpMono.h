#pragma once

#include "engine/content/Template.h"
#include "save/SerializedDictionary.h"

namespace Zorva::Save {

/// Turns the id that a save holds back into a template.
class PrefabLookUpMono : public Kelvo::Behaviour
{
public:
    using PrefabDictionary = SerializedDictionary<std::string, Kelvo::Template>;

    Kelvo::Template GetPrefab(const std::string& prefabId) const
    {
        const auto found = prefabDictionary.find(prefabId);
        if (found == prefabDictionary.end())
            throw KeyError("No template has the id \"" + prefabId + "\"");
        return found->second;
    }

    PrefabDictionary prefabDictionary;
};
BOOST_DESCRIBE_STRUCT(PrefabLookUpMono, (), (prefabDictionary))

/// Names the template that its object was made from.
class PrefabIdMono : public Kelvo::Behaviour
{
public:
    std::string id;
};
BOOST_DESCRIBE_STRUCT(PrefabIdMono, (), (id))

} // namespace Zorva::Save
