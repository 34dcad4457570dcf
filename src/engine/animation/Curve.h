#pragma once

#include "base/Describe.h"
#include "engine/math/Math.h"

#include <vector>

namespace Kelvo {

/// How a curve arrives at a key. `Smooth` flows through its keys without overshooting them.
enum class Arrival
{
    Smooth,
    Linear,
    In,
    Out,
    InOut,
    Overshoot,
    Step
};
BOOST_DESCRIBE_ENUM(Arrival, Smooth, Linear, In, Out, InOut, Overshoot, Step)

struct CurveKey
{
    float seconds = 0;
    Vec4 value;
    Arrival arrival = Arrival::Smooth;
    /// Change per second; the curve works it out.
    Vec4 slope;
};

/// Up to four numbers over time. Before the first key and after the last it holds their values.
class Curve
{
public:
    /// Takes at least one key, in rising order of time.
    explicit Curve(std::vector<CurveKey> risingKeys);

    /// Makes the last key lead back to the first, `period` seconds later.
    void CloseLoop(float period);

    Vec4 At(float seconds) const;
    float End() const { return keys.back().seconds; }

private:
    void FindSlopes();

    std::vector<CurveKey> keys;
};

} // namespace Kelvo
