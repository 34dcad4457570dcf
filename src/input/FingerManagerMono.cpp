/*
 * Turns raw mouse and touch readings into Finger records once a frame. OnFrame passes each
 * pointer's last record and new events through GetFingerState, which carries the start point,
 * duration and path length forward. Old touch records are found by touch id, while this frame's
 * touches are packed at the front of the list that FingerInput reads.
 */
#include "input/FingerManagerMono.h"

#include "engine/canvas/Pointers.h"
#include "engine/device/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Zorva::Input {
namespace {

constexpr int MouseId = -1;

} // namespace

void FingerManagerMono::InitRuntime()
{
    Kelvo::Object& object = Kelvo::Object::Create("[Zorva] FingerManagerMono");
    object.KeepAcrossScenes();
    instance = object.Add<FingerManagerMono>();
}

void FingerManagerMono::OnFrame()
{
    TrackMouse();
    TrackTouches();
}

void FingerManagerMono::TrackMouse()
{
    const Kelvo::Mouse& mouse = Kelvo::Input::GetMouse();
    const Events events{mouse.wentDown, mouse.wentUp, Kelvo::Pointers::IsMouseOverUi(), mouse.cancelled};
    state.mouseOld = state.mouse = GetFingerState(state.mouseOld, mouse.position, events);
}

void FingerManagerMono::TrackTouches()
{
    const std::span<const Kelvo::Touch> touches = Kelvo::Input::Touches();
    // The other list also grows for a high id, so its length says nothing about this one's.
    if (touches.size() >= state.fingers.size())
    {
        // Ten touches in ten slots already grow the list to twenty.
        state.fingers.resize(2 * touches.size());
        state.fingerIdToOld.resize(std::max(state.fingerIdToOld.size(), state.fingers.size()));
    }

    state.fingerCount = 0;
    for (const Kelvo::Touch& touch : touches)
    {
        const Events events{touch.phase == Kelvo::TouchPhase::Began, touch.phase == Kelvo::TouchPhase::Ended,
                            Kelvo::Pointers::IsTouchOverUi(touch.id)};
        Finger& tracked = OldStateOf(touch.id);
        tracked = GetFingerState(tracked, touch.position, events);
        // GetFingerState knows no touch id and leaves MouseId or 0 here.
        tracked.id = touch.id;
        At(state.fingers, state.fingerCount++) = tracked;
    }
}

Finger& FingerManagerMono::OldStateOf(int touchId)
{
    // Id 10 in a list of 10 grows it to 20, which invalidates references from earlier calls.
    if (touchId >= std::ssize(state.fingerIdToOld))
        state.fingerIdToOld.resize(2 * static_cast<std::size_t>(touchId));
    return At(state.fingerIdToOld, touchId);
}

Finger FingerManagerMono::GetFingerState(const Finger& oldState, Kelvo::Vec2 screenPos, Events events)
{
    // The other fields take their defaults, so the next frame starts from a pointer that is not
    // held.
    if (events.cancelled)
        return {.pos = screenPos, .cancelledThisFrame = oldState.down};
    const bool held = (oldState.down && !events.upThisFrame) || events.downThisFrame;
    // A release goes on from here although the pointer is no longer held, so that upThisFrame is
    // reported once.
    if (!held && !events.upThisFrame)
        return {};

    Finger finger{.pos = screenPos,
                  .oldPos = screenPos,
                  .startPos = screenPos,
                  .downThisFrame = events.downThisFrame,
                  .upThisFrame = events.upThisFrame,
                  .down = held,
                  .onUI = events.onUI,
                  .inputStartedOnUI = events.onUI,
                  .id = MouseId};
    // A press starts afresh, because the old record may belong to an earlier touch with the same
    // id.
    if (events.downThisFrame)
        return finger;

    finger.oldPos = oldState.pos;
    finger.startPos = oldState.startPos;
    finger.inputStartedOnUI = oldState.inputStartedOnUI;
    finger.duration = oldState.duration + Kelvo::Time::Delta();
    finger.totalDelta = oldState.totalDelta + glm::distance(screenPos, oldState.pos);
    return finger;
}

} // namespace Zorva::Input
