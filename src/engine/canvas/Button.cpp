/*
 * Turns the time since the last hold into a depth: 0.03 seconds after it, 1 - 0.03 / 0.12 = 0.75.
 */
#include "engine/canvas/Button.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace Kelvo {
namespace {

constexpr float SecondsToRise = 0.12f;

} // namespace

float Button::PressDepth() const
{
    return heldAt ? Clamp01(1 - static_cast<float>(Time::Now() - *heldAt) / SecondsToRise) : 0;
}

} // namespace Kelvo
