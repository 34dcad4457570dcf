/*
 * Pins down small helpers: timers, smoothing over time, coroutines, lookup of members by name and
 * a growing array. The coroutine tests start a run, because waiting and scene changes need its
 * frames; the others need no set-up.
 */
#include "core/DynamicArray.h"
#include "core/EasyCoroutine.h"
#include "core/Extensions.h"
#include "core/FloatMath.h"
#include "core/ReflectionUtils.h"
#include "core/Routine.h"
#include "core/Timer.h"
#include "engine/content/Scenes.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Zorva::Core {
namespace {

using testing::ElementsAre;

TEST(Timer, ReportsCompletionOneCallLateAndNeverOvershoots)
{
    Timer timer(1);
    EXPECT_FALSE(timer.Update(0.5f));
    EXPECT_EQ(timer.NormalizedTime(), 0.5f);
    EXPECT_EQ(timer.ToString(), "0.5/1");
    // 0.5 + 0.7 would be 1.2, but the timer stops at 1. The result tells whether it was complete
    // before the call, so true comes only with the next one.
    EXPECT_FALSE(timer.Update(0.7f));
    EXPECT_TRUE(timer.Done());
    EXPECT_TRUE(timer.Update(0.5f));
    EXPECT_EQ(timer.timer, 1);

    timer.Restart();
    EXPECT_FALSE(timer.Done());
    timer.ForceComplete();
    EXPECT_TRUE(timer.Update(0));
    EXPECT_TRUE(Timer().Update(0));
    EXPECT_EQ(Timer().NormalizedTime(), 1);
}

TEST(Timer, LoopingKeepsTheRemainder)
{
    Timer timer(1);
    EXPECT_FALSE(timer.UpdateLooped(0.75f));
    // 0.75 + 2.5 = 3.25, so three laps are taken off and 0.25 stays. They still give a single
    // true.
    EXPECT_TRUE(timer.UpdateLooped(2.5f));
    EXPECT_EQ(timer.timer, 0.25f);
}

TEST(FloatMath, SmoothingDoesNotDependOnTheFrameRate)
{
    // What is left after time t at speed s is exp(-t * s): two frames of 0.05 at 8 leave 0.67 *
    // 0.67 = 0.45, as does one of 0.1.
    const float leftAfterOneFrame = 1 - FloatMath::LerpT(0.05f, 8);
    EXPECT_NEAR(leftAfterOneFrame * leftAfterOneFrame, 1 - FloatMath::LerpT(0.1f, 8), 1e-6);
    EXPECT_NEAR(FloatMath::LerpT(0.5f, 2), 0.632f, 1e-3);
}

Steps WaitBetween(std::string* trace, float seconds)
{
    *trace += "<";
    Steps wait = Routine::Wait(seconds);
    co_yield std::move(wait);
    *trace += ">";
}

TEST(Routine, NestedStepsStartOneUpdateLateAndUnwindAtOnce)
{
    Testing::TestRun run([](auto&) {});
    run.frameSeconds = 0.0625f;
    run.Step();
    // A dot is an update that did not finish: one for reaching the yield, then one per frame of
    // waiting, rounded up. 0.125 / 0.0625 is 2, so 3 dots; 0.13 needs a third frame, so 4.
    for (const auto& [seconds, expected] : {std::pair{0.0f, "<.>"}, {0.125f, "<...>"}, {0.13f, "<....>"}})
    {
        std::string trace;
        Routine routine(WaitBetween(&trace, seconds));
        while (!routine.Update())
            trace += ".";
        EXPECT_EQ(trace, expected);
        EXPECT_TRUE(routine.Update());
    }
}

Steps CountFrames(int* frames)
{
    for (;; ++*frames)
        co_yield NextStep;
}

TEST(EasyCoroutine, OutlivesItsSceneOnlyWhenAskedTo)
{
    int kept = 0;
    int dropped = 0;
    Testing::TestRun run([](auto&) {});
    run.Write("Next", "{}");
    EasyCoroutine::Run(CountFrames(&kept), true);
    EasyCoroutine::Run(CountFrames(&dropped), false);
    Kelvo::Scenes::Load("Next");
    run.Step(3);
    EXPECT_EQ(kept, 3);
    // The first run up to the yield adds nothing. The load takes effect only after the routine was
    // resumed once more.
    EXPECT_EQ(dropped, 1);
}

class Safe
{
public:
    static inline int made = 3;
    int Doubled() const { return 2 * secret; }

private:
    int secret = 7;

