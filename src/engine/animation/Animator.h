#pragma once

#include "engine/NameHash.h"
#include "engine/scene/Behaviour.h"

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
};

} // namespace Kelvo
