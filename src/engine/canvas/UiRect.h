#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Object.h"

#include <array>
#include <optional>

namespace Kelvo {

class Camera;

/// Gives its object a rectangle that is anchored in its parent's. The transform's position is the pivot, so moving
/// the transform changes the anchored position, and the other way round. Anchors and pivot run from 0 to 1.
class UiRect final : public Behaviour
{
public:
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 offset);

    /// How much larger it is than the span between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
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

    /// Where its middle is on the screen, through the camera of its canvas if that has one.
    Vec2 ScreenCenter() const;

    /// Puts it and everything below it in place now, which otherwise happens before pointing and before drawing.
    void LayOut(Inactive inactive = Inactive::Include);

    int ExecutionOrder() const override { return EngineOrder; }

private:
    friend class Canvas;
    friend class VerticalLayout;

    void OnContentLoaded() override;
    void OnCreate() override { LayOut(); }

    Rect ParentRect() const;
    /// The point that the anchored position is measured from, in the parent's space.
    Vec2 Origin() const;
    void Place(Vec2 offset);

    /// For content: both anchors at once.
    std::optional<Vec2> anchor;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    /// If the transform is no longer here, somebody has moved it, and it is right rather than `anchoredPosition`.
    std::optional<Vec2> placedAt;

    BOOST_DESCRIBE_CLASS(UiRect, (), (), (), (anchor, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta))
};

} // namespace Kelvo
