/*
 * Finds the canvas on its own object, applies the authored sorting order and camera mode on
 * creation, and switches input through the canvas's pointer receiver.
 */
#include "ui/CanvasMono.h"

namespace Zorva::UI {

void CanvasMono::SetInputActive(bool active)
{
    auto* receiver = canvas->Owner().Get<Kelvo::PointerReceiver>();
    if (!receiver)
        receiver = &canvas->Owner().Add<Kelvo::PointerReceiver>();
    receiver->SetEnabled(active);
}

bool CanvasMono::ScreenPointToWorldPos(Kelvo::Vec2 screenPos, Kelvo::Vec3& worldPoint) const
{
    const std::optional<Kelvo::Vec3> point = canvas->GetRect().ScreenToWorld(screenPos, canvas->ViewCamera());
    worldPoint = point.value_or(Kelvo::Vec3());
    return point.has_value();
}

void CanvasMono::OnCreate()
{
    // Does nothing if the canvas is already set, so it can follow the same call at content load.
    FindCanvas();
    if (sortingOrder != 0)
        canvas->sortingOrder = sortingOrder;
    if (!screenSpaceCamera)
        return;

    canvas->mode = Kelvo::CanvasMode::Camera;
    if (!canvas->camera)
        canvas->camera = Kelvo::Camera::FindMain();
    // Comes last, so that the layout uses the new mode and camera.
    canvas->LayOut();
}

void CanvasMono::FindCanvas()
{
    if (!canvas)
        canvas = Owner().Require<Kelvo::Canvas>();
}

} // namespace Zorva::UI
