/*
 * Builds a spawner's waves from its child objects, where wave i belongs to child i. The load check
 * demands at least one wave, and in each wave at least one complete enemy. GetComponent then
 * switches the placed enemies off, lists them in their waves and returns the result.
 */
#include "game/Spawner/SpawnerComps.h"

#include "core/ZorDebug.h"
#include "game/Character/HealthComps.h"
#include "game/Character/Ragdoll/RagdollComp.h"
#include "game/Shared/Needs.h"
#include "game/Sound/SoundComps.h"

namespace Game::Scripts::Spawner {
namespace {

void CheckEnemy(const Object& enemy)
{
    const auto* binding = enemy.Get<GameObjectEntity>();
    // The reverse of what CheckBinding asks: a placed enemy is only the model for its copies and
    // must not become an entity itself.
    Check(binding && !binding->spawnOnAwake, enemy.Path(), "must have a GameObjectEntity with \"spawnOnAwake\" off");
    CheckHas<Character::Enemy::EnemyComp, Character::Enemy::AnimationComp, Character::HealthComp,
             Character::Ragdoll::RagdollComp, Sound::EnemySoundComp>(enemy, enemy.Path());
}

} // namespace

void SpawnerSerialized::OnContentLoaded()
{
    const int waveCount = GetTransform().ChildCount();
    Check(waveCount > 0, "children", "must hold at least one wave");
    Check(component.currentWaveIndex >= 0 && component.currentWaveIndex < waveCount, "currentWaveIndex",
          "must be the index of a wave");
    // Waves without authored data get the defaults: with three children and one authored wave, two
    // are added that go by the timer.
    component.waves.resize(waveCount);

    for (const Transform* wave : GetTransform().Children())
    {
        Check(wave->ChildCount() > 0, wave->Owner().Path(), "must hold at least one enemy");
        for (const Transform* enemy : wave->Children())
            CheckEnemy(enemy->Owner());
    }
}

SpawnerComp SpawnerSerialized::GetComponent()
{
    // The timer starts out complete, so that the first wave has no pause to sit through.
    component.waveTimer.ForceComplete();
    component.waves.resize(GetTransform().ChildCount());
    for (int i = 0; i < GetTransform().ChildCount(); ++i)
    {
        Wave& wave = component.waves[i];
        // Only the authored flag is kept. A second call therefore lists no enemy twice, and each
        // wave gets a fresh entity list instead of sharing the old one through its pointer.
        wave = {.waitUntilLastWaveDeath = wave.waitUntilLastWaveDeath};
        for (const Transform* enemy : GetTransform().Child(i).Children())
        {
            enemy->Owner().SetActive(false);
            wave.enemyObjects.emplace_back(enemy->Owner());
        }
    }
    return component;
}

void SpawnerSerialized::DrawGizmos() const
{
    Zorva::Core::ZorDebug::DrawCircleOnXZ(GetTransform().Position(), 0.5f, {1, 0, 1, 1}, 0, 30);
}

} // namespace Game::Scripts::Spawner
