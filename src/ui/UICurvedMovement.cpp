#include "ui/UICurvedMovement.h"

#include "engine/math/Random.h"

namespace Zorva::UI {

using Kelvo::Vec2;
using Kelvo::Vec3;

Vec3 UICurvedMovementInterpolation::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    t = Kelvo::Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void UICurvedMovementInterpolation::Update(Tween::TweenState& state, float normalizedTime)
{
    const Vec3 point = GetPoint({startPosRectWorld, 0}, {midPosRectWorld1, 0}, {midPosRectWorld2, 0},
                                {endPosRectWorld, 0}, normalizedTime);
    state.pos = {point.x, point.y, state.pos.z};
}

Tween::TweenRunner UIMoveCurved(Tween::TweenRunner tweenRunner, float duration,
                                const Kelvo::UiRect& parentRectTransform, Vec2 startPos, Vec2 endPos)
{
    const Vec2 way = endPos - startPos;
    const Vec2 sideways = Kelvo::Normalized(Vec2(-way.y, way.x));
    const std::array<Vec3, 4> cornerBuffer = parentRectTransform.WorldCorners();
    const Vec2 bottomLeft = cornerBuffer[0];
    const Vec2 topRight = cornerBuffer[2];
    const float swerve = glm::dot(sideways, topRight - bottomLeft);

    const auto controlPoint = [&](float along) {
        const Vec2 point = startPos + way * along + sideways * Kelvo::Random::Current().Range(-swerve, swerve);
        return Vec2(Kelvo::Clamp(point.x, bottomLeft.x, topRight.x), Kelvo::Clamp(point.y, bottomLeft.y, topRight.y));
    };
    auto step = std::make_unique<UICurvedMovementInterpolation>();
    step->startPosRectWorld = startPos;
    step->endPosRectWorld = endPos;
    step->midPosRectWorld1 = controlPoint(0.25f);
    step->midPosRectWorld2 = controlPoint(0.75f);
    return tweenRunner.AddInterpolation(duration, std::move(step));
}

} // namespace Zorva::UI
