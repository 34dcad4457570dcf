/*
 * Builds chains of steps for one transform and advances them, either by direct calls or from a
 * coroutine. All copies of a runner work on the same shared data. While building, each step starts
 * from the setup pose and moves it to the step's end, so a later step continues from there. While
 * running, each chain reads the transform, changes the channels of its steps and writes the pose
 * back.
 */
#include "tween/TweenRunner.h"

#include "core/Extensions.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Zorva::Tween {
namespace {

/// More than the whole duration, so that rounding leaves no step unfinished.
constexpr float ForcedOvershoot = 1.1f;

// The runner is taken by value, so the coroutine itself keeps the chains alive after the caller's
// handle is gone.
Steps RunToEnd(TweenRunner runner)
{
    while (!runner.UpdateForward(Kelvo::Time::Delta()))
        co_yield NextStep;
}

} // namespace

TweenRunner::TweenRunner(Kelvo::Transform& targetTransform, bool isLocal) : shared(std::make_shared<Shared>())
{
    // Must come first, because opening a chain reads the pose of this transform.
    shared->targetTransform = targetTransform;
    SetupNewTween(isLocal);
}

TweenState TweenRunner::GetState(const Kelvo::Transform& transform, bool isLocal)
{
    if (isLocal)
        return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

class Tween& TweenRunner::SetupNewTween(bool isLocal)
{
    // Planning restarts from the transform as it is now, not from where the earlier chain will
    // end.
    Data().tweenSetupState = GetState(*Data().targetTransform, isLocal);
    Data().runningTweens.Add({.tween = std::make_unique<class Tween>(), .isLocal = isLocal});
    return LastTween();
}

class Tween& TweenRunner::LastTween() const
{
    return *Core::ZorLast(Data().runningTweens).tween;
}

TweenRunner& TweenRunner::AddInterpolation(float duration, std::unique_ptr<IInterpolation> interpolation)
{
    LastTween().AddInterpolation(Data().tweenSetupState, duration, std::move(interpolation));
    return *this;
}

TweenRunner& TweenRunner::AddCallback(std::function<void()> action)
{
    LastTween().AddCallBack(std::move(action));
    return *this;
}

TweenRunner& TweenRunner::Jump(float duration, const Kelvo::Vec3& jumpMovement)
{
    auto step = std::make_unique<JumpInterpolation>();
    // Equal ends leave the arc as the only movement, so the setup position is unchanged for the
    // next step.
    step->startPos = step->endPos = Data().tweenSetupState.pos;
    step->jumpMovement = jumpMovement;
    return AddInterpolation(duration, std::move(step));
}

TweenRunner& TweenRunner::RotateTo(float duration, const Kelvo::Quat& targetRot, EasingFunction easing)
{
    auto step = std::make_unique<RotationInterpolation>();
    step->startRot = Data().tweenSetupState.rot;
    step->endRot = targetRot;
    step->easing = easing;
    return AddInterpolation(duration, std::move(step));
}

TweenRunner& TweenRunner::ScaleTo(float duration, const Kelvo::Vec3& targetScale, EasingFunction easing)
{
    auto step = std::make_unique<ScaleInterpolation>();
    // After a `ScaleTo` 2, a second one to 3 starts at 2, although the transform has not moved
    // yet.
    step->startScale = Data().tweenSetupState.scale;
    step->endScale = targetScale;
    step->easing = easing;
    return AddInterpolation(duration, std::move(step));
}

bool TweenRunner::UpdateForward(float deltaTime) const
{
    // A callback may overwrite the component that holds this handle, or open another chain.
    const TweenRunner self = *this;
    auto& tweens = self.Data().runningTweens;
    bool all = true;
    // The count is read anew each round, so a chain that a callback opens is also advanced in this
    // pass. An index survives the array growing.
    for (int i = 0; i < tweens.Count(); ++i)
    {
        if (tweens[i].done)
            continue;
        // The update stands left of `&&` so that it runs even when an earlier chain is unfinished.
        all = self.UpdateTween(i, deltaTime) && all;
        tweens[i].done = all;
    }
    return all;
}

bool TweenRunner::UpdateTween(int index, float deltaTime) const
{
    const bool isLocal = Data().runningTweens[index].isLocal;
    // Read afresh for each chain, so one that only rotates keeps the scale that an earlier one has
    // just written.
    TweenState state = GetState(*Data().targetTransform, isLocal);
    const bool complete = Data().runningTweens[index].tween->UpdateForward(state, deltaTime);
    ApplyState(state, isLocal);
    return complete;
}

void TweenRunner::ForceToEnd() const
{
    float longest = 0;
    for (const RunningTween& running : Data().runningTweens.Span())
        longest = std::max(longest, running.tween->TotalDuration());
    // Chains of 0.2 and 0.5 both receive 0.55; a chain drops what it does not need.
    UpdateForward(ForcedOvershoot * longest);
}

void TweenRunner::ApplyState(const TweenState& state, bool isLocal) const
{
    if (isLocal)
        state.ApplyLocal(*Data().targetTransform);
    else
        state.Apply(*Data().targetTransform);
}

Kelvo::RoutineId TweenRunner::RunCoroutine(Kelvo::Ref<Kelvo::Behaviour> owner) const
{
    return StartCoroutine(owner, RunEnumerator());
}

Kelvo::RoutineId TweenRunner::StartCoroutine(Kelvo::Ref<Kelvo::Behaviour> owner, Steps routine) const
{
    // Without an owner, each call adds another host behaviour to the target's object.
    if (!owner)
        owner = Data().targetTransform->Owner().Add<TweenRunnerMono>();
    return owner->StartRoutine(std::move(routine));
}

// Every routine made here advances the same chains, so two running at once would play them at
// double speed.
Steps TweenRunner::RunEnumerator() const
{
    return RunToEnd(*this);
}

} // namespace Zorva::Tween
