#include "game/Sound/SoundComps.h"

#include "engine/math/Random.h"

namespace Game::Scripts::Sound {

void PlayRandomClip(SoundSource& source, const Clips& clips, float delay)
{
    source.clip = Random::Current().Pick(clips);
    source.Play(delay);
}

} // namespace Game::Scripts::Sound
