/*
 * Starts and stops the sounds of weapons and abilities, with a random variant for each start.
 * Sounds normally use the source named in the entity's own component; the variant at a point
 * borrows only the clips and plays them on a spawned speaker.
 */
#include "game/Sound/WeaponSoundSystem.h"

#include "game/Level/PrefabReferences.h"
#include "game/Sound/SoundComps.h"

namespace Game::Scripts::Sound {

void WeaponSoundSystem::PlayWeaponSound(Entity entity)
{
    // The entity must have its source set. The load check lets a weapon sound go without one, and
    // such an entity needs PlayWeaponSoundAtPoint.
    const WeaponSoundComp& sound = entity.GetComponent<WeaponSoundComp>();
    PlayRandomClip(*sound.audioSource, sound.weaponSounds);
}

void WeaponSoundSystem::PlayWeaponSoundAtPoint(Entity entity)
{
    const Vec3 position = entity.GetComponent<TransformComp>().transform->Position();
    const Entity speaker =
        GameObjectEntityCreation::Instantiate(world(), GetInjection<PrefabReferences>()->soundEntity, position, Quat());
    // The source is the speaker's and the clips are the weapon's, so the sound does not hang on
    // the weapon's object.
    PlayRandomClip(*speaker.GetComponent<AudioSourceComp>().audioSource,
                   entity.GetComponent<WeaponSoundComp>().weaponSounds);
}

void WeaponSoundSystem::StopWeaponSound(Entity entity)
{
    entity.GetComponent<WeaponSoundComp>().audioSource->Stop();
}

void WeaponSoundSystem::PlayAbilitySound(Entity entity, float delay)
{
    const AbilitySoundComp& sound = entity.GetComponent<AbilitySoundComp>();
    PlayRandomClip(*sound.audioSource, sound.abilitySounds, delay);
}

void WeaponSoundSystem::StopAbilitySound(Entity entity)
{
    entity.GetComponent<AbilitySoundComp>().audioSource->Stop();
}

} // namespace Game::Scripts::Sound
