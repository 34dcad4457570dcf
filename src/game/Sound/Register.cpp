/*
 * Hands the registry the serialized forms of the five sound components; the plain components are
 * not registered here.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Sound/SoundComps.h"

namespace Game::Scripts::Sound {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<WeaponSoundSerialized, AbilitySoundSerialized, AudioSourceSerialized>(registry);
    RegisterTypes<EnemySoundSerialized, HitSoundSerialized>(registry);
}

} // namespace Game::Scripts::Sound
