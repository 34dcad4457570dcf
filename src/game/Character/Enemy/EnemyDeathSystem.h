#pragma once

#include "core/DynamicArray.h"
#include "engine/physics/Body.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Enemy {

/// A corpse. It is a plain object, with no entity.
struct DeathEnemyData
{
    Ref<Transform> transform;
    std::vector<Ref<Body>> rigidbodies;
};

/// Turns dead enemies into ragdolls, counts the kills, and sinks the oldest corpses when there are too many.
class EnemyDeathSystem : public SystemBase
{
public:
    /// How many corpses may stay.
    static constexpr int destroyCount = 12;

    void Update();

private:
    void DropRagdolls();
    void CountKill();
    void SinkSurplusCorpses();

    /// Oldest first.
    Zorva::Core::DynamicArray<DeathEnemyData> deathEnemies{4};
    /// The wait before the sinking, and the sinking.
    Timer destroyTimer{1};
    Timer moveTimer{5};
};

} // namespace Game::Scripts::Character::Enemy
