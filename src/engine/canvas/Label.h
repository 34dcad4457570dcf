#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Kelvo {

/// Text in its object's rectangle.
class Label : public Behaviour
{
public:
    std::string text;
    Color color;
};

} // namespace Kelvo
