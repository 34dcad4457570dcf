/*
 * Keeps two maps that work together: one owns the operations of each registered C++ type, the
 * other leads from names to entries of the first. Lookup by object goes by its dynamic type, so a
 * behaviour is found whichever name content used for it.
 */
#include "engine/content/Registry.h"

namespace Kelvo {

const BehaviourClass* Registry::FindClass(std::string_view name) const
{
    const auto found = names.find(name);
    return found == names.end() ? nullptr : found->second;
}

const BehaviourClass& Registry::ClassOf(const Behaviour& behaviour) const
{
    const BehaviourClass* found = FindClassOf(behaviour);
    if (!found)
        throw Zorva::InvalidOperationError(Zorva::SimpleName(typeid(behaviour)) + " is not a registered class");
    return *found;
}

const BehaviourClass* Registry::FindClassOf(const Behaviour& behaviour) const
{
    const auto found = classes.find(typeid(behaviour));
    return found == classes.end() ? nullptr : &found->second;
}

std::vector<std::string> Registry::ClassNames() const
{
    const auto keys = std::views::keys(names);
    return {keys.begin(), keys.end()};
}

void Registry::Add(std::string name, std::type_index type, const BehaviourClass& operations)
{
    // A type that is already present keeps its first operations, so an alias such as a second name
    // for one class shares that entry. The name map can hold its address because an unordered_map
    // does not move its elements when it grows.
    const BehaviourClass* added = &classes.try_emplace(type, operations).first->second;
    const auto entry = names.try_emplace(std::move(name), added).first;
    if (entry->second != added)
        throw Zorva::DuplicateKeyError("Two classes are registered as " + entry->first);
}

} // namespace Kelvo
