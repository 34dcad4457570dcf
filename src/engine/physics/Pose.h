#pragma once

#include "engine/physics/Limits.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

/// A position and a rotation without scale, which the simulation bakes into its shapes.
struct Pose
{
    static Pose Of(const Transform& transform) { return {Workable(transform.Position()), transform.Rotation()}; }

    bool operator==(const Pose&) const = default;

    Pose operator*(const Pose& inner) const
    {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

    bool IsFinite() const { return std::isfinite(glm::dot(position, position) + glm::dot(rotation, rotation)); }
    bool IsNear(const Vec3& other, float distance) const { return glm::distance(position, other) <= distance; }

    /// Unlike `AngleBetween`, this can tell the smallest turns apart.
    bool IsNear(const Quat& other, float degrees) const
    {
        const Quat turn = glm::conjugate(rotation) * other;
        return glm::length(Vec3(turn.x, turn.y, turn.z)) <= glm::radians(degrees) / 2;
    }

    Vec3 position;
    Quat rotation;
};

/// Showing a body moves those below it, so bodies are shown in the order of this.
inline int DepthOf(const Transform& transform)
{
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

/// Shows a simulated body on its transform, between its last two steps, and tells that apart from the game's writes.
class SmoothedPose
{
public:
    const Pose& Current() const { return current; }
    bool IsStill() const { return previous == current; }

    void Reset(const Transform& transform) { previous = current = shown = Pose::Of(transform); }
    void Advance(const Pose& next) { previous = std::exchange(current, next); }

    /// Takes over what the game has written and says whether there was anything. Position and rotation are taken
    /// separately, so that turning a flying body does not pull it back to where it is shown.
    bool TakeWrites(const Transform& transform);

    void Show(Transform& transform, float lag);

private:
    Pose previous;
    Pose current;
    Pose shown;
};

} // namespace Kelvo
