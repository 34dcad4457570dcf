#pragma once

#include "engine/content/Template.h"

#include <filesystem>

namespace Kelvo {

/// A mono, 16-bit WAV file. Its samples live in the sound device of the run that loaded it.
class SoundClip
{
public:
    static Asset<SoundClip> LoadFile(const std::filesystem::path& file);

    float Seconds() const { return seconds; }
    /// 0 when there is no device.
    unsigned DeviceBuffer() const { return buffer; }

private:
    float seconds = 0;
    unsigned buffer = 0;
};

} // namespace Kelvo
