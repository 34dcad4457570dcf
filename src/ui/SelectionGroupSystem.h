#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::UI {

class SelectionGroupSystem : public Ecs::SystemBase
{
public:
    /// Of several members that were clicked in one frame, the first in the group counts.
    void Update();
};

} // namespace Zorva::UI
