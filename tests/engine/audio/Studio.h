#pragma once

#include "engine/audio/SoundSource.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Testing {

/// Left in x, right in y.
using Recording = std::vector<Kelvo::Vec2>;

/// The root mean square of each side.
Kelvo::Vec2 Levels(std::span<const Kelvo::Vec2> recording);
/// Of both sides together.
float Level(std::span<const Kelvo::Vec2> recording);
float Peak(const Recording& recording);

/// A run whose sound goes through the real mixer into a recording. The camera is where the player stands.
class Studio : public testing::Test
{
protected:
    Studio();

    /// Runs frames, calling `eachFrame` before each.
    Recording Listen(float seconds, const std::function<void()>& eachFrame = [] {});

    TestRun run;
    Kelvo::Ref<Kelvo::Transform> camera;
};

} // namespace Testing
