#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Enemy {

/// Keeps run cycles in step with the agents, starts attacks, and acts on the events of both.
class EnemyAnimationSystem : public SystemBase
{
public:
    /// While several enemies attack, one strike or scream in this many is heard.
    static constexpr int nAttackerForSound = 10;

    void Update();

    /// Once for every enemy, after it has been bound.
    void InitializeEntityAnim(Entity entity);

private:
    void BlendRunCycles();
    void StartAttacks();
    void OnStrike(Entity enemy);
    void OnWindUp(Entity enemy);
    bool IsHeard(int& soundCount) const;

    int swordSoundCount = 0;
    int screamSoundCount = 0;
};

} // namespace Game::Scripts::Character::Enemy
