#pragma once

#include "engine/canvas/UiRect.h"

namespace Kelvo {

/// For behaviours on a scroll view's object. Both calls come before the frame's per-frame hooks.
class DragListener
{
public:
    virtual void OnDragBegin() = 0;
    virtual void OnDragEnd() = 0;

protected:
    ~DragListener() = default;
};

/// Shows only what lies inside its own rectangle, the viewport, and lets a pointer drag `content` about in it.
class ScrollView final : public Behaviour
{
public:
    UiRect& Viewport() const { return Owner().Require<UiRect>(); }

    // 0 shows the content's left or bottom end and 1 its right or top end; it is 0 along an axis on which all of it
    // fits. Each of these lays the content out first, and setting one stops the glide along its axis.
    float HorizontalPosition() const { return Position(0); }
    float VerticalPosition() const { return Position(1); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    int ExecutionOrder() const override { return EngineOrder; }

    /// A child of this object.
    Ref<UiRect> content;
    bool horizontal = true;
    bool vertical = true;
    /// Whether the content glides on after a drag.
    bool inertia = true;
    /// The content's, in units a second.
    Vec2 velocity;

private:
    friend class PointerRouter;

    void OnContentLoaded() override;
    void OnAfterFrame() override;

    void BeginDrag();
    void Drag(Vec2 fromScreenPoint, Vec2 toScreenPoint, const Camera* camera);
    void EndDrag();

    /// How much of the content is hidden.
    struct Overhang
    {
        Vec2 leftAndBelow;
        Vec2 total;
    };
    Overhang Measure() const;
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    /// Stops at the content's ends.
    void MoveContent(Vec2 step);

    bool m_Dragging = false;

    BOOST_DESCRIBE_CLASS(ScrollView, (), (content, horizontal, vertical, inertia), (), (m_Dragging))
};

} // namespace Kelvo
