#pragma once

#include "engine/scene/Transform.h"
#include "tween/Easing.h"

#include <functional>

namespace Zorva::Tween {

/// A pose. The scale is always local.
struct TweenState
{
    void Apply(Kelvo::Transform& transform) const;
    void ApplyLocal(Kelvo::Transform& transform) const;

    Kelvo::Vec3 pos;
    Kelvo::Quat rot;
    Kelvo::Vec3 scale;
};

/// One step of a chain. It writes absolute values into the channels that it animates, and leaves the others alone.
struct IInterpolation
{
    virtual ~IInterpolation() = default;

    virtual void Update(TweenState& state, float normalizedTime) = 0;
};

struct IEndListener
{
    virtual ~IEndListener() = default;

    virtual void OnComplete() = 0;
};

/// A step that also derives from this is not tried out on the build-time pose when it is added.
struct GenericInterpolation
{
    virtual ~GenericInterpolation() = default;
};

struct JumpInterpolation : IInterpolation
{
    void Update(TweenState& state, float normalizedTime) override;

    Kelvo::Vec3 startPos;
    Kelvo::Vec3 endPos;
    Kelvo::Vec3 jumpMovement;
};

struct RotationInterpolation : IInterpolation
{
    void Update(TweenState& state, float normalizedTime) override;

    Kelvo::Quat startRot;
    Kelvo::Quat endRot;
    EasingFunction easing = nullptr;
};

struct ScaleInterpolation : IInterpolation
{
    void Update(TweenState& state, float normalizedTime) override;

    Kelvo::Vec3 startScale;
    Kelvo::Vec3 endScale;
    EasingFunction easing = nullptr;
};

struct CallbackInterpolation : IInterpolation, IEndListener
{
    void Update(TweenState&, float) override {}
    void OnComplete() override;

    std::function<void()> callBack;
};

} // namespace Zorva::Tween
