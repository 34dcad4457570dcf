#pragma once

#include "engine/animation/AnimationController.h"

#include <span>

namespace Kelvo {

/// One clip's part in a pose.
struct Influence
{
    const Motion* motion = nullptr;
    float weight = 0;
    float seconds = 0;
};

/// The objects that a controller's channels drive under one root, with the rest pose that it found them in.
class Puppet
{
public:
    /// A `ContentError` if an object or a behaviour that a channel needs is missing.
    Puppet(const Object& root, std::span<const AnimationChannel> channels);

    /// The weights add up to 1. A clip that lacks a channel pulls it to the rest pose. A channel that all of them
    /// lack is put to rest once and then left to whoever else may write it.
    void Pose(std::span<const Influence> influences);

    /// Makes the check that the constructor makes, without reading any value.
    static void CheckTargets(const Object& root, std::span<const AnimationChannel> channels);

private:
    struct Binding
    {
        const AnimatedProperty* property;
        Ref<Referable> target;
        Vec4 rest;
        bool driven = false;
    };

    Vec4 Mix(std::size_t channel, std::span<const Influence> influences) const;

    std::vector<Binding> bindings;
};

} // namespace Kelvo
