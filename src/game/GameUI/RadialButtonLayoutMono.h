#pragma once

#include "engine/scene/Behaviour.h"

namespace Game::Scripts::GameUI {

/// Sets its active children out on a circle, and keeps them upright however the circle is turned.
class RadialButtonLayoutMono : public Kelvo::Behaviour
{
public:
    enum class RadialButtonDirection
    {
        Clockwise,
        CounterClockwise
    };
    BOOST_DESCRIBE_NESTED_ENUM(RadialButtonDirection, Clockwise, CounterClockwise)

    /// Where the first child goes.
    enum class RadialButtonAlignment
    {
        Top,
        Bottom,
        Left,
        Right
    };
    BOOST_DESCRIBE_NESTED_ENUM(RadialButtonAlignment, Top, Bottom, Left, Right)

    void UpdateLayout();

    float radius = 0;
    /// Spreads them over the whole circle, whatever `spacingAngle` says.
    bool equalSpacing = false;
    float spacingAngle = 0;
    RadialButtonDirection direction = RadialButtonDirection::Clockwise;
    RadialButtonAlignment alignment = RadialButtonAlignment::Top;

private:
    void OnFrame() override { UpdateLayout(); }
};
BOOST_DESCRIBE_STRUCT(RadialButtonLayoutMono, (), (radius, equalSpacing, spacingAngle, direction, alignment))

} // namespace Game::Scripts::GameUI
