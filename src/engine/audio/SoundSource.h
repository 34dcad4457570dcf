#pragma once

#include "engine/audio/SoundClip.h"

namespace Kelvo {

/// Sounds of one priority share a fixed number of voices, so no crowd of them can take a voice from another.
enum class SoundPriority
{
    /// What a crowd makes all the time. Only a handful are heard at once.
    Low,
    Normal,
    /// The answer to what the player just did.
    High
};
BOOST_DESCRIBE_ENUM(SoundPriority, Low, Normal, High)

/// Plays one clip at a time at its object's position. It falls silent when it stops running.
class SoundSource : public Behaviour
{
public:
    /// Starts `clip` from its beginning after `delay` seconds. When every voice is taken a sound is dropped.
    /// A source that has no clip or is not running stays silent.
    void Play(float delay = 0);
    void Stop();
    /// By game time, so the answer is the same without a sound device. A delayed sound counts as playing.
    bool IsPlaying() const;

    int ExecutionOrder() const override { return EngineOrder; }

    Asset<SoundClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// Each play is up to this share faster or slower, so that repeats do not sound mechanical.
    float pitchSpread = 0;
    SoundPriority priority = SoundPriority::Normal;

    /// Otherwise it is heard from straight ahead and at full volume, wherever it is.
    bool positioned = true;
    float fullVolumeDistance = 10;
    /// Beyond `fullVolumeDistance`: with 1 twice as far is half as loud, with 0 distance makes no difference.
    float fallOff = 1;

private:
    void OnContentLoaded() override;
    void OnDisable() override { Stop(); }

    double endTime = 0;
};
BOOST_DESCRIBE_STRUCT(SoundSource, (), (clip, volume, pitchSpread, priority, positioned, fullVolumeDistance, fallOff))

/// Hears from the main camera.
namespace Listener {

/// From 0, silent, to 1. It keeps its value across scenes.
float Volume();
void SetVolume(float volume);

} // namespace Listener
} // namespace Kelvo
