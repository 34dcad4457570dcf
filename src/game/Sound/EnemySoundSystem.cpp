/*
 * Plays a random variant of an enemy's sound on that enemy's own source, and a hit sound on a
 * speaker spawned at the point of the hit. The three enemy sounds share one path and differ only
 * in the pair of members that they pass along.
 */
#include "game/Sound/EnemySoundSystem.h"

#include "game/Level/PrefabReferences.h"
#include "game/Sound/SoundComps.h"

namespace Game::Scripts::Sound {
namespace {

// The member pointers pick the source and the clips out of the same component, so the test for a
// living enemy stands in one place.
void PlayVoice(Entity enemy, Ref<SoundSource> EnemySoundComp::* source, Clips EnemySoundComp::* clips)
{
    if (!enemy.IsAlive())
        return;
    const EnemySoundComp& sounds = enemy.GetComponent<EnemySoundComp>();
    PlayRandomClip(*(sounds.*source), sounds.*clips);
}

} // namespace

void EnemySoundSystem::PlayFootSound(Entity entity)
{
    PlayVoice(entity, &EnemySoundComp::footSoundSource, &EnemySoundComp::footSounds);
}

void EnemySoundSystem::PlayWarScreamSound(Entity entity)
{
    PlayVoice(entity, &EnemySoundComp::warScreamSoundSource, &EnemySoundComp::warScreamSounds);
}

void EnemySoundSystem::PlaySwordAttackSound(Entity entity)
{
    PlayVoice(entity, &EnemySoundComp::swordAttackSoundSource, &EnemySoundComp::swordAttackSounds);
}

void EnemySoundSystem::PlayHitSound(const Vec3& position)
{
    // The speaker is an entity of its own, so the sound needs no living enemy.
    const Entity speaker = GameObjectEntityCreation::Instantiate(
        world(), GetInjection<PrefabReferences>()->hitSoundEntity, position, Quat());
    const HitSoundComp& sound = speaker.GetComponent<HitSoundComp>();
    PlayRandomClip(*sound.audioSource, sound.hitSounds);
}

} // namespace Game::Scripts::Sound
