#pragma once

#include "engine/math/Math.h"

namespace Zorva::Input {

/// One touch or the mouse in this frame. Positions are screen pixels. A default one is a pointer at rest.
struct Finger
{
    bool downThisFrameNoUI() const { return downThisFrame && !onUI; }
    bool downNoUI() const { return down && !inputStartedOnUI; }

    static float DPI();
    /// This frame's movement.
    Kelvo::Vec2 DeltaInch() const { return (pos - oldPos) / DPI(); }

    Kelvo::Vec2 pos;
    Kelvo::Vec2 oldPos;
    Kelvo::Vec2 startPos;
    bool downThisFrame = false;
    /// A touch that is cancelled never reports this.
    bool upThisFrame = false;
    bool down = false;
    /// The mouse went away while held without being let go, as when the window lost it: whatever it started is
    /// called off. It is idle otherwise. A cancelled touch stays held instead, and never reports this.
    bool cancelledThisFrame = false;
    bool onUI = false;
    bool inputStartedOnUI = false;
    /// Seconds since it went down.
    float duration = 0;
    /// -1 for the mouse while it is in use.
    int id = 0;
    /// The length of its whole path.
    float totalDelta = 0;
};

} // namespace Zorva::Input
