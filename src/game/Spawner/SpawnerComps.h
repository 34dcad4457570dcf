#pragma once

#include "game/Character/Enemy/EnemyComps.h"

namespace Game::Scripts::Spawner {

struct Wave
{
    /// Leaves as soon as the wave before it is dead, and not by the timer.
    bool waitUntilLastWaveDeath = false;
    /// Empty until the wave has left.
    Character::Enemy::WaveEntities entities = std::make_shared<std::vector<Entity>>();
    /// They stay in the scene, inactive, and only their copies walk.
    std::vector<Ref<Object>> enemyObjects;
};
BOOST_DESCRIBE_STRUCT(Wave, (), (waitUntilLastWaveDeath))

/// The children of a spawner's object are its waves, and their children are the enemies, placed in formation.
struct SpawnerComp : IComponent
{
    /// The time from one wave to the next. The first leaves at once.
    Timer waveTimer;
    std::vector<Wave> waves;
    int currentWaveIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SpawnerComp, (), (waveTimer, waves, currentWaveIndex))

class SpawnerSerialized : public SerializedComponent<SpawnerComp>
{
public:
    SpawnerComp GetComponent() override;
    void DrawGizmos() const;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(SpawnerSerialized, (SerializedComponent<SpawnerComp>), ())

} // namespace Game::Scripts::Spawner
