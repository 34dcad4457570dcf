/*
 * Computes what each kind of step writes into a `TweenState` at a normalized time, and copies such
 * a state onto a transform in world or local space. Rotation and scale pass their time through an
 * easing first, while a jump uses it as it is.
 */
#include "tween/Interpolations.h"

namespace Zorva::Tween {
namespace {

float Ease(EasingFunction easing, float normalizedTime)
{
    return Require(easing, "The easing function")(normalizedTime);
}

} // namespace

void TweenState::Apply(Kelvo::Transform& transform) const
{
    transform.SetPose(pos, rot);
    transform.SetLocalScale(scale);
}

void TweenState::ApplyLocal(Kelvo::Transform& transform) const
{
    transform.SetLocalPose(pos, rot);
    transform.SetLocalScale(scale);
}

void JumpInterpolation::Update(TweenState& state, float normalizedTime)
{
    // A parabola that is 0 at both ends and 1 halfway; at 0.25 it is 4 * 0.25 * 0.75 = 0.75.
    const float height = 4 * normalizedTime * (1 - normalizedTime);
    state.pos = Kelvo::Lerp(startPos, endPos, normalizedTime) + jumpMovement * height;
}

void RotationInterpolation::Update(TweenState& state, float normalizedTime)
{
    state.rot = Kelvo::SlerpUnclamped(startRot, endRot, Ease(easing, normalizedTime));
}

void ScaleInterpolation::Update(TweenState& state, float normalizedTime)
{
    state.scale = Kelvo::Lerp(startScale, endScale, Ease(easing, normalizedTime));
}

void CallbackInterpolation::OnComplete()
{
    if (!callBack)
        ThrowNullReference("The tween's callback");
    callBack();
}

} // namespace Zorva::Tween
