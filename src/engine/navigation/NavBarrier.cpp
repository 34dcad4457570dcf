/*
 * Stops agents at a line by taking back the part of a step that would carry them over it; enabling
 * registers it with `Navigation`.
 */
#include "engine/navigation/NavBarrier.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

Vec3 NavBarrier::Hold(const Vec3& position, const Vec3& step, float radius) const
{
    const Transform& line = GetTransform();
    const Vec3 offset = position - line.Position();
    if (std::abs(glm::dot(offset, line.Right())) > width / 2 + radius)
        return step;

    const Vec3 away = line.Forward() * std::copysign(1.0f, glm::dot(offset, line.Forward()));
    // At 1 from the line with radius 0.4, room is 0.6, so a step of 1 straight at it loses 0.4.
    const float room = std::max(glm::dot(offset, away) - radius, 0.0f);
    return step + away * std::max(-glm::dot(step, away) - room, 0.0f);
}

void NavBarrier::OnEnable()
{
    Navigation::Current().Add(*this);
}

void NavBarrier::OnDisable()
{
    Navigation::Current().Remove(*this);
}

} // namespace Kelvo
