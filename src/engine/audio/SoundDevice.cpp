/*
 * Wraps one OpenAL device and its context, for the speakers or for rendering into memory. The two
 * Open functions return null unless a context could be made; the constructor then makes it
 * current, which the al calls here and in Voice rely on. Teardown runs backwards: buffers, then
 * the context, then the device.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

namespace Kelvo {
namespace {

// The limiter turns a pile of loud sounds down instead of letting it clip.
constexpr ALCint SpeakerAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// clang-format off
constexpr ALCint LoopbackAttributes[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, SoundDevice::LoopbackRate,
    0};
// clang-format on

/// Each sound system that is tried in vain complains at length on standard error, which is our log.
class MutedStandardError
{
public:
    MutedStandardError()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

    ~MutedStandardError()
    {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // This initializer runs before the constructor's body, so it copies the descriptor while that
    // still points to the log.
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

void DestroyContext(ALCcontext* context)
{
    // Lets go of the context first, because a current context must not be destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

struct SoundDevice::Handles
{
    Handles(ALCdevice* opened, const ALCint* attributes)
        : device(opened, alcCloseDevice),
          context(opened ? alcCreateContext(opened, attributes) : nullptr, DestroyContext)
    {
    }

    // Declared before the context and so destroyed after it: a device that still has a context
    // cannot be closed.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&DestroyContext)> context;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeaker()
{
    // Lives until the function returns, so it mutes the clean-up of a failed try as well.
    const MutedStandardError muted;
    auto opened = std::make_unique<Handles>(alcOpenDevice(nullptr), SpeakerAttributes);
    return std::unique_ptr<SoundDevice>(opened->context ? new SoundDevice(std::move(opened)) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback()
{
    auto opened = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), LoopbackAttributes);
    return std::unique_ptr<SoundDevice>(opened->context ? new SoundDevice(std::move(opened)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> opened) : handles(std::move(opened))
{
    alcMakeContextCurrent(handles->context.get());
}

SoundDevice::~SoundDevice()
{
    // Deleting needs the current context, so it happens before the handles go. No voice may still
    // hold a buffer, as OpenAL refuses to delete one in use.
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

unsigned SoundDevice::Upload(std::span<const std::int16_t> samples, int rate)
{
    unsigned& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
    return buffer;
}

void SoundDevice::SetVolume(float volume)
{
    alListenerf(AL_GAIN, volume);
}

void SoundDevice::Record(std::span<float> samples)
{
    // The device counts frames of two floats: 960 floats ask for 480 frames, which is 10 ms at the
    // loopback rate.
    alcRenderSamplesSOFT(handles->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace Kelvo
