#pragma once

#include "engine/EnginePart.h"
#include "engine/math/Math.h"

namespace Kelvo {

enum class Orientation
{
    Portrait,
    Landscape
};

/// What is drawn on, in pixels from the bottom left. It has a size even without a window.
class Screen : public EnginePart<Screen>
{
public:
    explicit Screen(Int2 pixels) { Resize(pixels); }

    /// At least one pixel each way.
    static Int2 Size() { return Current().size; }
    /// 0 when unknown.
    static float DotsPerInch() { return Current().dotsPerInch; }

    /// The way that the game wants the device held. A desktop window keeps the shape that its user gave it.
    static Orientation WantedOrientation() { return Current().orientation; }
    static void SetOrientation(Orientation wanted) { Current().orientation = wanted; }

    void Resize(Int2 pixels) { size = glm::max(pixels, 1); }
    void SetDotsPerInch(float density) { dotsPerInch = density; }

private:
    Int2 size;
    float dotsPerInch = 0;
    Orientation orientation = Orientation::Portrait;
};

} // namespace Kelvo
