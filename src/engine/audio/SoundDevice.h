#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Kelvo {

/// An open output with the clips that were loaded into it. Voices play on it for as long as it lives.
class SoundDevice
{
public:
    static constexpr int LoopbackRate = 48'000;

    /// Null when the machine has no output.
    static std::unique_ptr<SoundDevice> OpenSpeaker();
    /// An output that plays only as far as `Record` asks.
    static std::unique_ptr<SoundDevice> OpenLoopback();

    ~SoundDevice();

    /// The name of a buffer that lasts as long as the device.
    unsigned Upload(std::span<const std::int16_t> samples, int rate);
    void SetVolume(float volume);

    /// Fills `samples` with what a loopback device plays next, left and right in turn.
    void Record(std::span<float> samples);

private:
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> opened);

    std::unique_ptr<Handles> handles;
    std::vector<unsigned> buffers;
};

} // namespace Kelvo
