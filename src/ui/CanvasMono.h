#pragma once

#include "engine/canvas/Canvas.h"

namespace Zorva::UI {

/// Sets up the canvas on its object when that is created.
class CanvasMono : public Kelvo::Behaviour
{
public:
    /// Adds a pointer receiver if the canvas has none.
    void SetInputActive(bool active);

    /// False, with a zero point, if the screen point's ray misses the canvas's plane.
    bool ScreenPointToWorldPos(Kelvo::Vec2 screenPos, Kelvo::Vec3& worldPoint) const;

    /// Leave 0 to disable auto sorting order assignment.
    int sortingOrder = 0;
    /// Shows the canvas through its camera, or else through the main one.
    bool screenSpaceCamera = false;
    Kelvo::Ref<Kelvo::Canvas> canvas;

private:
    void OnContentLoaded() override { FindCanvas(); }
    void OnCreate() override;
    void FindCanvas();
};
BOOST_DESCRIBE_STRUCT(CanvasMono, (), (sortingOrder, screenSpaceCamera, canvas))

} // namespace Zorva::UI
