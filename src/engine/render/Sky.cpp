/*
 * Keeps lists of the enabled skies and shadow floors, which the static lookups read. They hold
 * bare pointers, added on enable and taken out on disable, so an object must be disabled before it
 * is destroyed.
 */
#include "engine/render/Sky.h"

#include "engine/scene/Transform.h"

namespace Kelvo {
namespace {

/// The sine of the sun's height, below which shadows would have no end.
constexpr float LowestSun = 0.05f;

std::vector<const Sky*> runningSkies;
std::vector<const ShadowFloor*> runningFloors;

} // namespace

const Atmosphere& Sky::CurrentAtmosphere()
{
    static const Atmosphere fairDay;
    return runningSkies.empty() ? fairDay : runningSkies.back()->atmosphere;
}

void Sky::OnContentLoaded()
{
    const Atmosphere& air = atmosphere;
    // The light must sink by at least 0.05 per unit of its way, about 3 degrees. There a shadow is
    // already some 20 times as long as its caster is high.
    if ((air.sunRotation * Axis::Forward).y > -LowestSun)
        throw Zorva::ContentError("\"sunRotation\" must make the sun shine downwards");
    if (std::min({air.gradientHeight, air.fogDistance, air.fogHeight}) <= 0)
        throw Zorva::ContentError("\"gradientHeight\", \"fogDistance\" and \"fogHeight\" must be above 0");
    if (std::min({air.shadowSize.x, air.shadowSize.y, air.shadowSize.z}) <= 0)
        throw Zorva::ContentError("\"shadowSize\" must be above 0");
}

void Sky::OnEnable()
{
    runningSkies.push_back(this);
}

void Sky::OnDisable()
{
    std::erase(runningSkies, this);
}

float ShadowFloor::HeightUnder(const Vec3& point)
{
    // Starting at 0 leaves out floors below the ground.
    float height = 0;
    for (const ShadowFloor* floor : runningFloors)
    {
        // Only the position counts; a turned object still has a floor along the world's axes.
        const Vec3 middle = floor->GetTransform().Position();
        const Vec3 offset = point - middle;
        if (offset.y >= 0 && std::abs(offset.x) <= floor->size.x / 2 && std::abs(offset.z) <= floor->size.y / 2)
            height = std::max(height, middle.y);
    }
    return height;
}

void ShadowFloor::OnEnable()
{
    runningFloors.push_back(this);
}

void ShadowFloor::OnDisable()
{
    std::erase(runningFloors, this);
}

} // namespace Kelvo
