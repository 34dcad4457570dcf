/*
 * Drives an Animator with small controllers written as JSON and checks the pose, state time and
 * events that come out. Make spawns an object with one child, "Arm", and points animator, ear and
 * arm at it; the tests then step frames and read those three. Frames last a sixtieth of a second
 * unless a test sets frameSeconds. State time counts passes through the clip, not seconds, and
 * goes on past 1.
 */
#include "engine/animation/Animator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/UiRect.h"
#include "support/AllocationCounter.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvo;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int32_t Speed = NameHash("Speed");

struct Ear : Behaviour, AnimationEventListener
{
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }

    std::vector<std::string> heard;
};

class AnimatorTest : public testing::Test
{
protected:
    // Takes the contents of the state list, so an empty string means no states. Calling it again
    // redirects the three pointers and leaves the earlier object in the run.
    void Make(std::string_view states)
    {
        Object& object = run.Spawn(fmt::format(R"({{
            "components": {{"Animator": {{"controller": {{"states": [{}]}}}}}},
            "children": [{{"name": "Arm", "position": [0, 5, 0]}}]}})",
                                               states));
        animator = object.Get<Animator>();
        ear = &object.Add<Ear>();
        arm = &object.GetTransform().Child(0);
    }

    void MakeFighter()
    {
        // The clip at 0 has no tracks, so blending towards it pulls the arm back to its rest
        // position (0, 5, 0). Strike gives no length and so lasts until its final event, one
        // second in.
        Make(R"(
            {"name": "Move", "blendBy": "Speed", "blend": [
                {"at": 0, "clip": {"length": 2, "loop": true, "events": [[1, "Breath"]]}},
                {"at": 1, "clip": {"length": 1, "loop": true, "events": [[0, "Left"], [0.5, "Right"]],
                                   "tracks": {"Arm": {"position": [[0, [8, 5, 0]]]}}}}]},
            {"name": "Strike", "returnTo": "Move", "returnFade": 0.5, "clip": {
                "events": [[0, "Start"], [0.5, "Hit"], [1, "End"]],
                "tracks": {"Arm": {"rotation": [[0, [0, 90, 0]]]}}}})");
    }

    float ArmTurn() const { return AngleBetween(arm->LocalRotation(), Quat()); }

    Testing::TestRun run{[](Registry&) {}};
    Animator* animator = nullptr;
    Ear* ear = nullptr;
    Transform* arm = nullptr;
};

TEST_F(AnimatorTest, KeysAreReachedTheWayTheyAskFor)
{
    run.frameSeconds = 0.05f;
    // One frame of 0.05 is a quarter of the way to the key at 0.2. Linear gives 10 * 0.25 = 2.5,
    // In gives 10 * 0.25^3 = 0.15625, and Out gives 10 * (1 - 0.75^3) = 5.78125.
    const std::pair<const char*, float> cases[] = {{"Linear", 2.5f},  {"Smooth", 1.5625f},      {"In", 0.15625f},
                                                   {"Out", 5.78125f}, {"Overshoot", 8.171875f}, {"Step", 0.0f}};
    for (const auto& [arrival, quarterWay] : cases)
    {
        Make(fmt::format(
            R"({{"name": "A", "clip": {{"tracks": {{"Arm": {{"position": [[0, 0], [0.2, 10, "{}"]]}}}}}}}})", arrival));
        run.Step();
        EXPECT_NEAR(arm->LocalPosition().x, quarterWay, 1e-3f) << arrival;
        run.Step(7);
        EXPECT_EQ(arm->LocalPosition().x, 10) << arrival;
        // Eight frames make 0.4 seconds, two lengths of the clip. The pose stays on the last key
        // while the count of passes goes on.
        EXPECT_NEAR(animator->StateTime(), 2, 1e-4f);
    }
}

