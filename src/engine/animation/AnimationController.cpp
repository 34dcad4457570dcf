/*
 * Checks loaded states and links them for playing: names become hashes, return names become
 * indices, and the curves of each clip are laid out by one list of channels that the whole
 * controller shares. A state has to be loaded before its controller, which looks states up by the
 * hashes set there.
 */
#include "engine/animation/AnimationController.h"

#include "engine/NameHash.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

constexpr float HighestSpeed = 100;

void Check(bool holds, const AnimationState& state, std::string_view problem)
{
    if (!holds)
        throw Zorva::ContentError(fmt::format("the state \"{}\" {}", state.name, problem));
}

// It has no tracks and so drives nothing; the length of 1 gives the animator something to divide
// by.
Asset<AnimationClip> EmptyClip()
{
    const auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    return clip;
}

// Channels [A, B] and a clip with tracks for B and C give channels [A, B, C] and curves [null, B,
// C]. The curves point into the clip's tracks, which must not move afterwards.
void AssignChannels(Motion& motion, std::vector<AnimationChannel>& channels)
{
    for (const AnimationTrack& track : motion.clip->tracks)
    {
        const auto index = static_cast<std::size_t>(std::ranges::find(channels, track.channel) - channels.begin());
        if (index == channels.size())
            channels.push_back(track.channel);
        motion.curves.resize(channels.size());
        motion.curves[index] = &track.curve;
    }
}

} // namespace

void AnimationState::OnContentLoaded()
{
    Check(!name.empty(), *this, "needs a name");
    Check(!clip || blend.empty(), *this, "has both a clip and a blend");
    Check(blend.empty() == blendBy.empty(), *this, "needs blend and blendBy together");
    Check(speed >= 0 && speed <= HighestSpeed, *this, "needs a speed from 0 to 100");
    Check(returnFade >= 0, *this, "has a negative returnFade");
    for (std::size_t i = 0; i < blend.size(); ++i)
    {
        Check(blend[i].clip != nullptr, *this, "lacks a clip in its blend");
        // Strictly rising, because the animator divides by the distance between neighbours.
        Check(i == 0 || blend[i].at > blend[i - 1].at, *this, "needs its blend in rising order");
    }

    // Comes after the checks, which tell a clip from a blend by whether blend is empty.
    if (blend.empty())
        blend.emplace_back().clip = clip ? clip : EmptyClip();
    nameHash = NameHash(name);
    pathHash = NameHash("Base Layer." + name);
    parameterHash = NameHash(blendBy);
}

void AnimationController::OnContentLoaded()
{
    if (states.empty())
        throw Zorva::ContentError("there are no states");

    for (AnimationState& state : states)
    {
        // FindState returns the first match, so a repeated name finds the earlier state instead of
        // this one.
        Check(&states[*FindState(state.nameHash)] == &state, state, "is there twice");
        state.returnState = FindState(NameHash(state.returnTo));
        Check(state.returnTo.empty() || state.returnState, state, "returns to a state that is not there");
        for (Motion& motion : state.blend)
            AssignChannels(motion, channels);
    }
    // Clips handled early may have fewer curves than there are channels in the end: 2 curves for 5
    // channels gain three nulls.
    for (AnimationState& state : states)
        for (Motion& motion : state.blend)
            motion.curves.resize(channels.size());
}

std::optional<std::size_t> AnimationController::FindState(std::int32_t hash) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].pathHash == hash)
            return i;
    return std::nullopt;
}

bool AnimationController::HasParameter(std::int32_t hash) const
{
    return std::ranges::find(states, hash, &AnimationState::parameterHash) != states.end();
}

} // namespace Kelvo
