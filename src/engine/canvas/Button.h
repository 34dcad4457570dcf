#pragma once

#include "base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// Is clicked when a pointer goes down and up again on it or on something below it, and shows the press meanwhile.
/// A disabled button takes no clicks.
class Button : public Behaviour
{
public:
    /// Raised before the frame's per-frame hooks.
    Zorva::Event<> onClick;
};

} // namespace Kelvo
