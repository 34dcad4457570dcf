#pragma once

#include "engine/content/Template.h"

#include <filesystem>

namespace Kelvo {

/// A WAV file.
class SoundClip
{
public:
    static Asset<SoundClip> LoadFile(const std::filesystem::path& file);

    float Seconds() const;
};

/// Plays one clip at a time at its object's position. It falls silent when it stops running.
class SoundSource : public Behaviour
{
public:
    /// Starts `clip` from its beginning after `delay` seconds. When every voice is taken a sound is dropped.
    void Play(float delay = 0);
    void Stop();
    /// By game time, so the answer is the same without a sound device. A delayed sound counts as playing.
    bool IsPlaying() const;

    int ExecutionOrder() const override { return EngineOrder; }

    Asset<SoundClip> clip;
};

/// Hears from the main camera.
namespace Listener {

/// From 0, silent, to 1. It keeps its value across scenes.
float Volume();
void SetVolume(float volume);

} // namespace Listener
} // namespace Kelvo
