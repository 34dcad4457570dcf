#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/content/Template.h"

#include <optional>

namespace Kelvo {

/// A clip as one state of one controller plays it.
struct Motion
{
    /// The parameter's value at which a blend plays this clip alone.
    float at = 0;
    Asset<AnimationClip> clip;

    /// By the controller's channel; null where the clip has no track.
    std::vector<const Curve*> curves;
};
BOOST_DESCRIBE_STRUCT(Motion, (), (at, clip))

/// Plays one `clip`, or a `blend` of clips in step with each other, or with neither shows the rest pose.
struct AnimationState
{
    void OnContentLoaded();

    std::string name;
    Asset<AnimationClip> clip;
    /// In rising order. Once the state is loaded this holds a single clip too, and is never empty.
    std::vector<Motion> blend;
    /// The float parameter that steers the blend.
    std::string blendBy;
    float speed = 1;
    /// The state that takes over after one pass, within `returnFade` seconds.
    std::string returnTo;
    float returnFade = 0;

    std::int32_t nameHash = 0;
    std::int32_t pathHash = 0;
    std::int32_t parameterHash = 0;
    std::optional<std::size_t> returnState;
};
BOOST_DESCRIBE_STRUCT(AnimationState, (), (name, clip, blend, blendBy, speed, returnTo, returnFade))

struct AnimationController
{
    void OnContentLoaded();

    /// By the hash of its short name or of its full path.
    std::optional<std::size_t> FindState(std::int32_t hash) const;
    bool HasParameter(std::int32_t hash) const;

    /// The first is the default state.
    std::vector<AnimationState> states;

    /// Everything that any of the clips drives.
    std::vector<AnimationChannel> channels;
};
BOOST_DESCRIBE_STRUCT(AnimationController, (), (states))

} // namespace Kelvo
