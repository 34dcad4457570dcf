/*
 * Moves the content of a viewport, by a pointer's drag or by the glide that follows it.
 * `PointerRouter` calls `BeginDrag`, `Drag` and `EndDrag`; while no drag is on, `OnAfterFrame`
 * carries on with the velocity that `Drag` left. Both ways end in `MoveContent`, which holds the
 * content to the limits that `Measure` finds.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace Kelvo {
namespace {

/// How quickly a glide dies down, and how quickly the velocity follows a dragging pointer, each per second.
constexpr float Friction = 2.5f;
constexpr float VelocitySharpness = 20;
constexpr float SlowestGlide = 2;

void Tell(const Object& object, void (DragListener::*news)())
{
    object.ForEach<Behaviour>([&](Behaviour& behaviour) {
        if (auto* listener = dynamic_cast<DragListener*>(&behaviour); listener && behaviour.IsRunning())
            Guarded(behaviour, [&] { (listener->*news)(); });
    });
}

} // namespace

void ScrollView::OnContentLoaded()
{
    if (!Owner().Get<UiRect>())
        throw Zorva::ContentError("its object needs a \"UiRect\"");
    // `Measure` compares the content's local position with the viewport's rectangle, which works
    // only in the direct parent's space.
    if (!content || content->Owner().Parent() != &Owner())
        throw Zorva::ContentError("\"content\" must be a child of its object");
    m_Dragging = false;
}

void ScrollView::OnAfterFrame()
{
    if (m_Dragging || !content)
        return;

    // The exponential makes the loss independent of the frame rate: after a second about 8 % of
    // the speed is left.
    velocity *= std::exp(-Friction * Time::Delta());
    if (!inertia || glm::length(velocity) < SlowestGlide)
        velocity = {};
    // Even a zero step matters: if the content has shrunk or was set past an end, the clamp pulls
    // it back along an axis that scrolls.
    MoveContent(velocity * Time::Delta());
}

void ScrollView::BeginDrag()
{
    m_Dragging = true;
    Tell(Owner(), &DragListener::OnDragBegin);
}

void ScrollView::Drag(Vec2 fromScreenPoint, Vec2 toScreenPoint, const Camera* camera)
{
    const std::optional<Vec2> from = Viewport().ScreenToLocal(fromScreenPoint, camera);
    const std::optional<Vec2> to = Viewport().ScreenToLocal(toScreenPoint, camera);
    if (!from || !to || !content)
        return;

    const Vec2 step = *to - *from;
    // Blends in the latest speed, by about 63 % in a frame of 0.05 seconds. A frame without
    // duration would divide by zero. This precedes the move, which may zero the velocity again.
    if (const float seconds = Time::Delta(); seconds > 0)
        velocity = Lerp(velocity, step / seconds, 1 - std::exp(-VelocitySharpness * seconds));
    MoveContent(step);
}

void ScrollView::EndDrag()
{
    m_Dragging = false;
    Tell(Owner(), &DragListener::OnDragEnd);
}

ScrollView::Overhang ScrollView::Measure() const
{
    content->LayOut(Inactive::Skip);
    const Rect view = Viewport().LocalRect();
    const Rect all = content->LocalRect();
    const Transform& pose = content->GetTransform();
    const Vec2 scale = pose.LocalScale();
    // A viewport from -50 to 50 and content from -150 to 150 give 100 hidden on the left and 200
    // in total, which is position 0.5.
    return {view.min - Vec2(pose.LocalPosition()) - all.min * scale, all.size * scale - view.size};
}

float ScrollView::Position(int axis) const
{
    const Overhang overhang = Measure();
    return overhang.total[axis] > Negligible ? overhang.leftAndBelow[axis] / overhang.total[axis] : 0;
}

void ScrollView::SetPosition(int axis, float position)
{
    const Overhang overhang = Measure();
    Vec2 offset = content->AnchoredPosition();
    // Moving the content right by some distance hides that much more of... its left end less: with
    // 100 hidden of 200, position 1 needs a step of 100 - 200 = -100.
    offset[axis] += overhang.leftAndBelow[axis] - position * overhang.total[axis];
    content->SetAnchoredPosition(offset);
    velocity[axis] = 0;
}

void ScrollView::MoveContent(Vec2 step)
{
    const Overhang overhang = Measure();
    Vec2 offset = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
    {
        const bool scrolls = (axis == 0 ? horizontal : vertical) && overhang.total[axis] > 0;
        const float furthest = overhang.leftAndBelow[axis];
        // With 100 hidden on the left of 200 in total, steps from -100 to 100 are allowed, and 150
        // becomes 100.
        const float allowed = scrolls ? Clamp(step[axis], furthest - overhang.total[axis], furthest) : 0;
        offset[axis] += allowed;
        // Only the axis that was held back stops; the other may glide on.
        if (allowed != step[axis])
            velocity[axis] = 0;
    }
    content->SetAnchoredPosition(offset);
}

} // namespace Kelvo
