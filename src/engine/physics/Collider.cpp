/*
 * Checks a collider's fields once its content is loaded, and works out its solid from them and the
 * transform's current scale whenever one is asked for. Enabling a collider creates the proxy that
 * stands for it in the simulation, and disabling it destroys that proxy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Limits.h"
#include "engine/scene/Object.h"

namespace Kelvo {
namespace {

constexpr float GroundThickness = 10;

} // namespace

// Both need the complete ColliderProxy, which `proxy` deletes and the header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

Body* Collider::AttachedBody() const
{
    return Owner().GetInParents<Body>();
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const
{
    GetSolid().AppendTriangles(GetTransform().Position(), GetTransform().Rotation(), corners);
}

void Collider::OnContentLoaded()
{
    CheckSurface(friction, bounce);
    CheckShape();
}

void Collider::OnEnable()
{
    proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable()
{
    proxy.reset();
}

Solid BoxCollider::GetSolid() const
{
    const Vec3 scale = GetTransform().Scale();
    return Solid::Box(center * scale, size * scale);
}

void BoxCollider::CheckShape() const
{
    CheckOffset("center", center);
    for (const float side : {size.x, size.y, size.z})
        CheckSize("size", side);
}

Solid SphereCollider::GetSolid() const
{
    const Vec3 scale = GetTransform().Scale();
    const Vec3 stretch = glm::abs(scale);
    // A ball cannot be stretched along one axis, so the largest scale counts for all three.
    return Solid::Capsule(center * scale, radius * std::max({stretch.x, stretch.y, stretch.z}), 0, LongAxis::Y);
}

void SphereCollider::CheckShape() const
{
    CheckOffset("center", center);
    CheckSize("radius", radius);
}

Solid CapsuleCollider::GetSolid() const
{
    const Vec3 scale = GetTransform().Scale();
    const int along = static_cast<int>(axis);
    // The remainders pick the two axes across the long one. Along y, a scale of (2, 3, 1) turns a
    // radius of 0.5 into 0.5 * 2 = 1 and a height of 2 into 2 * 3 = 6.
    const float widening = std::max(std::abs(scale[(along + 1) % 3]), std::abs(scale[(along + 2) % 3]));
    return Solid::Capsule(center * scale, radius * widening, height * scale[along], axis);
}

void CapsuleCollider::CheckShape() const
{
    CheckOffset("center", center);
    CheckSize("radius", radius);
    CheckSize("height", height);
}

Solid GroundCollider::GetSolid() const
{
    const Vec3 scale = GetTransform().Scale();
    // A centre at y = -5 puts the top at 0. The scale along y is left out, so the slab stays 10
    // thick.
    return Solid::Box({0, -GroundThickness / 2, 0}, {size.x * scale.x, GroundThickness, size.y * scale.z});
}

void GroundCollider::CheckShape() const
{
    CheckSize("size", size.x);
    CheckSize("size", size.y);
}

} // namespace Kelvo
