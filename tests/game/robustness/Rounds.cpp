/*
 * Turns environment variables into the seeds of the rounds and the choice to draw.
 */
#include "game/robustness/Rounds.h"

#include <cstdlib>

namespace Testing {

int FromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    // Only an unset variable gives the fallback. Text that does not start with a number makes
    // `std::stoi` throw.
    return text ? std::stoi(text) : fallback;
}

testing::internal::ParamGenerator<int> Seeds(int usualCount)
{
    const int first = FromEnvironment("ZORVA_SEED", 1);
    // A first seed of 1000 and 500 rounds give 1000 to 1499.
    return testing::Range(first, first + FromEnvironment("ZORVA_ROUNDS", usualCount));
}

Round::Round() : random(GetParam())
{
    run.options.seed = GetParam();
    if (FromEnvironment("ZORVA_DRAW", 0))
        UseHiddenWindow(run);
}

void UseHiddenWindow(TestRun& run)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    run.options.headless = false;
    run.options.soundLoopback = true;
}

} // namespace Testing
