#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts {

/// The templates that a level's systems make things from.
class PrefabReferences : public Behaviour
{
public:
    Template levelComplete;
    Template levelFailed;
    /// Plays a weapon's sound where a boulder lands.
    Template soundEntity;
    Template hitSoundEntity;
    Template waveWalkerPrefab;
    Template defaultArrowPrefab;
    Template arrowShootParticle;
    Template defaultBoulderPrefab;
    Template boulderShootParticle;
    Template boulderExplosionParticle;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(PrefabReferences, (),
                      (levelComplete, levelFailed, soundEntity, hitSoundEntity, waveWalkerPrefab, defaultArrowPrefab,
                       arrowShootParticle, defaultBoulderPrefab, boulderShootParticle, boulderExplosionParticle))

} // namespace Game::Scripts
