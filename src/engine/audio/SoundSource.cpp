/*
 * Times each play by the game clock and asks the mixer for a voice to sound it. Play sets the end
 * before it schedules and never learns whether a voice was free, so IsPlaying depends on the clock
 * alone.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

// Keeps the pitch between 0.5 and 1.5, well above 0, because Play divides by it.
constexpr float WidestPitchSpread = 0.5f;

} // namespace

void SoundSource::Play(float delay)
{
    // Comes before the check, so a source that has lost its clip falls silent as well.
    Stop();
    if (!clip || !IsRunning())
        return;

    Mixer& mixer = Mixer::Current();
    const float pitch = mixer.PickPitch(pitchSpread);
    const double startTime = Time::Now() + std::max(0.0f, delay);
    // A clip of 3 seconds at pitch 1.5 lasts 2.
    endTime = startTime + clip->Seconds() / pitch;
    mixer.Schedule(*this, startTime, pitch);
}

void SoundSource::Stop()
{
    endTime = 0;
    Mixer::Current().Release(*this);
}

bool SoundSource::IsPlaying() const
{
    return Time::Now() < endTime;
}

void SoundSource::OnContentLoaded()
{
    if (volume < 0 || volume > 1)
        throw Zorva::ContentError("volume must be from 0 to 1");
    if (pitchSpread < 0 || pitchSpread > WidestPitchSpread)
        throw Zorva::ContentError(fmt::format("pitchSpread must be from 0 to {}", WidestPitchSpread));
    if (fullVolumeDistance <= 0)
        throw Zorva::ContentError("fullVolumeDistance must be above 0");
    if (fallOff < 0)
        throw Zorva::ContentError("fallOff must not be negative");
}

float Listener::Volume()
{
    return Mixer::Current().Volume();
}

void Listener::SetVolume(float volume)
{
    Mixer::Current().SetVolume(volume);
}

} // namespace Kelvo
