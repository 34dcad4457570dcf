#pragma once

#include "tween/Interpolations.h"

#include <memory>
#include <vector>

namespace Zorva::Tween {

/// One chain of steps. The `Tween` functions hide this name: write `class Tween`.
class Tween
{
public:
    Tween();

    /// Leaves `startState` at the step's end, which is where the next step starts.
    void AddInterpolation(TweenState& startState, float duration, std::unique_ptr<IInterpolation> interpolation);
    void AddCallBack(std::function<void()> action);

    /// True once the chain is complete. Surplus time carries over, so one call may finish several steps. Time that is
    /// given from inside a callback is spent when that callback has returned.
    bool UpdateForward(TweenState& state, float deltaTime);

    float TotalDuration() const { return totalDuration; }

private:
    bool IsComplete() const { return currentInterpolationIdx == interpolations.size(); }
    void Notify(IEndListener& listener);

    std::vector<std::unique_ptr<IInterpolation>> interpolations;
    std::vector<float> interpolationDurations;
    std::size_t currentInterpolationIdx = 0;
    float timer = 0;
    float totalDuration = 0;
    bool notifying = false;
};

} // namespace Zorva::Tween
