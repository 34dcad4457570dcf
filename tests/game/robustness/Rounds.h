#pragma once

#include "engine/math/Random.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

// Each round of a random test is a test of its own, named after its seed. CI runs a few. For a longer search:
//
//     ZORVA_SEED=1000 ZORVA_ROUNDS=500 ZORVA_DRAW=1 build/asan/tests/test-robustness --gtest_filter='*Monkey*'
//
// ZORVA_BOUTS sets the length of the monkey's rounds, in bouts of 500 frames.

namespace Testing {

int FromEnvironment(const char* name, int fallback);

/// `usualCount` seeds from 1 on, unless the environment asks for others.
testing::internal::ParamGenerator<int> Seeds(int usualCount);

/// A run of the game for one seed. It has a window, which is never shown, if the environment asks for drawing.
class Round : public testing::TestWithParam<int>
{
protected:
    Round();

    GameRun run;
    Kelvo::RandomStream random;
};

/// Makes the run's next start open a window that needs no display, with sound that needs no speaker.
void UseHiddenWindow(TestRun& run);

} // namespace Testing