TEST_F(AnimatorTest, ALoopFlowsThroughItsSeamWithoutOvershooting)
{
    // The keys trace a wave whose stretch from 0.85 to 0.1 crosses the seam. Fifty frames are half
    // a pass, so each sample must mirror the one fifty later; a kink at the seam would break that
    // symmetry.
    Make(R"({"name": "A", "clip": {"length": 1, "loop": true, "tracks": {"Arm": {
        "position": [[0.1, 0], [0.35, 1], [0.6, 0], [0.85, -1]]}}}})");
    run.frameSeconds = 0.01f;
    std::vector<float> xs;
    for (int i = 0; i < 200; ++i, xs.push_back(arm->LocalPosition().x))
        run.Step();

    EXPECT_NEAR(std::ranges::max(xs), 1, 1e-4f);
    for (std::size_t i = 0; i < 150; ++i)
        EXPECT_NEAR(xs[i], -xs[i + 50], 1e-3f) << i;
}

TEST_F(AnimatorTest, EventsFireOnceAPassAtAnyFrameLength)
{
    for (const float frame : {0.001f, 1.0f / 60, 0.1f})
    {
        // At double speed a pass takes 0.04 seconds, so half a second holds 12.5 passes. That
        // gives 13 of "a" and 12 of "b", 25 in total. The longest frame spans more than two
        // passes, and its events must still come in time order.
        Make(R"({"name": "A", "speed": 2, "clip": {"length": 0.08, "loop": true, "events": [[0.04, "b"], [0, "a"]]}})");
        run.frameSeconds = frame;
        run.Step(static_cast<int>(std::lround(0.5f / frame)) - 1);
        // The next "b" is due at exactly 0.5 seconds. A shorter last frame stops just before it,
        // so rounding cannot decide the count.
        run.frameSeconds = frame * 0.9f;
        run.Step();
        ASSERT_EQ(ear->heard.size(), 25u) << frame;
        for (std::size_t i = 0; i < ear->heard.size(); ++i)
            EXPECT_EQ(ear->heard[i], i % 2 ? "b" : "a");
    }
}

TEST_F(AnimatorTest, ABlendMixesWithTheRestPoseAndOnlyItsStrongerClipIsHeard)
{
    MakeFighter();
    animator->SetFloat(Speed, 0.75f);
    animator->Play("Base Layer.Move", 0.25f);
    run.StepFor(1);
    // Three quarters of 8 plus one quarter of the rest position's 0 gives 6.
    EXPECT_NEAR(glm::distance(arm->LocalPosition(), Vec3(6, 5, 0)), 0, 1e-4f);
    // The clips run at 0.5 and 1 passes a second, and the blend mixes these rates: 0.25 * 0.5 +
    // 0.75 * 1 = 0.875. From 0.25 this passes 0.5 and 1, where the stronger clip has "Right" and
    // "Left".
    EXPECT_NEAR(animator->StateTime(), 0.25f + 0.875f, 0.02f);
    EXPECT_THAT(ear->heard, ElementsAre("Right", "Left"));

    animator->SetFloat(Speed, 0);
    run.Step();
    EXPECT_EQ(arm->LocalPosition(), Vec3(0, 5, 0));
    // With no track driving the arm any more, the animator must not write over a position set by
    // hand.
    arm->SetLocalPosition({1, 2, 3});
    run.Step();
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(AnimatorTest, AStrikeFadesInIsHeardAndReturnsByItself)
{
    MakeFighter();
    animator->CrossFade("Strike", 0.2f);
    // Six frames are half of the 0.2 second fade, hence half of the 90 degree turn. Until the fade
    // ends, the state being left is the one reported.
    run.Step(6);
    EXPECT_TRUE(animator->IsInState("Move") && animator->IsInTransition());
    EXPECT_NEAR(ArmTurn(), 45, 0.1f);
    EXPECT_THAT(ear->heard, ElementsAre("Start"));

    run.Step(12);
    EXPECT_TRUE(animator->IsInState("Base Layer.Strike") && !animator->IsInTransition());
    EXPECT_NEAR(ArmTurn(), 90, 0.1f);

    // By now 98 frames, about 1.63 seconds, have gone by. That covers the one second strike and
    // its half second fade back to Move.
    run.Step(80);
    EXPECT_TRUE(animator->IsInState("Move") && !animator->IsInTransition());
    EXPECT_NEAR(ArmTurn(), 0, 0.1f);
    EXPECT_THAT(ear->heard, ElementsAre("Start", "Hit", "End"));
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenGivenATimeAndIgnoresUnknownNames)
{
    MakeFighter();
    run.Step(60);
    // Move is already playing, so without a time this leaves it running: one second into a two
    // second clip is 0.5.
    animator->Play("Move");
    animator->Play("Dance", 0.0f);
    animator->CrossFade("Dance", 0.2f);
    animator->SetFloat(NameHash("Mood"), 1);
    EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-3f);
    EXPECT_FALSE(animator->IsInTransition() || animator->IsInState("Dance"));
    EXPECT_EQ(animator->GetFloat(NameHash("Mood")), 0);

    animator->Play("Move", 0.0f);
    EXPECT_EQ(animator->StateTime(), 0);

    animator->Play("Strike");
    // Switching the object off and on starts the controller over in its first state.
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    EXPECT_TRUE(animator->IsInState("Move"));
}

