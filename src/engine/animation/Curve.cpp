/*
 * Interpolates between keys that rise in time, of which there must be at least one. The
 * constructor gives the inner keys their slopes, CloseLoop can then fit the curve to a repeating
 * period, and At samples it. A key's arrival shapes the stretch that leads to it, and slopes count
 * for smooth stretches only.
 */
#include "engine/animation/Curve.h"

namespace Kelvo {
namespace {

/// The harmonic mean of the slopes on either side, which is level at a peak and never overshoots a neighbour.
Vec4 SlopeThrough(const CurveKey& before, const CurveKey& key, const CurveKey& after)
{
    const Vec4 in = (key.value - before.value) / (key.seconds - before.seconds);
    const Vec4 out = (after.value - key.value) / (after.seconds - key.seconds);
    Vec4 slope;
    // Slopes of 1 and 3 give 1.5. Opposite signs or a level side give 0, which also avoids
    // dividing by zero.
    for (int i = 0; i < 4; ++i)
        slope[i] = in[i] * out[i] > 0 ? 2 / (1 / in[i] + 1 / out[i]) : 0;
    return slope;
}

float Progress(Arrival arrival, float t)
{
    constexpr float Swing = 1.7f;
    const float left = 1 - t;
    switch (arrival)
    {
    case Arrival::Linear:
        return t;
    case Arrival::In:
        return t * t * t;
    case Arrival::Out:
        return 1 - left * left * left;
    case Arrival::Overshoot:
        return 1 + left * left * (Swing - (Swing + 1) * left);
    case Arrival::Step:
        return 0;
    default:
        return t * t * (3 - 2 * t);
    }
}

CurveKey Shifted(CurveKey key, float seconds)
{
    key.seconds += seconds;
    return key;
}

} // namespace

Curve::Curve(std::vector<CurveKey> risingKeys) : keys(std::move(risingKeys))
{
    FindSlopes();
}

// With keys at 0.2 and 0.7 and a period of 1, a copy of the first is added at 1.2 and one of the
// second at -0.3, so time 0.1 is interpolated across the seam. A second call would take the key at
// -0.3 for the first one.
void Curve::CloseLoop(float period)
{
    const CurveKey first = keys.front();
    if (End() - first.seconds < period - Negligible)
        keys.push_back(Shifted(first, period));

    // A key from the pass before gives the seam its slope, and leads up to a first key that comes late.
    const std::size_t last = keys.size() - 1;
    if (last == 0)
        return;
    const CurveKey previous = Shifted(keys[last - 1], -period);
    keys.front().slope = keys.back().slope = SlopeThrough(previous, first, keys[1]);
    FindSlopes();
    // Nothing led to the first key until now. It is the same moment of the loop as the last key,
    // so it takes over that arrival.
    keys.front().arrival = keys.back().arrival;
    keys.insert(keys.begin(), Shifted(keys[last - 1], -period));
}

void Curve::FindSlopes()
{
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].slope = SlopeThrough(keys[i - 1], keys[i], keys[i + 1]);
}

Vec4 Curve::At(float seconds) const
{
    const auto to = std::ranges::find_if(keys, [&](const CurveKey& key) { return key.seconds > seconds; });
    if (to == keys.begin())
        return to->value;
    const CurveKey& from = to[-1];
    if (to == keys.end())
        return from.value;

    // The search makes to strictly later than seconds and from no later, so the span is above 0.
    const float span = to->seconds - from.seconds;
    const float t = (seconds - from.seconds) / span;
    const Vec4 eased = from.value + (to->value - from.value) * Progress(to->arrival, t);
    if (to->arrival != Arrival::Smooth)
        return eased;
    // The added term is 0 at either key, so both are met exactly; with the smooth progress it
    // makes a cubic Hermite curve.
    return eased + (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
}

} // namespace Kelvo
