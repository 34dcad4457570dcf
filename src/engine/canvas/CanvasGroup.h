#pragma once

#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// Fades its object and everything below it. What is faded out still takes the pointer.
class CanvasGroup : public Behaviour
{
public:
    float alpha = 1;
};
BOOST_DESCRIBE_STRUCT(CanvasGroup, (), (alpha))

} // namespace Kelvo
