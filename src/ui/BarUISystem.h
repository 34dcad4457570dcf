/*
 * Declares the system that glides bars and shows their fill and milestones.
 */
#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::UI {

class BarUISystem : public Ecs::SystemBase
{
public:
    void Update();

private:
    void Glide();
    void UpdatePoints();
    void ShowFill();
};

} // namespace Zorva::UI
