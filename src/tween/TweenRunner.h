#pragma once

#include "core/DynamicArray.h"
#include "engine/scene/Behaviour.h"
#include "tween/Tween.h"

namespace Zorva::Tween {

struct RunningTween
{
    std::unique_ptr<class Tween> tween;
    bool done = false;
    bool isLocal = false;
};

/// Builds and drives the chain of one transform:
/// `Tween(arm, true).RotateTo(0.2f, thrown, Easing::Linear).AddCallback(release).RunCoroutine(owner)`.
///
/// It is a handle: copies share the chain, which lives as long as any of them. Using a default one is a
/// `NullReferenceError`.
class TweenRunner
{
public:
    /// Hosts the routine of a runner that was given no owner.
    class TweenRunnerMono : public Kelvo::Behaviour
    {};

    TweenRunner() = default;
    TweenRunner(Kelvo::Transform& targetTransform, bool isLocal);

    bool operator==(const TweenRunner&) const = default;

    static TweenState GetState(const Kelvo::Transform& transform, bool isLocal);

    /// Opens a chain that runs beside the earlier ones. Further steps go to it.
    class Tween& SetupNewTween(bool isLocal);

    TweenRunner& AddInterpolation(float duration, std::unique_ptr<IInterpolation> interpolation);
    /// The transform is written after the callbacks of an update, so `action` still finds the previous pose there.
    TweenRunner& AddCallback(std::function<void()> action);

    /// A hop that lands where it took off.
    TweenRunner& Jump(float duration, const Kelvo::Vec3& jumpMovement);
    TweenRunner& RotateTo(float duration, const Kelvo::Quat& targetRot, EasingFunction easing);
    TweenRunner& ScaleTo(float duration, const Kelvo::Vec3& targetScale, EasingFunction easing);

    /// True once every chain is complete. A callback may drop the handle that this was called on.
    bool UpdateForward(float deltaTime) const;
    /// Fires every callback that is left.
    void ForceToEnd() const;
    void ApplyState(const TweenState& state, bool isLocal) const;

    /// Takes the first step at once.
    Kelvo::RoutineId RunCoroutine(Kelvo::Ref<Kelvo::Behaviour> owner = {}) const;
    Kelvo::RoutineId StartCoroutine(Kelvo::Ref<Kelvo::Behaviour> owner, Steps routine) const;
    Steps RunEnumerator() const;

private:
    static constexpr int InitialTweenCapacity = 2;

    struct Shared
    {
        Core::DynamicArray<RunningTween> runningTweens{InitialTweenCapacity};
        Kelvo::Ref<Kelvo::Transform> targetTransform;
        /// The pose when the chain was opened, with every step so far applied at its end.
        TweenState tweenSetupState;
    };

    Shared& Data() const { return Require(shared, "The tween runner"); }
    class Tween& LastTween() const;
    bool UpdateTween(int index, float deltaTime) const;

    std::shared_ptr<Shared> shared;
};

/// Nothing advances this runner until it is told to run.
inline TweenRunner Tween(Kelvo::Transform& transform, bool isLocal)
{
    return {transform, isLocal};
}

} // namespace Zorva::Tween
