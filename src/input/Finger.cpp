/*
 * Gives DeltaInch its divisor, falling back to 128 so that it is always positive.
 */
#include "input/Finger.h"

#include "engine/device/Screen.h"

namespace Zorva::Input {

float Finger::DPI()
{
    constexpr float assumed = 128;
    const float reported = Kelvo::Screen::DotsPerInch();
    return reported > 0 ? reported : assumed;
}

} // namespace Zorva::Input