TEST_F(AnimatorTest, WhatAppearsLateInAFrameIsPosedBeforeItIsDrawn)
{
    struct Revealer : Behaviour
    {
        explicit Revealer(Object& object) : hidden(object) {}
        // Activates the animated object after the frame's ordinary updates. Its scale must already
        // be the first key's 0, or it would be drawn once at its rest size.
        void OnAfterFrame() override { hidden.SetActive(true); }
        Object& hidden;
    };
    Make(R"({"name": "A", "clip": {"tracks": {"Arm": {"scale": [[0, 0], [1, 1]]}}}})");
    animator->Owner().SetActive(false);
    Object::Create("Revealer").Add<Revealer>(animator->Owner());
    run.Step();
    EXPECT_EQ(arm->LocalScale(), Vec3(0));
}

TEST_F(AnimatorTest, APanelSlidesFadesAndChangesColour)
{
    const Object& panel = run.Spawn(R"({"components": {"UiRect": {}, "Image": {}, "CanvasGroup": {}, "Animator": {
        "controller": {"states": [{"name": "Reveal", "clip": {"tracks": {".": {
            "anchoredPosition": [[0, [-200, 10]], [1, [0, 10]]],
            "color": [[0, "#FF0000"], [1, "#0000FF"]],
            "alpha": [[0, 0], [1, 1]]}}}}]}}}})");
    run.Step(30);
    EXPECT_NEAR(panel.Require<UiRect>().AnchoredPosition().x, -100, 0.01f);
    EXPECT_NEAR(panel.Require<Image>().color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(panel.Require<CanvasGroup>().alpha, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, BlendsFadesAndEventsAllocateNothing)
{
    MakeFighter();
    // The listener's own list must not grow while allocations are counted. The step below likewise
    // gets first-frame work done before the counter starts.
    ear->heard.reserve(100);
    animator->SetFloat(Speed, 0.75f);
    run.Step();

    const Testing::AllocationCounter allocations;
    animator->CrossFade("Strike", 0.2f);
    run.Step(120);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(AnimatorTest, DamagedContentIsNamed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "no states"},
        {R"({"name": "A"}, {"name": "A"})", "twice"},
        {R"({"name": "A", "returnTo": "B"})", "returns to"},
        {R"({"name": "A", "blendBy": "x", "blend": [{"at": 1}]})", "lacks a clip"},
        {R"({"name": "A", "clip": {"tracks": {"Leg": {"scale": [[0, 1]]}}}})", "\"Leg\", which is not there"},
        {R"({"name": "A", "clip": {"tracks": {"Arm": {"alpha": [[0, 1]]}}}})", "alpha of \"Arm\""},
        {R"({"name": "A", "clip": {"tracks": {"Arm": {"size": [[0, 1]]}}}})", "can drive only"},
        {R"({"name": "A", "clip": {"tracks": {"Arm": {"scale": []}}}})", "no keys"},
        {R"({"name": "A", "clip": {"tracks": {"Arm": {"scale": [[1, 1], [1, 2]]}}}})", "later than"},
        {R"({"name": "A", "clip": {"length": 1, "events": [[2, "x"]]}})", "beyond"}};
    for (const auto& [states, problem] : cases)
        EXPECT_THAT([&] { Make(states); }, testing::ThrowsMessage<Zorva::ContentError>(HasSubstr(problem)));
}

} // namespace
