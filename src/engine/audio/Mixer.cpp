/*
 * Shares a fixed set of voices out among sound sources, with one pool for each priority. Schedule
 * reserves a free voice, Update moves all voices on, and Release makes those of one source let go.
 * Without a device the pools stay empty, so these find no voice to act on.
 */
#include "engine/audio/Mixer.h"

#include "base/Log.h"
#include "engine/render/Camera.h"

#include <ranges>

namespace Kelvo {
namespace {

std::unique_ptr<SoundDevice> OpenDevice(const EngineOptions& options)
{
    if (options.headless && !options.soundLoopback)
        return nullptr;
    auto device = options.soundLoopback ? SoundDevice::OpenLoopback() : SoundDevice::OpenSpeaker();
    if (!device)
        Zorva::Log::Warning("There is no sound device, so the game is silent.");
    return device;
}

/// The device allocates when a voice changes its clip. So the best one has the clip already, and the next best
/// has been idle for longest.
Voice* BestFreeVoice(std::span<Voice> voices, const SoundClip& clip)
{
    auto free = voices | std::views::filter(&Voice::IsFree);
    // False sorts before true: a voice that holds the clip and started at 9 beats one that does
    // not and started at 2.
    const auto best = std::ranges::min_element(
        free, {}, [&](const Voice& voice) { return std::pair(!voice.Holds(clip), voice.StartTime()); });
    return best == free.end() ? nullptr : &*best;
}

} // namespace

Mixer::Mixer(const EngineOptions& options) : device(OpenDevice(options))
{
    // Voices create their OpenAL sources here, so the device must be open already. The pools are
    // declared after it and so are destroyed before it.
    for (std::size_t priority = 0; device && priority < pools.size(); ++priority)
        pools[priority] = std::vector<Voice>(VoiceCounts[priority]);
}

void Mixer::SetVolume(float wanted)
{
    volume = Clamp01(wanted);
    if (device)
        device->SetVolume(volume);
}

void Mixer::Schedule(SoundSource& source, double startTime, float pitch)
{
    if (Voice* voice = BestFreeVoice(pools[static_cast<std::size_t>(source.priority)], *source.clip))
        voice->Schedule(source, startTime, pitch);
}

void Mixer::Release(const SoundSource& source)
{
    // Searches every pool, because the source's priority may have changed since it was scheduled.
    for (Voice& voice : pools | std::views::join)
        if (voice.PlaysFor(source))
            voice.Release();
}

void Mixer::Update()
{
    const Camera* camera = Camera::FindMain();
    const Mat4 worldToListener = camera ? camera->View() : Mat4(1);
    for (Voice& voice : pools | std::views::join)
        voice.Update(worldToListener);
}

} // namespace Kelvo
