#pragma once

#include "base/Event.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace Kelvo {

/// Is clicked when a pointer goes down and up again on it or on something below it, and shows the press meanwhile.
/// A disabled button takes no clicks.
class Button : public Behaviour
{
public:
    /// Raised before the frame's per-frame hooks.
    Zorva::Event<> onClick;

    /// 1 while it is held down, and soon back at 0. Only its picture gives way: the transform stays as it is.
    float PressDepth() const;

private:
    friend class PointerRouter;

    /// The latest time at which a pointer held it down.
    std::optional<double> heldAt;
};

} // namespace Kelvo
