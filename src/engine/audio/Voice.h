#pragma once

#include "engine/audio/SoundSource.h"

namespace Kelvo {

/// One channel of the open sound device. It follows the source that it plays for until that lets go of it.
class Voice
{
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    bool IsFree() const { return state == State::Free; }
    bool PlaysFor(const SoundSource& wanted) const { return source.Get() == &wanted; }
    bool Holds(const SoundClip& clip) const { return buffer == clip.DeviceBuffer(); }
    double StartTime() const { return startTime; }

    /// Only for a free voice. The first `Update` from `time` on starts the sound.
    void Schedule(SoundSource& player, double time, float pitch);
    /// Cutting a wave off would click, so the voice stays taken until it has faded.
    void Release();

    void Update(const Mat4& worldToListener);

private:
    enum class State
    {
        Free,
        Waiting,
        Playing,
        Fading
    };

    void Follow(const Mat4& worldToListener);
    bool HasEnded() const;
    float SecondsPlayed() const;
    void Free();

    unsigned name = 0;
    unsigned buffer = 0;
    State state = State::Free;
    Ref<SoundSource> source;
    double startTime = -1;
    /// Measured in the clip, because the device's clock is not the game's.
    float silentFrom = 0;
};

} // namespace Kelvo
