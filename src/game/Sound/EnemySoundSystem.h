#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Sound {

/// Plays the sounds of enemies and of hits when other systems ask. An enemy that has died stays silent.
class EnemySoundSystem : public SystemBase
{
public:
    void PlayFootSound(Entity entity);
    void PlayWarScreamSound(Entity entity);
    void PlaySwordAttackSound(Entity entity);
    void PlayHitSound(const Vec3& position);
};

} // namespace Game::Scripts::Sound
