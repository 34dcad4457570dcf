/*
 * Loads a WAV file, checks it and hands its samples to the sound device. SDL decodes the file, a
 * failed check throws a ContentError that names it, and the clip keeps only the length and the
 * buffer's name.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/Mixer.h"

#include <SDL_audio.h>
#include <SDL_hints.h>
#include <fmt/format.h>

namespace Kelvo {
namespace {

constexpr int LowestRate = 4'000;
constexpr int HighestRate = 192'000;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view reason)
{
    throw Zorva::ContentError(fmt::format("{} is not a usable WAV file: {}", file.filename().string(), reason));
}

} // namespace

Asset<SoundClip> SoundClip::LoadFile(const std::filesystem::path& file)
{
    // By default a file that was cut short is taken for a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size))
        Fail(file, SDL_GetError());
    // Frees SDL's memory on each way out from here, also when a check throws. That is early
    // enough, because alBufferData copies the samples.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

    const std::span samples(reinterpret_cast<const std::int16_t*>(bytes), size / sizeof(std::int16_t));
    if (format.channels != 1 || format.format != AUDIO_S16SYS)
        Fail(file, "it must be mono, with 16 bits a sample");
    // A rate of 0 stops here, before it can become a divisor below.
    if (format.freq < LowestRate || format.freq > HighestRate)
        Fail(file, fmt::format("it has {} samples a second", format.freq));
    if (samples.empty())
        Fail(file, "it has no samples");

    const auto clip = std::make_shared<SoundClip>();
    // 96,000 samples at 48,000 a second last 2 seconds. This is set without a device too, since
    // SoundSource times its plays by it.
    clip->seconds = static_cast<float>(samples.size()) / static_cast<float>(format.freq);
    if (SoundDevice* device = Mixer::Current().Device())
        clip->buffer = device->Upload(samples, format.freq);
    return clip;
}

} // namespace Kelvo
