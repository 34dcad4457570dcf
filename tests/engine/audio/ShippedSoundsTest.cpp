/*
 * Measures the shipped sound files and templates instead of judging them by ear. One test reads
 * the raw samples of each file, and the other records a marching crowd against a bow shot and
 * compares their loudness in decibels.
 */
#include "engine/audio/Studio.h"

#include <fstream>

namespace Kelvo {
namespace {

using Testing::Level;
using Testing::Recording;

float Decibels(float level)
{
    return 20 * std::log10(level);
}

/// The level of the loudest tenth of a second, in decibels.
float Loudness(const Recording& recording)
{
    constexpr std::size_t Window = 4800;
    float loudest = 0;
    // Windows overlap by seven eighths, so a short peak is not split between two of them. A
    // recording shorter than one window yields minus infinity.
    for (std::size_t start = 0; start + Window <= recording.size(); start += Window / 8)
        loudest = std::max(loudest, Level(std::span(recording).subspan(start, Window)));
    return Decibels(loudest);
}

std::vector<std::int16_t> SamplesOf(const std::filesystem::path& file)
{
    // Assumes the plain 44 byte WAV header and 16 bit samples; further chunks before the data
    // would be read as sound.
    constexpr std::size_t HeaderSize = 44;
    std::vector<std::int16_t> samples((file_size(file) - HeaderSize) / 2);
    std::ifstream(file, std::ios::binary)
        .seekg(HeaderSize)
        .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

struct ShippedSounds : Testing::Studio
{
    static SoundSource& Source(const std::string& name, const std::string& clip, const Vec3& place)
    {
        auto& source = *Instantiate(Content::LoadTemplate("templates/sounds/" + name), place, {}).Get<SoundSource>();
        source.clip = LoadAsset<SoundClip>("sounds/" + clip + ".wav");
        return source;
    }
};

TEST_F(ShippedSounds, NoneClipsOrStartsOrEndsOffZero)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Testing::ShippedContent() / "sounds"))
    {
        SCOPED_TRACE(entry.path());
        EXPECT_GT(SoundClip::LoadFile(entry.path())->Seconds(), 0.1f);
        const std::vector<std::int16_t> samples = SamplesOf(entry.path());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating a 16 bit value gives an int, so even -32768 does not overflow here.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(16'000), testing::Lt(31'000)));
        EXPECT_THAT((std::array{samples[0], samples[1], samples.end()[-2], samples.back()}),
                    testing::Each(testing::AllOf(testing::Gt(-30), testing::Lt(30))));
        ++checked;
    }
    // Keeps an empty folder from passing.
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedSounds, SixtyMarchersAreHeardButStayWellBelowTheBow)
{
    SoundSource& release = Source("Arrow", "bow_release_1", {1, 7, 2});
    release.Play();
    const float bow = Loudness(Listen(1));

    std::vector<Ref<SoundSource>> feet;
    // Six columns and ten rows, from x = -8 to -3 and z = 25 to 34, sharing four clips.
    for (int man = 0; man < 60; ++man)
        feet.push_back(
            Source("Footsteps", fmt::format("footstep_{}", 1 + man % 4), Vec3(man % 6 - 8, 0, 25 + man / 6)));

    constexpr int FramesAStep = 18;
    for (const int stagger : {0, 1})
    {
        int frame = 0;
        const auto march = [&] {
            // Without stagger the sixty feet land on one frame in eighteen. With it, three or four
            // land on each frame: men 0, 18, 36 and 54 on the first.
            for (int man = 0; man < std::ssize(feet); ++man)
                if ((frame + stagger * man) % FramesAStep == 0)
                    feet[man]->Play();
            ++frame;
        };
        const float army = Loudness(Listen(3, march));
        EXPECT_THAT(bow - army, testing::AllOf(testing::Gt(10), testing::Lt(25))) << stagger;

        release.Play();
        // The bow must come through the march at about the level it had alone.
        EXPECT_NEAR(Loudness(Listen(0.5f, march)), bow, 2) << stagger;
    }
}

} // namespace
} // namespace Kelvo
