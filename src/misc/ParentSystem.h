#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::Misc {

/// Moves detached objects along with their former parents.
class ParentSystem : public Ecs::SystemBase
{
public:
    void Update();
};

} // namespace Zorva::Misc
