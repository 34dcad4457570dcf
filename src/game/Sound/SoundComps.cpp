/*
 * Starts a random variant of a sound on a given source, and checks at load that an object can play
 * its own weapon sound.
 */
#include "game/Sound/SoundComps.h"

#include "engine/math/Random.h"
#include "game/Shared/Needs.h"

namespace Game::Scripts::Sound {

void PlayRandomClip(SoundSource& source, const Clips& clips, float delay)
{
    // The choice replaces the source's clip, so sounds that share a source overwrite each other's.
    source.clip = Random::Current().Pick(clips);
    source.Play(delay);
}

void CheckOwnWeaponSound(const Object& object, std::string_view field)
{
    CheckHas<WeaponSoundComp>(object, field);
    Check(static_cast<bool>(object.Require<WeaponSoundSerialized>().component.audioSource), field,
          "must have an \"audioSource\" in its WeaponSoundSerialized");
}

} // namespace Game::Scripts::Sound
