/*
 * Moves animators through their states and poses their objects. Each update drops those that no
 * longer run, advances the rest, poses them and then announces the events they passed. Time counts
 * passes through a state, not seconds, so clips of different length in a blend stay in step. A
 * transition plays a second state beside the current one, which it replaces when the fade is over.
 * Play and OnEnable clear the posed flag to leave an animator to PoseLatecomers.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Stage.h"

namespace Kelvo {
namespace {

/// Those from `from` up to but not including `to`, so that frames that follow each other never share one.
void CollectEvents(const AnimationClip& clip, double from, double to, std::vector<const AnimationEvent*>& passed)
{
    // An event at the very end of a pass falls on the start of the next: from 2.0 to 2.1, an event
    // at time 2 may belong to the pass that began at 1. So the search starts one pass early.
    const double firstPass = clip.loop ? std::max(std::floor(from) - 1, 0.0) : 0;
    const int passes = clip.loop ? static_cast<int>(to - firstPass) + 1 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (const AnimationEvent& event : clip.events)
            if (const double time = firstPass + pass + event.seconds / clip.length; time >= from && time < to)
                passed.push_back(&event);
}

Influence InfluenceOf(const Motion& motion, double time, float weight)
{
    // A loop wraps round, anything else holds its last moment: time 2.25 gives 0.25 or 1.
    const double phase = motion.clip->loop ? time - std::floor(time) : std::min(time, 1.0);
    return {&motion, weight, static_cast<float>(phase) * motion.clip->length};
}

void Announce(const Object& object, const AnimationEvent& event)
{
    object.ForEach<Behaviour>([&](Behaviour& behaviour) {
        if (auto* listener = dynamic_cast<AnimationEventListener*>(&behaviour); listener && behaviour.IsRunning())
            Guarded(behaviour, [&] { listener->OnAnimationEvent(event.name); });
    });
}

} // namespace

void Animator::Play(std::int32_t state, std::optional<float> fromTime)
{
    const std::optional<std::size_t> index = FindState(state);
    if (!index)
        return;
    // A negative or non-finite time counts as 0.
    if (fromTime || *index != current.state)
        current = {*index, fromTime && std::isfinite(*fromTime) ? std::max(*fromTime, 0.0f) : 0};
    transition.reset();
    posed = false;
}

void Animator::CrossFade(std::string_view state, float duration)
{
    const std::optional<std::size_t> index = FindState(NameHash(state));
    if (!index)
        return;
    // Only two states mix at a time, so of a transition that is cut short the stronger side stays.
    if (transition && transition->elapsed > transition->seconds / 2)
        current = transition->into;
    // A duration of 0.25 into a state that takes 2 seconds, at 0.5 passes per second, fades for
    // 0.5 seconds. The lower bound is for a state whose speed is 0.
    BeginTransition(*index, duration / std::max(PassesPerSecond({*index}), Negligible));
}

bool Animator::IsInState(std::string_view state) const
{
    // An unknown state gives an empty optional, which equals no index.
    return FindState(NameHash(state)) == current.state;
}

bool Animator::IsInTransition() const
{
    return transition.has_value();
}

float Animator::StateTime() const
{
    return static_cast<float>(current.time);
}

float Animator::GetFloat(std::int32_t parameter) const
{
    const auto entry = std::ranges::find(floats, parameter, &decltype(floats)::value_type::first);
    return entry == floats.end() ? 0 : entry->second;
}

void Animator::SetFloat(std::int32_t parameter, float value)
{
    if (!std::isfinite(value))
        return;
    const auto entry = std::ranges::find(floats, parameter, &decltype(floats)::value_type::first);
    if (entry != floats.end())
        entry->second = value;
    else if (controller && controller->HasParameter(parameter))
        floats.emplace_back(parameter, value);
}

void Animator::OnContentLoaded()
{
    if (!controller)
        throw Zorva::ContentError("there is no controller");
    Puppet::CheckTargets(Owner(), controller->channels);
}

void Animator::OnEnable()
{
    posed = false;
    // Each state has one parameter at most.
    floats.reserve(controller ? controller->states.size() : 0);
    // An animator that is disabled and enabled again between two updates is still in the list and
    // must not get in twice.
    if (!std::exchange(listed, true))
        Animators::Current().animators.emplace_back(this);
}

void Animator::OnDisable()
{
    // If just the animator was disabled, its object is still active and playback keeps its place.
    if (Owner().IsActive())
        return;
    current = {};
    transition.reset();
}

std::optional<std::size_t> Animator::FindState(std::int32_t hash) const
{
    return controller ? controller->FindState(hash) : std::nullopt;
}

std::array<Influence, 2> Animator::InfluencesOf(const Playback& playback) const
{
    const AnimationState& state = controller->states[playback.state];
    const float value = GetFloat(state.parameterHash);
    // For clips at 0 and 1, a value of 0.3 gives the weights 0.7 and 0.3. Below the first clip, or
    // from the last one on, low and high are the same clip with weights 1 and 0.
    const auto above = std::ranges::upper_bound(state.blend, value, {}, &Motion::at);
    const Motion& low = above == state.blend.begin() ? *above : above[-1];
    const Motion& high = above == state.blend.end() ? low : *above;
    const float share = &low == &high ? 0 : (value - low.at) / (high.at - low.at);

    const Influence lower = InfluenceOf(low, playback.time, 1 - share);
    const Influence higher = InfluenceOf(high, playback.time, share);
    return share > 0.5f ? std::array{higher, lower} : std::array{lower, higher};
}

float Animator::PassesPerSecond(const Playback& playback) const
{
    float rate = 0;
    // Clips of 1 and 2 seconds at equal weight give 0.5 + 0.25 = 0.75 passes per second at speed
    // 1.
    for (const Influence& influence : InfluencesOf(playback))
        rate += influence.weight / influence.motion->clip->length;
    return rate * controller->states[playback.state].speed;
}

void Animator::Advance(float seconds, std::vector<const AnimationEvent*>& passed)
{
    Advance(current, seconds, passed);
    if (transition)
    {
        Advance(transition->into, seconds, passed);
        transition->elapsed += seconds;
        if (transition->elapsed >= transition->seconds)
            current = std::exchange(transition, std::nullopt)->into;
    }

    const AnimationState& state = controller->states[current.state];
    // An event at time 1 is collected once time has gone past it, so a return at exactly 1 could
    // lose it.
    if (!transition && state.returnState && current.time > 1)
        BeginTransition(*state.returnState, state.returnFade);
}

void Animator::Advance(Playback& playback, float seconds, std::vector<const AnimationEvent*>& passed) const
{
    const double from = playback.time;
    playback.time += static_cast<double>(seconds) * PassesPerSecond(playback);
    // Events come from the weightier clip alone, so two blended clips with like events do not
    // announce them twice.
    CollectEvents(*InfluencesOf(playback)[0].motion->clip, from, playback.time, passed);
}

void Animator::BeginTransition(std::size_t state, float seconds)
{
    transition.reset();
    // No transition is made with 0 seconds, so ApplyPose can divide by its length.
    if (seconds > 0)
        transition = Transition{{state}, seconds};
    else
        current = {state};
}

void Animator::ApplyPose()
{
    // Two states with two clips each make four at most.
    std::array<Influence, 4> influences;
    std::size_t count = 0;
    const auto add = [&](const Playback& playback, float share) {
        for (Influence influence : InfluencesOf(playback))
            if ((influence.weight *= share) > 0)
                influences[count++] = influence;
    };
    const float faded = transition ? transition->elapsed / transition->seconds : 0;
    add(current, 1 - faded);
    if (transition)
        add(transition->into, faded);

    // Set before the work that may throw, so that PoseLatecomers does not try a failed pose again.
    posed = true;
    if (!puppet)
        puppet.emplace(Owner(), controller->channels);
    puppet->Pose({influences.data(), count});
}

void Animators::Update(float seconds)
{
    // Clearing listed on those that leave lets OnEnable add them again.
    std::erase_if(animators, [](const Ref<Animator>& each) { return !each || !(each->listed = each->IsRunning()); });

    // A listener may enable further animators, which makes the list grow.
    for (std::size_t i = 0, count = animators.size(); i < count; ++i)
    {
        Animator& animator = *animators[i];
        // A listener called earlier in this loop may have disabled it.
        if (!animator.IsRunning() || !animator.controller)
            continue;
        passed.clear();
        animator.Advance(seconds, passed);
        Guarded(animator, [&] { animator.ApplyPose(); });
        for (const AnimationEvent* event : passed)
            Announce(animator.Owner(), *event);
    }
}

// Time does not move on here and no events are announced.
void Animators::PoseLatecomers()
{
    for (const Ref<Animator>& animator : animators)
        if (!animator->posed && animator->IsRunning() && animator->controller)
            Guarded(*animator, [&] { animator->ApplyPose(); });
}

} // namespace Kelvo
