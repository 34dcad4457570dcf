/*
 * Switches paired objects on and off as UI states change.
 */
#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::UI {

class MiscSystem : public Ecs::SystemBase
{
public:
    void HandleStateChanges();
};

} // namespace Zorva::UI
