#pragma once

#include "base/Describe.h"
#include "engine/EnginePart.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Kelvo {

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

/// The content of "settings/Layers".
struct LayerSettings
{
    void OnContentLoaded() const;

    std::vector<std::string> names{"Default", "Ignore Raycast"};
};
BOOST_DESCRIBE_STRUCT(LayerSettings, (), (names))

/// The named layers that objects are on.
class Layers : public EnginePart<Layers>
{
public:
    static constexpr int Limit = 32;

    explicit Layers(LayerSettings settings) : names(std::move(settings.names)) {}

    /// -1 when there is no such layer.
    static int IndexOf(std::string_view name);

    /// Unknown names add nothing.
    static LayerMask Mask(std::initializer_list<std::string_view> names);

    /// What casts hit unless told otherwise: every layer but "Ignore Raycast".
    static LayerMask DefaultMask() { return ~Mask({"Ignore Raycast"}); }

private:
    std::vector<std::string> names;
};

} // namespace Kelvo
