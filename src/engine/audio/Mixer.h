#pragma once

#include "engine/EngineOptions.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/Voice.h"
#include "engine/math/Random.h"

#include <array>

namespace Kelvo {

/// Hands the device's voices to the sources that want to be heard. Without a device it has no voices.
class Mixer : public EnginePart<Mixer>
{
public:
    /// By `SoundPriority`.
    static constexpr std::array<std::size_t, 3> VoiceCounts{4, 64, 16};

    explicit Mixer(const EngineOptions& options);

    /// Null when there is none.
    SoundDevice* Device() const { return device.get(); }

    float Volume() const { return volume; }
    void SetVolume(float wanted);

    float PickPitch(float spread) { return 1 + pitches.Range(-spread, spread); }

    /// Does nothing when all voices of the source's priority are taken.
    void Schedule(SoundSource& source, double startTime, float pitch);
    void Release(const SoundSource& source);

    /// Starts the sounds that are due, once everything is where this frame shows it.
    void Update();

private:
    std::unique_ptr<SoundDevice> device;
    std::array<std::vector<Voice>, VoiceCounts.size()> pools;
    RandomStream pitches{1};
    float volume = 1;
};

} // namespace Kelvo
