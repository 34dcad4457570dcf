#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Sound {

/// Plays the sounds of weapons and projectiles when other systems ask.
class WeaponSoundSystem : public SystemBase
{
public:
    void PlayWeaponSound(Entity entity);
    /// On an object of its own, for an entity that is about to be destroyed.
    void PlayWeaponSoundAtPoint(Entity entity);
    void StopWeaponSound(Entity entity);

    void PlayAbilitySound(Entity entity, float delay);
    void StopAbilitySound(Entity entity);
};

} // namespace Game::Scripts::Sound
