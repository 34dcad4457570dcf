#pragma once

#include "ecs/SystemBase.h"
#include "input/Finger.h"

namespace Zorva::Input {

class JoystickSystem : public Ecs::SystemBase
{
public:
    /// Once a frame.
    void Update();

    /// Offers one finger to every joystick. The one-frame flags of earlier fingers stay.
    void Update(const Finger& finger);
};

} // namespace Zorva::Input
