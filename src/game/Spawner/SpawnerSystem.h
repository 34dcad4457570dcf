#pragma once

#include "game/Shared/Gameplay.h"
#include "game/Spawner/SpawnerComps.h"

namespace Game::Scripts::Spawner {

/// Sends each spawner's waves out in turn, and destroys the spawner with its last.
class SpawnerSystem : public SystemBase
{
public:
    void Update();

private:
    void Release(Wave& wave, const Transform& spawner);
    void CloneEnemies(const Wave& wave);
    void SetOff(Entity enemy);

    /// The copies of the wave that is being released, in the order of its `enemyObjects`.
    std::vector<Ref<Object>> spawnedObjects;
};

} // namespace Game::Scripts::Spawner
