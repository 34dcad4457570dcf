/*
 * Places the shown children of a ring at equal angular steps from a start angle, and turns each
 * against the ring's own rotation so that it stays upright. Hidden children take up no place.
 */
#include "game/GameUI/RadialButtonLayoutMono.h"

#include "engine/scene/Object.h"

#include <array>

namespace Game::Scripts::GameUI {

using namespace Kelvo;

namespace {

/// By alignment.
constexpr std::array<float, 4> StartAngles{90, 270, 180, 0};

// Looks at the child's own active flag.
bool IsShown(const Transform* child)
{
    return child->Owner().IsActiveSelf();
}

} // namespace

void RadialButtonLayoutMono::UpdateLayout()
{
    const Transform& ring = GetTransform();
    const auto count = static_cast<float>(std::ranges::count_if(ring.Children(), IsShown));
    // Both divisions by `count` below rely on this return.
    if (count == 0)
        return;

    // The clamped value is written back to the field. Four shown children cap it at 360 / 3 = 120,
    // so their three gaps never exceed a full turn; a single child has no gap and so no upper
    // limit.
    spacingAngle = Clamp(spacingAngle, 0, count > 1 ? 360 / (count - 1) : std::numeric_limits<float>::infinity());
    const float step = equalSpacing ? 360 / count : spacingAngle;
    // A ring turned by 30 degrees gives its children -30, which cancels out.
    const Quat upright = FromEuler({0, 0, -ToEuler(ring.LocalRotation()).z});

    float angle = Zorva::At(StartAngles, static_cast<int>(alignment));
    for (Transform* child : ring.Children())
    {
        if (!IsShown(child))
            continue;
        child->SetLocalPose(Vec3(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0) * radius, upright);
        // Angles grow counterclockwise. From the top with four evenly spread children, clockwise
        // runs 90, 0, -90, -180: top, right, bottom, left.
        angle += direction == RadialButtonDirection::Clockwise ? -step : step;
    }
}

} // namespace Game::Scripts::GameUI
