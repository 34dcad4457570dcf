/*
 * Owns a coroutine frame and resumes it one step at a time, passing on any exception that the step
 * left in its promise.
 */
#include "base/Steps.h"

namespace Zorva {

Steps& Steps::operator=(Steps&& other) noexcept
{
    // The old coroutine is destroyed by the local, after this object already holds the new one.
    // Moving an object onto itself changes nothing.
    const Steps replaced(std::exchange(coroutine, std::exchange(other.coroutine, {})));
    return *this;
}

Steps::~Steps()
{
    if (coroutine)
        coroutine.destroy();
}

bool Steps::Advance()
{
    // A copy, because the step may move this object.
    const Coroutine running = coroutine;
    if (!running || running.done())
        return false;

    // Destroys the steps of the previous yield before the code after that yield runs.
    running.promise().nested = {};
    running.resume();
    // Thrown once: the coroutine has reached its end, so a later call returns false.
    if (running.promise().failure)
        std::rethrow_exception(std::exchange(running.promise().failure, nullptr));
    return !running.done();
}

Steps* Steps::Nested() const
{
    return coroutine && coroutine.promise().nested.coroutine ? &coroutine.promise().nested : nullptr;
}

} // namespace Zorva
