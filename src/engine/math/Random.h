#pragma once

#include "base/Errors.h"
#include "engine/EnginePart.h"

#include <cstdint>

namespace Kelvo {

/// Uniform random numbers that are the same for one seed with every compiler, unlike the standard distributions.
class RandomStream
{
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// Both ends are included, and may come in either order.
    float Range(float from, float to);

    /// From `from` up to but not including `to`; `from` when there is nothing in between.
    int Between(int from, int to);

    /// Any one of `items`; an `IndexError` when there is none.
    template <class Items>
    decltype(auto) Pick(const Items& items)
    {
        return Zorva::At(items, Between(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The run's own stream. What only shows or sounds should keep a stream of its own, or else a run with a window
/// would play differently from one without.
class Random : public RandomStream, public EnginePart<Random>
{
public:
    explicit Random(std::uint64_t seed) : RandomStream(seed) {}
};

} // namespace Kelvo
