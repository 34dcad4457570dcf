/*
 * Plays a generated tone through the mixer, records the output and checks its level, peak and
 * smoothness. Source spawns a sound source around that tone, Listen advances the game while
 * recording, and the tests compare stretches of the result. Because recording moves time forward,
 * the order and length of the Listen calls decide which part of a clip is being measured.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/Studio.h"
#include "engine/math/Random.h"
#include "support/AllocationCounter.h"

#include <numbers>

namespace Kelvo {
namespace {

using Testing::Level;
using Testing::Levels;
using Testing::Peak;
using Testing::Recording;

constexpr float Audible = 0.05f;
constexpr float Silent = 1e-4f;

/// A WAV file with a steady, low tone.
std::string Tone(int frames = 8000, int channels = 1, int rate = 8000)
{
    // Writes the lowest byte first, as WAV files need: bytes(2, 300) gives 44 and then 1. Negative
    // samples keep their two's complement bits.
    const auto bytes = [](int count, int value) {
        std::string text;
        for (int byte = 0; byte < count; ++byte)
            text += static_cast<char>(value >> 8 * byte);
        return text;
    };
    std::string data;
    // A wave takes 80 samples, which makes 100 Hz at the default rate. Its peak of 20000 is about
    // 0.61 of full scale.
    for (int index = 0; index < frames * channels; ++index)
        data += bytes(2, static_cast<int>(20'000 * std::sin(index * std::numbers::pi / 40)));
    const int size = static_cast<int>(data.size());
    return "RIFF" + bytes(4, 36 + size) + "WAVEfmt " + bytes(4, 16) + bytes(2, 1) + bytes(2, channels) +
           bytes(4, rate) + bytes(4, 2 * rate * channels) + bytes(2, 2 * channels) + bytes(2, 16) + "data" +
           bytes(4, size) + data;
}

// A click shows up as a large step between neighbouring samples.
float LargestJump(const Recording& recording)
{
    float jump = 0;
    for (std::size_t index = 1; index < recording.size(); ++index)
        jump = std::max(jump, glm::distance(recording[index], recording[index - 1]));
    return jump;
}

struct Sound : Testing::Studio
{
    Sound() { run.content.Write("tone.wav", Tone()); }

    /// Its clip lasts a second.
    SoundSource& Source(std::string_view fields = R"("volume": 1)", const Vec3& fromCamera = {0, 0, 5})
    {
        Object& object =
            run.Spawn(fmt::format(R"({{"components": {{"SoundSource": {{"clip": "tone.wav", {}}}}}}})", fields));
        object.GetTransform().SetPosition(Vec3(0, 8, 0) + fromCamera);
        return *object.Get<SoundSource>();
    }

    Vec2 LevelsOf(SoundSource& source)
    {
        source.Play();
        // Listens a little longer than the clip lasts, so that nothing of it spills into the next
        // measurement.
        return Levels(Listen(1.1f));
    }
};

TEST_F(Sound, AClipComesOutAfterItsDelayAndForItsLength)
{
    SoundSource& source = Source();
    // The tone runs from 0.5 to 1.5 seconds. The recordings below end at 0.45, 0.55, 1.4, 1.45 and
    // 1.55, so they fall just inside or outside both edges.
    source.Play(0.5f);
    EXPECT_LT(Peak(Listen(0.45f)), Silent);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Level(Listen(0.1f)), Audible);
    Listen(0.85f);
    EXPECT_GT(Level(Listen(0.05f)), Audible);
    Listen(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Peak(Listen(0.1f)), Silent);
}

TEST_F(Sound, NothingComesOutAtVolumeZero)
{
    SoundSource& source = Source();
    Listener::SetVolume(0);
    source.Play();
    EXPECT_LT(Peak(Listen(0.3f)), Silent);

    Listener::SetVolume(1);
    // The clip kept running while muted, so turning the volume up lets the rest of it be heard
    // without another Play.
    EXPECT_GT(Level(Listen(0.3f)), Audible);
}

TEST_F(Sound, LeftIsLeftOfTheCamera)
{
    SoundSource& source = Source(R"("volume": 1)", {-5, 0, 0});
    const Vec2 facingForward = LevelsOf(source);
    EXPECT_GT(facingForward.x, 3 * facingForward.y);

    camera->SetRotation(FromEuler({0, 180, 0}));
    const Vec2 turnedRound = LevelsOf(source);
    EXPECT_GT(turnedRound.y, 3 * turnedRound.x);
}

TEST_F(Sound, LoudnessFollowsTheAuthoredFields)
{
    // The distance cases follow full / (full + fallOff * (distance - full)): 10 / (10 + 30) = 0.25
    // and 20 / (20 + 0.5 * 40) = 0.5. A sound that is not positioned is as loud on both sides as
    // one straight ahead.
    const std::tuple<const char*, Vec3, float> cases[] = {
        {R"("volume": 0.5)", {0, 0, 5}, 0.5f},
        {R"("fullVolumeDistance": 10)", {0, 0, 40}, 0.25f},
        {R"("fullVolumeDistance": 20, "fallOff": 0.5)", {0, 0, 60}, 0.5f},
        {R"("positioned": false)", {-90, 0, 0}, 1},
    };
    const Vec2 full = LevelsOf(Source());
    for (const auto& [fields, place, share] : cases)
        EXPECT_LT(glm::distance(LevelsOf(Source(fields, place)) / full, Vec2(share)), 0.02f) << fields;
}

TEST_F(Sound, EndingASoundEarlyDoesNotClick)
{
    // Muting comes last because nothing here turns the volume up again.
    const std::function<void(SoundSource&)> endings[] = {
        [](SoundSource& source) { source.Stop(); },
        [](SoundSource& source) { source.Play(); },
        [](SoundSource& source) { source.Owner().SetActive(false); },
        [](SoundSource& source) { source.Owner().Destroy(); },
        [](SoundSource&) { Listener::SetVolume(0); },
    };
    for (const auto& end : endings)
    {
        // Held through a Ref because one ending destroys the owner, and the check below must then
        // see it as gone.
        const Ref source = Source();
        source->Play();
        // The seventh frame ends far from where the wave crosses zero.
        Recording heard = Listen(7 * run.frameSeconds);
        const float smooth = LargestJump(heard);

        end(*source);
        // Keeps the last sample from before the ending, so that the step across the seam is
        // measured too.
        heard = {heard.back()};
        std::ranges::copy(Listen(0.2f), std::back_inserter(heard));
        EXPECT_LT(LargestJump(heard), 3 * smooth) << &end - endings;
        // Of the five endings, just the restart should still be sounding by now.
        EXPECT_EQ(Peak(Listen(0.1f)) > Silent, source && source->IsPlaying() && Listener::Volume() > 0);
        // Lets the restarted tone run out before the next ending is tried.
        Listen(1);
    }
}

TEST_F(Sound, ASourceThatIsStoppedWhileItWaitsOrIsNotRunningStaysSilent)
{
    SoundSource& waiting = Source();
    waiting.Play(0.1f);
    waiting.Stop();
    SoundSource& disabled = Source();
    disabled.SetEnabled(false);
    disabled.Play();
    SoundSource& empty = Source();
    empty.clip = nullptr;
    empty.Play();

    EXPECT_FALSE(waiting.IsPlaying() || disabled.IsPlaying() || empty.IsPlaying());
    EXPECT_LT(Peak(Listen(0.3f)), Silent);
}

TEST_F(Sound, ACrowdLosesSoundsButTakesNoVoiceFromOtherPriorities)
{
    // Silent copies occupy the voices without adding to what is recorded. A late sound of the same
    // priority then goes unheard but still counts as playing, while one of high priority gets
    // through.
    const Object& mute = Source(R"("volume": 0)").Owner();
    for (int crowd = 0; crowd < 300; ++crowd)
        Instantiate(mute).Get<SoundSource>()->Play();

    SoundSource& late = Source();
    late.Play();
    EXPECT_LT(Peak(Listen(0.1f)), Silent);
    EXPECT_TRUE(late.IsPlaying());

    EXPECT_GT(LevelsOf(Source(R"("priority": "High")")).x, Audible);
    // The measurement above outlasted the crowd, so voices are free again.
    EXPECT_GT(LevelsOf(late).x, Audible);
}

TEST_F(Sound, RestartingEveryFewFramesNeverRunsOutOfVoices)
{
    SoundSource& source = Source(R"("priority": "Low")");
    for (int restart = 0; restart < 30; ++restart)
    {
        source.Play();
        Listen(2 * run.frameSeconds);
        // Recorded three frames after each restart. If the passes cut short kept their voices,
        // later restarts would fall silent.
        ASSERT_GT(Level(Listen(run.frameSeconds)), Audible) << restart;
    }
}

TEST_F(Sound, APileOfLoudSoundsDoesNotClip)
{
    // Twenty equal tones in step would add up to roughly twelve times full scale, so the peak has
    // to be held down while staying loud.
    for (int pile = 0; pile < 20; ++pile)
        Source().Play();
    const float peak = Peak(Listen(0.5f));
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 1.01f);
}

TEST_F(Sound, PlayingDoesNotAllocate)
{
    SoundSource& source = Source();
    std::array<float, 1600> block;
    const auto play = [&] {
        for (int frame = 0; frame < 100; ++frame)
        {
            if (frame % 10 == 0)
                source.Play();
            run.Step();
            // Reads into a fixed array, since Listen builds a recording and that would allocate.
            // It also takes each frame's sound off the device as the game runs.
            Mixer::Current().Device()->Record(block);
        }
    };
    // The first round lets pools and buffers reach their size; the second is the one counted.
    play();
    const Testing::AllocationCounter allocations;
    play();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(Sound, WithoutADeviceLengthsStillVaryAndTheGamesRandomNumbersAreLeftAlone)
{
    run.options.soundLoopback = false;
    run.Start();
    SoundSource& source = Source(R"("pitchSpread": 0.2)");
    // A copy of the game's random stream. If the pitch were drawn from that stream, the two would
    // disagree at the end.
    RandomStream untouched = Random::Current();

    std::vector<int> frames(10);
    for (int& length : frames)
        for (source.Play(); source.IsPlaying(); run.Step())
            ++length;

    EXPECT_THAT(std::ranges::min(frames), testing::AllOf(testing::Ge(50), testing::Lt(58)));
    EXPECT_THAT(std::ranges::max(frames), testing::AllOf(testing::Gt(62), testing::Le(76)));
    EXPECT_EQ(Random::Current().Range(0, 1), untouched.Range(0, 1));
    EXPECT_THAT(run.log.Warnings(), testing::IsEmpty());
}

TEST_F(Sound, DamagedFilesAndBadFieldsAreContentErrors)
{
    const std::string tone = Tone();
    // In order: an empty file, text, a header cut short, data shorter than its header claims, no
    // samples, two channels, and sample rates of 0 and 1.
    for (const std::string& damaged : {std::string(), std::string("{}"), tone.substr(0, 30), tone.substr(0, 5000),
                                       Tone(0), Tone(100, 2), Tone(100, 1, 0), Tone(100, 1, 1)})
    {
        run.content.Write("damaged.wav", damaged);
        EXPECT_THAT([] { LoadAsset<SoundClip>("damaged.wav"); },
                    testing::ThrowsMessage<Zorva::ContentError>(testing::HasSubstr("damaged.wav is not a usable")))
            << damaged.size();
    }
    for (const char* field :
         {R"("volume": 2)", R"("pitchSpread": 1)", R"("fullVolumeDistance": 0)", R"("fallOff": -1)"})
        EXPECT_THROW(Source(field), Zorva::ContentError) << field;
}

} // namespace
} // namespace Kelvo
