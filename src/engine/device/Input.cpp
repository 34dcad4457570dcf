/*
 * Queues what devices post and turns it into the state of one frame. Mouse and touch posts only
 * append; `BeginFrame` clears the last frame's marks, then applies queued events in order until
 * one has to wait. That one stays queued with everything behind it, so the order holds across
 * pointers too.
 */
#include "engine/device/Input.h"

namespace Kelvo {
namespace {

bool IsOver(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

} // namespace

void Input::PostMouse(PointerAction action, Vec2 position)
{
    posted.push_back({.action = action, .position = position});
}

void Input::PostTouch(std::int64_t deviceFinger, PointerAction action, Vec2 position)
{
    posted.push_back({true, deviceFinger, action, position});
}

void Input::CancelPointers()
{
    Vec2 mousePosition = mouse.position;
    // Loops over a copy, because `PostTouch` appends to `posted` and may move its elements.
    for (const Event& event : std::vector(posted))
    {
        if (!event.isTouch)
            mousePosition = event.position;
        else if (event.action == PointerAction::Press)
            PostTouch(event.deviceFinger, PointerAction::Cancel, event.position);
    }
    for (const Touch& touch : touches)
        PostTouch(touch.deviceFinger, PointerAction::Cancel, touch.position);
    PostMouse(PointerAction::Cancel, mousePosition);
}

void Input::BeginFrame()
{
    keys = std::exchange(postedKeys, {});
    mouse.wentDown = mouse.wentUp = mouse.cancelled = false;
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches)
        touch.phase = TouchPhase::Still;

    auto next = posted.begin();
    while (next != posted.end() && (next->isTouch ? ApplyToTouch(*next) : ApplyToMouse(*next)))
        ++next;
    posted.erase(posted.begin(), next);
}

bool Input::ApplyToMouse(const Event& event)
{
    // Even a move waits, so that a press or release is seen where it happened.
    if (mouse.wentDown || mouse.wentUp || mouse.cancelled)
        return false;

    const bool held = event.action == PointerAction::Press || (event.action == PointerAction::Move && mouse.held);
    const bool cancelled = event.action == PointerAction::Cancel;
    // A press while held, or a release or cancel while up, sets no mark, so the next event can
    // still apply in this frame.
    mouse = {event.position, held, held && !mouse.held, !held && mouse.held && !cancelled, cancelled && mouse.held};
    return true;
}

bool Input::ApplyToTouch(const Event& event)
{
    const auto touch = std::ranges::find(touches, event.deviceFinger, &Touch::deviceFinger);
    // An unlisted finger can only begin with a press; its other events are used up without effect,
    // such as a cancel queued behind a release.
    if (touch == touches.end())
    {
        if (event.action == PointerAction::Press)
            touches.push_back({FreeTouchId(), event.position, TouchPhase::Began, event.deviceFinger});
        return true;
    }
    // For a quick tap, frame 1 shows `Began` and the release waits, frame 2 shows `Ended`, and
    // frame 3 drops the touch.
    if (touch->phase == TouchPhase::Began || IsOver(*touch))
        return false;

    touch->position = event.position;
    if (event.action == PointerAction::Release)
        touch->phase = TouchPhase::Ended;
    else
        touch->phase = event.action == PointerAction::Cancel ? TouchPhase::Cancelled : TouchPhase::Moved;
    return true;
}

// With ids 0 and 2 listed, this gives 1.
int Input::FreeTouchId() const
{
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::id) > 0)
        ++id;
    return id;
}

} // namespace Kelvo
