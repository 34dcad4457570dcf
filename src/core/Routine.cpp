#include "core/Routine.h"

#include "engine/scene/Time.h"

namespace Zorva::Core {
namespace {

/// The deepest level goes first, and a level that ends hands on to its parent within the same call.
bool AdvanceChain(Steps& steps)
{
    Steps* inner = steps.Nested();
    return (inner && AdvanceChain(*inner)) || steps.Advance();
}

} // namespace

bool Routine::Update()
{
    done = !AdvanceChain(enumerator);
    return done;
}

Steps Routine::Wait(float seconds)
{
    for (float waited = 0; waited < seconds;)
    {
        waited += Kelvo::Time::Delta();
        co_yield NextStep;
    }
}

} // namespace Zorva::Core
