#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character {

/// On whatever can still be hurt: living enemies and the standing gate.
struct HealthComp : IComponent
{
    float health = 0;
};
BOOST_DESCRIBE_STRUCT(HealthComp, (), (health))
using HealthSerialized = SerializedComponent<HealthComp>;

/// A hit that has yet to be applied. A second one before then replaces it.
struct DamageComp : IComponent
{
    float damage = 0;
    /// The zero vector stands for a hit without a point.
    Vec3 hitPoint;
    /// How hard the ragdoll is pushed if the hit kills.
    float hitForce = 0;
};

/// Takes the place of `HealthComp` when the health runs out.
struct DieComp : IComponent
{
    Vec3 hitPoint;
    float ragdollForce = 0;
};

} // namespace Game::Scripts::Character
