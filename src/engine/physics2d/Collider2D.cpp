/*
 * Checks 2D colliders on load, keeps them in the simulation while they are enabled, and works out
 * their shapes at world scale.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/Simulation2D.h"

namespace Kelvo {

void Collider2D::OnContentLoaded()
{
    CheckSurface(friction, bounce);
    CheckOffset("center", Vec3(center, 0));
    CheckShape();
}

void Collider2D::OnEnable()
{
    Simulation2D::Current().Add(*this);
}

void Collider2D::OnDisable()
{
    Simulation2D::Current().Remove(*this);
}

Solid BoxCollider2D::GetSolid() const
{
    const Vec3 scale = GetTransform().Scale();
    return Solid::Box(Vec3(center, 0) * scale, Vec3(size, 0) * scale);
}

void BoxCollider2D::CheckShape() const
{
    CheckSize("size", size.x);
    CheckSize("size", size.y);
}

Solid CircleCollider2D::GetSolid() const
{
    const Vec3 scale = GetTransform().Scale();
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3) is
    // widened to 1.5. The height of 0 below makes Solid::Capsule return a sphere.
    const float widening = std::max(std::abs(scale.x), std::abs(scale.y));
    return Solid::Capsule(Vec3(center, 0) * scale, radius * widening, 0, LongAxis::Z);
}

void CircleCollider2D::CheckShape() const
{
    CheckSize("radius", radius);
}

} // namespace Kelvo
