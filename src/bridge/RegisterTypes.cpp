/*
 * Derives an authoring class's name from its component's: `TransformComp` gives
 * `TransformSerialized`, and a name without the suffix is kept whole.
 */
#include "bridge/RegisterTypes.h"

namespace Zorva::EcsKelvo {

std::string Detail::AuthoringNameOf(const std::type_info& component)
{
    constexpr std::string_view suffix = "Comp";
    std::string name = SimpleName(component);
    if (name.ends_with(suffix))
        name.resize(name.size() - suffix.size());
    return name + "Serialized";
}

} // namespace Zorva::EcsKelvo
