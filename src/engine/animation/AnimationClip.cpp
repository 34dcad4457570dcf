/*
 * Reads a clip's tracks and events from content and makes them ready to play. A track's property
 * is looked up first, as it decides how the key values are read, and keys are checked as they come
 * in. OnContentLoaded needs the filled clip: it sorts the events, settles the length and then
 * closes looping curves over that length.
 */
#include "engine/animation/AnimationClip.h"

#include "base/StableSort.h"
#include "engine/content/Reading.h"

namespace Kelvo {
namespace {

constexpr float ShortestClip = 0.01f;
constexpr float LongestClip = 3600;
constexpr float ClosestKeys = 1e-4f;
constexpr float LargestValue = 1e6f;

float ReadSeconds(const Field& field)
{
    const float seconds = field.Number();
    if (seconds < 0 || seconds > LongestClip)
        field.Fail("a time lies between 0 and an hour");
    return seconds;
}

CurveKey ReadKey(const Field& field, const AnimatedProperty& property)
{
    const std::vector<Field> parts = field.Items();
    if (parts.size() != 2 && parts.size() != 3)
        field.Fail("a key is [seconds, value] or [seconds, value, arrival]");

    CurveKey key;
    key.seconds = ReadSeconds(parts[0]);
    key.value = property.readKey(parts[1]);
    if (glm::length(key.value) > LargestValue)
        field.Fail("the value is too large");
    if (parts.size() == 3)
        ReadContent(parts[2], key.arrival);
    return key;
}

Curve ReadCurve(const Field& field, const AnimatedProperty& property)
{
    std::vector<CurveKey> keys;
    for (const Field& item : field.Items())
    {
        keys.push_back(ReadKey(item, property));
        // The new key is already at the back, so [-2] is the one before it: after 0.5, a key at
        // 0.50005 is refused.
        if (keys.size() > 1 && keys.back().seconds < keys.end()[-2].seconds + ClosestKeys)
            item.Fail("a key must come later than the one before it");
    }
    if (keys.empty())
        field.Fail("there are no keys");
    return Curve(std::move(keys));
}

} // namespace

void ReadContent(const Field& field, std::vector<AnimationTrack>& tracks)
{
    for (const Field& object : field.Members())
    {
        for (const Field& keys : object.Members())
        {
            const AnimatedProperty& property = AnimatedProperty::Named(keys);
            tracks.push_back({{std::string(object.Name()), &property}, ReadCurve(keys, property)});
        }
    }
}

void ReadContent(const Field& field, AnimationEvent& event)
{
    const std::vector<Field> parts = field.Items();
    if (parts.size() != 2)
        field.Fail("an event is [seconds, name]");
    event = {ReadSeconds(parts[0]), parts[1].Text()};
}

void AnimationClip::OnContentLoaded()
{
    // Sorting comes first because the next line takes the last event as the latest. Events at the
    // same time keep their written order.
    Zorva::StableSort(events, {}, &AnimationEvent::seconds);
    float end = events.empty() ? 0 : events.back().seconds;
    for (const AnimationTrack& track : tracks)
        end = std::max(end, track.curve.End());

    // With the last key at 0.5 and an event at 0.8 the length becomes 0.8. A clip with neither
    // gets 0.01, since playing divides by the length.
    if (length == 0)
        length = std::max(end, ShortestClip);
    if (length < ShortestClip || length > LongestClip)
        throw Zorva::ContentError("the length lies between 0.01 seconds and an hour");
    if (length < end)
        throw Zorva::ContentError("a key or an event lies beyond the clip's length");

    // CloseLoop may add a copy of the first key one length later, so it has to wait for the final
    // length.
    if (loop)
        for (AnimationTrack& track : tracks)
            track.curve.CloseLoop(length);
}

} // namespace Kelvo
