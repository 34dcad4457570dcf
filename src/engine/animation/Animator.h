#pragma once

#include "engine/EnginePart.h"
#include "engine/NameHash.h"
#include "engine/animation/Puppet.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <optional>

namespace Kelvo {

/// A running behaviour that implements this gets the events of the animator on its own object.
class AnimationEventListener
{
public:
    virtual ~AnimationEventListener() = default;

    virtual void OnAnimationEvent(const std::string& name) = 0;
};

/// Plays a controller's states on its object and the objects below it. There is one layer, "Base Layer". A state
/// answers to its short name and to its full path, "Base Layer.<name>", or to the `NameHash` of either. A state
/// or parameter that the controller lacks is ignored. Times are normalized: 1 is the length of the state.
/// Deactivating its object takes it back to the start of the default state.
class Animator : public Behaviour
{
public:
    static constexpr int LayerCount = 1;

    /// Switches at once. Without a time, a state that is already the current one runs on.
    void Play(std::int32_t state, std::optional<float> fromTime = std::nullopt);
    void Play(std::string_view state, std::optional<float> fromTime = std::nullopt) { Play(NameHash(state), fromTime); }

    /// Blends into the start of `state` over `duration`, a share of that state's length.
    void CrossFade(std::string_view state, float duration);

    /// During a transition the current state is the one that is being left.
    bool IsInState(std::string_view state) const;
    bool IsInTransition() const;
    /// Counts on past 1.
    float StateTime() const;

    float GetFloat(std::int32_t parameter) const;
    void SetFloat(std::int32_t parameter, float value);

    int ExecutionOrder() const override { return EngineOrder; }

    Asset<AnimationController> controller;

private:
    friend class Animators;

    struct Playback
    {
        std::size_t state = 0;
        double time = 0;
    };

    struct Transition
    {
        Playback into;
        float seconds = 0;
        float elapsed = 0;
    };

    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<std::size_t> FindState(std::int32_t hash) const;
    /// The two clips of a state that the parameter lies between, the weightier first.
    std::array<Influence, 2> InfluencesOf(const Playback& playback) const;
    float PassesPerSecond(const Playback& playback) const;

    void Advance(float seconds, std::vector<const AnimationEvent*>& passed);
    void Advance(Playback& playback, float seconds, std::vector<const AnimationEvent*>& passed) const;
    void BeginTransition(std::size_t state, float seconds);
    void ApplyPose();

    Playback current;
    std::optional<Transition> transition;
    std::vector<std::pair<std::int32_t, float>> floats;
    /// Made for the first pose, so an object that is cloned before its first frame is still at rest.
    std::optional<Puppet> puppet;
    bool listed = false;
    bool posed = false;
};
BOOST_DESCRIBE_STRUCT(Animator, (), (controller))

/// Runs the animators, in the order in which they were enabled.
class Animators : public EnginePart<Animators>
{
public:
    /// Moves each on, poses its objects and tells its listeners of the events that it passed.
    void Update(float seconds);
    /// Poses those that were enabled or switched since then, so that nothing is drawn unposed.
    void PoseLatecomers();

private:
    friend class Animator;

    std::vector<Ref<Animator>> animators;
    std::vector<const AnimationEvent*> passed;
};

} // namespace Kelvo
