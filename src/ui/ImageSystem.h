#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::UI {

class ImageSystem : public Ecs::SystemBase
{
public:
    /// An `IndexError` for a state that has no sprite, or no colour where others have one.
    void HandleUIStateChanges();
};

} // namespace Zorva::UI
