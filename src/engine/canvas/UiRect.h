#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <optional>

namespace Kelvo {

class Camera;

/// Gives its object a rectangle that is anchored in its parent's. The transform's position is the pivot, so moving
/// the transform changes the anchored position, and the other way round. Anchors and pivot run from 0 to 1.
class UiRect : public Behaviour
{
public:
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 offset);

    /// How much larger it is than the span between its anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);

    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    /// Keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);

    /// In the transform's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // `camera` is null for an overlay canvas, whose world units are pixels. A point whose ray misses the
    // rectangle's plane gives nothing.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, const Camera* camera) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    bool Contains(Vec2 screenPoint, const Camera* camera) const;

    int ExecutionOrder() const override { return EngineOrder; }
};

} // namespace Kelvo
