#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace Kelvo {

struct CastHit
{
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions to the physics world. A cast's direction has length 1; with no direction or no length it hits nothing.
namespace Physics {

Vec3 Gravity();

/// A ray that starts inside a collider hits it at distance 0.
std::optional<CastHit> CastRay(const Ray& ray, float length, LayerMask layers = Layers::DefaultMask());

/// The nearest hit. What the sphere overlaps at its start is hit at distance 0.
std::optional<CastHit> CastSphere(const Ray& ray, float radius, float length, LayerMask layers = Layers::DefaultMask());

/// Fills `buffer` with the nearest hits, nearest first and each collider once, and returns the part that it filled.
std::span<CastHit> CastSphereAll(const Ray& ray, float radius, float length, LayerMask layers,
                                 std::span<CastHit> buffer);

/// Takes over every transform that has changed. Steps and casts do so by themselves.
void SyncTransforms();

} // namespace Physics
} // namespace Kelvo
