/*
 * Steps the engine with its sound looped back, gathers what the mixer plays as stereo samples, and
 * boils such a recording down to loudness or peak.
 */
#include "engine/audio/Studio.h"

#include "engine/audio/Mixer.h"

namespace Testing {

using namespace Kelvo;

Vec2 Levels(std::span<const Vec2> recording)
{
    Vec2 sum;
    for (const Vec2& sample : recording)
        sum += sample * sample;
    // The recording must not be empty, since its size is the divisor.
    return glm::sqrt(sum / static_cast<float>(recording.size()));
}

float Level(std::span<const Vec2> recording)
{
    return glm::length(Levels(recording));
}

float Peak(const Recording& recording)
{
    float peak = 0;
    for (const Vec2& sample : recording)
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

Studio::Studio()
{
    run.options.soundLoopback = true;
    run.Start();
    camera = run.Spawn(R"({"position": [0, 8, 0], "components": {"Camera": {}}})").GetTransform();
}

Recording Studio::Listen(float seconds, const std::function<void()>& eachFrame)
{
    Recording recording;
    // Left and right alternate, so one frame's samples take two floats apiece.
    std::vector<float> block(2 * std::lround(run.frameSeconds * SoundDevice::LoopbackRate));
    // Rounds to whole frames, so less than half a frame yields an empty recording.
    for (long frame = std::lround(seconds / run.frameSeconds); frame > 0; --frame)
    {
        eachFrame();
        run.Step();
        Mixer::Current().Device()->Record(block);
        for (std::size_t left = 0; left < block.size(); left += 2)
            recording.emplace_back(block[left], block[left + 1]);
    }
    return recording;
}

} // namespace Testing
