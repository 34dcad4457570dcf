#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// Base of what a canvas draws in an object's `UiRect`.
class Visual : public Behaviour
{
public:
    Color color;
    /// The whole rectangle counts, however little of it shows.
    bool blocksPointer;

protected:
    explicit Visual(bool blocks) : blocksPointer(blocks) {}
};
BOOST_DESCRIBE_STRUCT(Visual, (), (color, blocksPointer))

} // namespace Kelvo
