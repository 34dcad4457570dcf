/*
 * Runs the mouse and every touch through the same steps each frame: find what lies under the
 * pointer, press or drag, then click or let go. A `Pointer` remembers from frame to frame which
 * button and scroll view it went down on. The canvases are laid out first, because the search for
 * a target depends on their order and rectangles.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/DebugOverlay.h"
#include "engine/canvas/Pointers.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace Kelvo {
namespace {

/// In units of layout. Below this, a trembling finger still clicks.
constexpr float DragThreshold = 8;

// `Moved` also covers a mouse that rests or has no button down; with nothing pressed, it only
// updates the position and `overUi`.
TouchPhase PhaseOf(const Mouse& mouse)
{
    if (mouse.wentDown)
        return TouchPhase::Began;
    if (mouse.cancelled)
        return TouchPhase::Cancelled;
    return mouse.wentUp ? TouchPhase::Ended : TouchPhase::Moved;
}

template <class T>
T* RunningAround(const Object* target)
{
    T* nearest = target ? target->GetInParents<T>() : nullptr;
    // Only the nearest one counts: if it is not running, no other further up takes its place.
    return nearest && nearest->IsRunning() && !nearest->IsBeingDestroyed() ? nearest : nullptr;
}

} // namespace

void PointerRouter::Route()
{
    Canvases::Current().LayOut();
    // Records are never removed, so a touch that is no longer reported has to be cleared here.
    for (Pointer& pointer : pointers)
        pointer.overUi = false;

    const Mouse& mouse = Input::GetMouse();
    Route(PointerWith(MouseId), mouse.position, PhaseOf(mouse));
    for (const Touch& touch : Input::Touches())
        Route(PointerWith(touch.id), touch.position, touch.phase);
}

bool PointerRouter::IsOverUi(int pointerId) const
{
    const auto pointer = std::ranges::find(pointers, pointerId, &Pointer::id);
    return pointer != pointers.end() && pointer->overUi;
}

// The reference lasts only until a new id makes `pointers` grow, so it must not be kept across
// calls.
PointerRouter::Pointer& PointerRouter::PointerWith(int id)
{
    const auto known = std::ranges::find(pointers, id, &Pointer::id);
    return known != pointers.end() ? *known : pointers.emplace_back(Pointer{.id = id});
}

void PointerRouter::Route(Pointer& pointer, Vec2 position, TouchPhase phase)
{
    const bool onOverlay = DebugOverlay::Current().HasButtonAt(position);
    // Overlay buttons cover the canvases, so a press on one holds nothing beneath it.
    const Object* target = onOverlay ? nullptr : Canvases::Current().ObjectAt(position);
    const Vec2 previous = std::exchange(pointer.position, position);
    pointer.overUi = onOverlay || target;
    if (phase == TouchPhase::Began)
        Press(pointer, target);
    else if (pointer.scrollView)
        Drag(pointer, previous);

    // Must come after `Drag`, which may drop the button, and before `LetGo`, which does. A pointer
    // that has slid off the button holds nothing, but holds it again on coming back.
    Button* held = pointer.button.Get() == RunningAround<Button>(target) ? pointer.button.Get() : nullptr;
    if (held)
        held->heldAt = Time::Now();
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        LetGo(pointer);
    if (onOverlay && phase == TouchPhase::Ended)
        DebugOverlay::Current().Click(pointer.pressedAt, position);
    if (held && phase == TouchPhase::Ended)
        Guarded(*held, [&] { held->onClick.Raise(); });
}

void PointerRouter::Press(Pointer& pointer, const Object* target)
{
    pointer.pressedAt = pointer.position;
    pointer.button = RunningAround<Button>(target);
    pointer.scrollView = RunningAround<ScrollView>(target);
    // Touching a gliding view stops it.
    if (pointer.scrollView)
        pointer.scrollView->velocity = {};
}

void PointerRouter::Drag(Pointer& pointer, Vec2 previous)
{
    ScrollView& view = *pointer.scrollView;
    const Canvas* canvas = view.Owner().GetInParents<Canvas>();
    if (!canvas || !view.IsRunning())
        return LetGo(pointer);

    if (!pointer.dragging)
    {
        // At a scale factor of 2 the pointer has to travel 16 pixels.
        if (glm::distance(pointer.position, pointer.pressedAt) < DragThreshold * canvas->ScaleFactor())
            return;
        pointer.button = nullptr;
        // The view follows one pointer at a time.
        if (view.m_Dragging)
            return;
        pointer.dragging = true;
        // Makes up for the way to the threshold: pressed at 100 and seen at 105, then at 110, the
        // first step is 10 and not 5.
        previous = pointer.pressedAt;
        view.BeginDrag();
    }
    Guarded(view, [&] { view.Drag(previous, pointer.position, canvas->ViewCamera()); });
}

void PointerRouter::LetGo(Pointer& pointer)
{
    pointer.button = nullptr;
    const Ref<ScrollView> view = std::exchange(pointer.scrollView, nullptr);
    // Only the pointer that moved the view ends the drag; a second finger that merely rested on it
    // does not.
    if (std::exchange(pointer.dragging, false) && view)
        view->EndDrag();
}

bool Pointers::IsMouseOverUi()
{
    return PointerRouter::Current().IsOverUi(PointerRouter::MouseId);
}

bool Pointers::IsTouchOverUi(int touchId)
{
    return PointerRouter::Current().IsOverUi(touchId);
}

} // namespace Kelvo
