#pragma once

#include "engine/audio/SoundSource.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Sound {

/// The variants of one sound.
using Clips = std::vector<Asset<SoundClip>>;

void PlayRandomClip(SoundSource& source, const Clips& clips, float delay = 0);

struct WeaponSoundComp : IComponent
{
    /// A boulder needs no source, because its sound is played at a point.
    void OnContentLoaded() const { CheckReferences(*this, {"audioSource"}); }

    Ref<SoundSource> audioSource;
    Clips weaponSounds;
};
BOOST_DESCRIBE_STRUCT(WeaponSoundComp, (), (audioSource, weaponSounds))
using WeaponSoundSerialized = SerializedComponent<WeaponSoundComp>;

/// Throws a `ContentError` about `field` unless `object` has a weapon sound and a source to play it.
void CheckOwnWeaponSound(const Object& object, std::string_view field);

struct AbilitySoundComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<SoundSource> audioSource;
    Clips abilitySounds;
};
BOOST_DESCRIBE_STRUCT(AbilitySoundComp, (), (audioSource, abilitySounds))
using AbilitySoundSerialized = SerializedComponent<AbilitySoundComp>;

/// On an object that is made to play another's sound at a point.
struct AudioSourceComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<SoundSource> audioSource;
};
BOOST_DESCRIBE_STRUCT(AudioSourceComp, (), (audioSource))
using AudioSourceSerialized = SerializedComponent<AudioSourceComp>;

struct EnemySoundComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Clips footSounds;
    Clips warScreamSounds;
    Clips swordAttackSounds;
    Ref<SoundSource> footSoundSource;
    Ref<SoundSource> warScreamSoundSource;
    Ref<SoundSource> swordAttackSoundSource;
};
BOOST_DESCRIBE_STRUCT(EnemySoundComp, (),
                      (footSounds, warScreamSounds, swordAttackSounds, footSoundSource, warScreamSoundSource,
                       swordAttackSoundSource))
using EnemySoundSerialized = SerializedComponent<EnemySoundComp>;

struct HitSoundComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Clips hitSounds;
    Ref<SoundSource> audioSource;
};
BOOST_DESCRIBE_STRUCT(HitSoundComp, (), (hitSounds, audioSource))
using HitSoundSerialized = SerializedComponent<HitSoundComp>;

} // namespace Game::Scripts::Sound
