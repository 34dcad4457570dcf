#pragma once

#include "engine/scene/Behaviour.h"

namespace Kelvo {

class UiRect;

/// Stacks the rectangles of its active children from the top down, each as high as its size delta, and makes its own
/// rectangle as high as the stack. A child that is being destroyed gives up its place at once.
class VerticalLayout final : public Behaviour
{
public:
    float spacing = 0;

private:
    friend class UiRect;

    void Stack(UiRect& own) const;
};
BOOST_DESCRIBE_STRUCT(VerticalLayout, (), (spacing))

} // namespace Kelvo
