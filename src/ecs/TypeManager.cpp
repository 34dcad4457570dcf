#include "ecs/TypeManager.h"

#include "base/Describe.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorva::Ecs {

namespace {

// Id 0 is never used.
constexpr std::size_t MaxTypes = BitSet::Capacity - 1;

constinit std::array<ComponentType, MaxTypes> components{};
constinit std::size_t numberOfTypes = 0;

} // namespace

std::span<const ComponentType> TypeManager::GetComponentTypes()
{
    return {components.data(), numberOfTypes};
}

void TypeManager::Add(const ComponentType& type)
{
    if (std::ranges::count(GetComponentTypes(), type.id, &ComponentType::id) > 0)
        return;
    if (numberOfTypes == MaxTypes)
        throw OverflowError(fmt::format("no id is left for {}: a BitSet has room for {} component types",
                                        SimpleName(*type.type), MaxTypes));
    components[numberOfTypes++] = type;
}

} // namespace Zorva::Ecs
