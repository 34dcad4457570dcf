#pragma once

#include "engine/canvas/UiRect.h"
#include "tween/TweenRunner.h"

namespace Zorva::UI {

/// Follows a cubic Bezier curve in world x and y, and leaves z alone.
struct UICurvedMovementInterpolation : Tween::IInterpolation
{
    static Kelvo::Vec3 GetPoint(Kelvo::Vec3 p0, Kelvo::Vec3 p1, Kelvo::Vec3 p2, Kelvo::Vec3 p3, float t);

    void Update(Tween::TweenState& state, float normalizedTime) override;

    Kelvo::Vec2 startPosRectWorld;
    Kelvo::Vec2 endPosRectWorld;
    Kelvo::Vec2 midPosRectWorld1;
    Kelvo::Vec2 midPosRectWorld2;
};

/// Appends a flight between two world positions that swerves at random within `parentRectTransform`.
Tween::TweenRunner UIMoveCurved(Tween::TweenRunner tweenRunner, float duration,
                                const Kelvo::UiRect& parentRectTransform, Kelvo::Vec2 startPos, Kelvo::Vec2 endPos);

} // namespace Zorva::UI
