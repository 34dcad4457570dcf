#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Curve.h"

#include <string>

namespace Kelvo {

/// One property of the object at `path`, which starts from the animator's own object.
struct AnimationChannel
{
    bool operator==(const AnimationChannel&) const = default;

    std::string path;
    const AnimatedProperty* property = nullptr;
};

struct AnimationTrack
{
    AnimationChannel channel;
    Curve curve;
};

/// Content writes them by object path and then by property. A key is `[seconds, value]` or
/// `[seconds, value, arrival]`: `{"Door": {"rotation": [[0, [0, 0, 0]], [0.5, [0, 90, 0], "Out"]]}}`.
void ReadContent(const Field& field, std::vector<AnimationTrack>& tracks);

/// Content writes `[seconds, name]`.
struct AnimationEvent
{
    float seconds = 0;
    std::string name;
};
void ReadContent(const Field& field, AnimationEvent& event);

struct AnimationClip
{
    void OnContentLoaded();

    /// In seconds. Left out, the clip ends with its last key or event.
    float length = 0;
    /// Each track then runs on from its last key to its first.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (length, loop, tracks, events))

} // namespace Kelvo
