#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

#include <array>
#include <map>

namespace Kelvo {

/// The content of "settings/Physics". It holds in two dimensions as in three.
struct PhysicsSettings
{
    void OnContentLoaded() const;

    /// For each layer, those that it collides with and triggers.
    std::array<LayerMask, Layers::Limit> CollisionMasks() const;

    Vec3 gravity{0, -9.81f, 0};
    /// Two layers collide unless one of them is listed here without the other.
    std::map<std::string, std::vector<std::string>> collidesOnlyWith;
};
BOOST_DESCRIBE_STRUCT(PhysicsSettings, (), (gravity, collidesOnlyWith))

} // namespace Kelvo
