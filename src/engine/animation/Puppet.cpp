/*
 * Poses a tree of objects by blending animation curves. The constructor resolves each channel to a
 * live target and reads its rest value, before any pose can change it. Pose then writes one mixed
 * value per binding. Binding i, channel i and curves[i] of a motion belong together, so a motion
 * needs an entry, null or not, for every channel.
 */
#include "engine/animation/Puppet.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

Referable& FindTarget(const Object& root, const AnimationChannel& channel)
{
    const Object* object = root.Find(channel.path);
    if (!object)
        throw Zorva::ContentError(fmt::format("a clip drives \"{}\", which is not there", channel.path));
    Referable* target = channel.property->find(*object);
    if (!target)
        throw Zorva::ContentError(
            fmt::format("a clip drives the {} of \"{}\", which has none", channel.property->name, channel.path));
    return *target;
}

} // namespace

Puppet::Puppet(const Object& root, std::span<const AnimationChannel> channels)
{
    bindings.reserve(channels.size());
    for (const AnimationChannel& channel : channels)
    {
        Referable& target = FindTarget(root, channel);
        bindings.push_back({channel.property, target, channel.property->get(target)});
    }
}

void Puppet::CheckTargets(const Object& root, std::span<const AnimationChannel> channels)
{
    for (const AnimationChannel& channel : channels)
        FindTarget(root, channel);
}

void Puppet::Pose(std::span<const Influence> influences)
{
    for (std::size_t i = 0; i < bindings.size(); ++i)
    {
        Binding& binding = bindings[i];
        const bool driven = std::ranges::any_of(influences, [&](auto& each) { return each.motion->curves[i]; });
        // The old flag gives a channel one more write after its last curve is gone. Mix then sees
        // only null curves and returns the rest value.
        const bool wasDriven = std::exchange(binding.driven, driven);
        if (Referable* target = binding.target.Get(); target && (driven || wasDriven))
            binding.property->set(*target, Mix(i, influences));
    }
}

// A weighted sum: with weights 0.75 and 0.25, a curve at 4 and a missing curve with rest 0 give 3.
// Rotation curves hold Euler angles and become quaternions before they are summed.
Vec4 Puppet::Mix(std::size_t channel, std::span<const Influence> influences) const
{
    const Binding& binding = bindings[channel];
    const bool isRotation = binding.property->isRotation;
    Vec4 sum;
    for (const Influence& influence : influences)
    {
        const Curve* curve = influence.motion->curves[channel];
        Vec4 value = curve ? curve->At(influence.seconds) : binding.rest;
        if (isRotation && curve)
            value = AsNumbers(FromEuler(value));
        // A quaternion and its negative are the same rotation: take the one that is the short way round.
        sum += value * (isRotation && glm::dot(sum, value) < 0 ? -influence.weight : influence.weight);
    }
    return sum;
}

} // namespace Kelvo
