#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Weapon {

enum class WeaponType
{
    Catapult,
    Bow
};
BOOST_DESCRIBE_ENUM(WeaponType, Catapult, Bow)

/// The kills that count towards earning this entity's weapon.
struct EnemyKillCountComp : IComponent
{
    int killCount = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyKillCountComp, (), (killCount))
using EnemyKillCountSerialized = SerializedComponent<EnemyKillCountComp>;

struct WeaponTypeComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    WeaponType weaponType = WeaponType::Catapult;
    /// Its transform and its `CameraTargetComp` give the view with this weapon.
    Ref<GameObjectEntity> cameraTarget;
};
BOOST_DESCRIBE_STRUCT(WeaponTypeComp, (), (weaponType, cameraTarget))
using WeaponTypeSerialized = SerializedComponent<WeaponTypeComp>;

/// For the components of weapons that are earned by kills and then have a number of uses.
template <class Earned>
void CheckEarning(const Earned& weapon)
{
    Check(weapon.useCount >= 1, "useCount", "must be at least 1");
    Check(weapon.activateKillCount >= 1, "activateKillCount", "must be at least 1");
    Check(weapon.numberOfUseCount >= 0, "numberOfUseCount", "must not be negative");
}

/// Never goes below 0, because the weapon menu takes anything but 0 for uses left.
template <class Earned>
void SpendUse(Earned& weapon)
{
    weapon.numberOfUseCount = std::max(weapon.numberOfUseCount - 1, 0);
}

} // namespace Game::Scripts::Weapon
