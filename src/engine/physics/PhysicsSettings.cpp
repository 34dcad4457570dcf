/*
 * Checks the layer names and gravity on load, then turns the lists of names into one bit mask per
 * layer. CollisionMasks lets every layer meet every other at first and only takes pairs away.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/physics/Limits.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

void CheckLayer(const std::string& name)
{
    if (Layers::IndexOf(name) < 0)
        throw Zorva::ContentError(fmt::format("there is no layer \"{}\"", name));
}

} // namespace

void PhysicsSettings::OnContentLoaded() const
{
    CheckOffset("gravity", gravity);
    for (const auto& [name, partners] : collidesOnlyWith)
    {
        CheckLayer(name);
        std::ranges::for_each(partners, CheckLayer);
    }
}

std::array<LayerMask, Layers::Limit> PhysicsSettings::CollisionMasks() const
{
    std::array<LayerMask, Layers::Limit> masks;
    masks.fill(~LayerMask{0});
    for (const auto& [name, partners] : collidesOnlyWith)
    {
        LayerMask allowed = 0;
        for (const std::string& partner : partners)
            allowed |= Layers::Mask({partner});

        // Both sides of a pair lose their bit. With layer 3 listed for layer 5 alone, mask 3 keeps
        // at most bit 5, and every mask but mask 5 loses bit 3.
        Zorva::At(masks, Layers::IndexOf(name)) &= allowed;
        for (int other = 0; other < Layers::Limit; ++other)
            if (!(allowed >> other & 1))
                masks[other] &= ~Layers::Mask({name});
    }
    return masks;
}

} // namespace Kelvo