    // Has to be inside the class to reach the private member.
    BOOST_DESCRIBE_CLASS(Safe, (), (made, Doubled), (), (secret))
};

struct Vault : Safe
{};
BOOST_DESCRIBE_STRUCT(Vault, (Safe), ())

TEST(ReflectionUtils, FindsPrivateStaticAndInheritedMembersAndAccessors)
{
    for (const auto& [name, value] : {std::pair{"secret", 7}, {"made", 3}, {"Doubled", 14}})
        EXPECT_EQ(std::any_cast<int>(ReflectionUtils::ZorGet(Vault(), name)), value);
    EXPECT_FALSE(ReflectionUtils::ZorGet(Vault(), "other").has_value());
}

DynamicArray<char> ArrayOf(std::string_view letters)
{
    DynamicArray<char> array(2);
    for (const char letter : letters)
        array.Add(letter);
    return array;
}

TEST(DynamicArray, EditsKeepTheOrder)
{
    DynamicArray<char> array = ArrayOf("abcdefgh");
    array.Insert(1, 'x');
    // ArrayOf starts with 2 slots, which double to 4 and 8; the ninth item makes it 16.
    EXPECT_EQ(array.items.size(), 16u);
    // From axbcdefgh this takes out cde, leaving axbfgh.
    array.RemoveRange(3, 3);
    array.RemoveAt(0);
    EXPECT_TRUE(array.Remove('g'));
    EXPECT_FALSE(array.Remove('g'));
    EXPECT_THAT(array.Span(), ElementsAre('x', 'b', 'f', 'h'));
    EXPECT_EQ(ZorLast(array), 'h');
    EXPECT_EQ(array.ToString(), "DynamicArray[4]");

    std::string copy = "......";
    array.CopyTo(copy, 1);
    EXPECT_EQ(copy, ".xbfh.");
    EXPECT_THROW(array.CopyTo(copy, 3), IndexError);
}

TEST(DynamicArray, SlotsBeyondTheCountCanBeReadButAreNotFound)
{
    DynamicArray<char> array = ArrayOf("abac");
    EXPECT_EQ(array.IndexOf('a'), 0);
    array.numberOfItems = 3;
    // Lowering the count leaves the slots as they were, so the fourth can still be read. Index 4
    // fails because there are only 4 slots.
    EXPECT_EQ(array[3], 'c');
    EXPECT_FALSE(array.Contains('c'));
    EXPECT_THROW(array[4], IndexError);
    EXPECT_THROW(array.RemoveRange(2, 2), IndexError);
    EXPECT_EQ(array.Add(), 'c');

    array.Clear();
    EXPECT_THROW(array.RemoveAt(0), IndexError);
    EXPECT_THROW(ZorLast(array), IndexError);
}

TEST(DynamicArray, ALoopSeesWhatIsAddedMeanwhile)
{
    DynamicArray<char> array = ArrayOf("a");
    std::string seen;
    // A range-based loop takes end() once, so its end test has to follow the live count, and going
    // on must work while the array grows from 2 slots to 8.
    for (const char letter : array)
    {
        seen += letter;
        if (letter < 'e')
            array.Add(static_cast<char>(letter + 1));
    }
    EXPECT_EQ(seen, "abcde");
}

} // namespace
} // namespace Zorva::Core
