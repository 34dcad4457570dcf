/*
 * Plays a list of steps one after another against a single timer. Steps and durations sit in two
 * vectors that share an index, so both must grow together. Adding a step moves the build-time pose
 * to its end; updating spends time on the current step and notifies end listeners as they are
 * passed.
 */
#include "tween/Tween.h"

namespace Zorva::Tween {
namespace {

constexpr std::size_t InitialStepCapacity = 6;

} // namespace

Tween::Tween()
{
    interpolations.reserve(InitialStepCapacity);
    interpolationDurations.reserve(InitialStepCapacity);
}

void Tween::AddInterpolation(TweenState& startState, float duration, std::unique_ptr<IInterpolation> interpolation)
{
    IInterpolation& step = Require(interpolation, "The tween's step");
    if (!dynamic_cast<GenericInterpolation*>(&step))
        step.Update(startState, 1);
    interpolations.push_back(std::move(interpolation));
    interpolationDurations.push_back(duration);
    totalDuration += duration;
}

void Tween::AddCallBack(std::function<void()> action)
{
    auto step = std::make_unique<CallbackInterpolation>();
    step->callBack = std::move(action);
    interpolations.push_back(std::move(step));
    interpolationDurations.push_back(0);
}

bool Tween::UpdateForward(TweenState& state, float deltaTime)
{
    timer += deltaTime;
    // The index has not moved past the notifying step yet, so going on from here would fire the
    // same callback again.
    if (notifying)
        return false;

    for (; !IsComplete(); ++currentInterpolationIdx)
    {
        IInterpolation& step = *interpolations[currentInterpolationIdx];
        const float duration = interpolationDurations[currentInterpolationIdx];
        // A step of zero duration never gets into this branch, so the division is not by zero.
        if (timer < duration)
        {
            step.Update(state, timer / duration);
            return false;
        }
        // With steps of 0.2, 0 and 0.3, an update of 0.25 ends the first, passes the second and
        // leaves the third at 0.05 / 0.3.
        timer -= duration;
        step.Update(state, 1);
        if (auto* listener = dynamic_cast<IEndListener*>(&step))
            Notify(*listener);
    }
    timer = 0;
    return true;
}

void Tween::Notify(IEndListener& listener)
{
    notifying = true;
    try
    {
        listener.OnComplete();
    }
    catch (...)
    {
        // Without this, a callback that throws would leave the chain stuck, only gathering time.
        notifying = false;
        throw;
    }
    notifying = false;
}

} // namespace Zorva::Tween
