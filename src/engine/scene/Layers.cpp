/*
 * Checks the configured layer names and turns names into indices and bit masks by their place in
 * the list.
 */
#include "engine/scene/Layers.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kelvo {

void LayerSettings::OnContentLoaded() const
{
    // With at most 32 names, the highest index is 31, the last bit of a `LayerMask`.
    if (names.empty() || names.size() > Layers::Limit)
        throw Zorva::ContentError(fmt::format("\"names\" must list 1 to {} layers", Layers::Limit));
}

int Layers::IndexOf(std::string_view name)
{
    const auto& names = Current().names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names)
{
    // With the default names, "Ignore Raycast" has index 1 and so gives the mask 2.
    LayerMask mask = 0;
    for (const std::string_view name : names)
        if (const int index = IndexOf(name); index >= 0)
            mask |= LayerMask{1} << index;
    return mask;
}

} // namespace Kelvo
