/*
 * Holds two described bounds, both zero by default, and draws a number between them from the
 * current generator.
 */
#pragma once

#include "base/Describe.h"
#include "engine/math/Random.h"

namespace Zorva::Core {

struct FloatRange
{
    float Random() const { return Kelvo::Random::Current().Range(minInclusive, maxInclusive); }

    float minInclusive = 0;
    float maxInclusive = 0;
};
BOOST_DESCRIBE_STRUCT(FloatRange, (), (minInclusive, maxInclusive))

} // namespace Zorva::Core
