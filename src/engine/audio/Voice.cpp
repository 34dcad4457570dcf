/*
 * Drives one OpenAL source through waiting, playing and fading. Schedule loads the settings,
 * Update starts the sound when it is due and then follows its SoundSource, and Release ends it.
 * Free keeps the buffer, so the next play of the same clip need not attach it again.
 */
#include "engine/audio/Voice.h"

#include "engine/scene/Time.h"

#include <AL/al.h>

namespace Kelvo {
namespace {

/// The device glides to a new gain within the next block that it mixes. This outlasts two of them.
constexpr float FadeSeconds = 0.06f;

} // namespace

Voice::Voice()
{
    alGenSources(1, &name);
    // Positions count from the listener, so the listener stays put and Follow converts each place
    // instead.
    alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice()
{
    alDeleteSources(1, &name);
}

void Voice::Schedule(SoundSource& player, double time, float pitch)
{
    if (!Holds(*player.clip))
    {
        buffer = player.clip->DeviceBuffer();
        alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer));
    }
    alSourcef(name, AL_PITCH, pitch);
    alSourcef(name, AL_REFERENCE_DISTANCE, player.fullVolumeDistance);
    alSourcef(name, AL_ROLLOFF_FACTOR, player.fallOff);
    source = player;
    startTime = time;
    state = State::Waiting;
}

void Voice::Release()
{
    if (state != State::Playing)
        return Free();

    alSourcef(name, AL_GAIN, 0);
    // A voice released 1.20 seconds into its clip is freed from 1.26 on.
    silentFrom = SecondsPlayed() + FadeSeconds;
    source = nullptr;
    state = State::Fading;
}

void Voice::Update(const Mat4& worldToListener)
{
    switch (state)
    {
    case State::Free:
        return;
    case State::Waiting:
        if (Time::Now() < startTime)
            return;
        // Must come before the start: the gain may still be 0 from an earlier fade.
        Follow(worldToListener);
        alSourcePlay(name);
        state = State::Playing;
        return;
    case State::Playing:
        return HasEnded() ? Free() : Follow(worldToListener);
    case State::Fading:
        // A source that has stopped reports an offset of 0, so the time alone would not free a
        // voice whose clip ended during the fade.
        if (HasEnded() || SecondsPlayed() >= silentFrom)
            Free();
        return;
    }
}

void Voice::Follow(const Mat4& worldToListener)
{
    const Vec3 place = source->positioned ? Vec3(worldToListener * Vec4(source->GetTransform().Position(), 1)) : Vec3();
    // The device's listener looks along -z.
    alSource3f(name, AL_POSITION, place.x, place.y, -place.z);
    alSourcef(name, AL_GAIN, source->volume);
}

bool Voice::HasEnded() const
{
    ALint playback = AL_STOPPED;
    alGetSourcei(name, AL_SOURCE_STATE, &playback);
    return playback != AL_PLAYING;
}

float Voice::SecondsPlayed() const
{
    float seconds = 0;
    alGetSourcef(name, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::Free()
{
    alSourceStop(name);
    source = nullptr;
    state = State::Free;
}

} // namespace Kelvo
