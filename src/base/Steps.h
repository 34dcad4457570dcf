#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Zorva {

/// `co_yield NextStep;` ends the current step of a `Steps` function.
inline constexpr struct NextStepTag
{
} NextStep;

/// A function that runs a step at a time. It yields `NextStep`, or other `Steps` for its driver to run nested.
///
/// Take parameters by value, and never make a capturing lambda the coroutine: both would dangle. Yield nested
/// steps from a named local (`co_yield std::move(wait);`), as g++ 12 frees temporaries in a `co_yield` twice.
class [[nodiscard]] Steps
{
public:
    struct promise_type;

    /// No steps: ended from the start.
    Steps() = default;
    Steps(Steps&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Steps& operator=(Steps&& other) noexcept;
    ~Steps();

    /// Runs up to the next yield and returns true, or to the end and returns false. A failure ends the steps.
    bool Advance();

    /// The steps that the latest step yielded, or null. They live until the next `Advance`.
    Steps* Nested() const;

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Steps(Coroutine started) : coroutine(started) {}

    Coroutine coroutine;
};

struct Steps::promise_type
{
    Steps get_return_object() { return Steps(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(NextStepTag) noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    std::suspend_always yield_value(Steps&& steps) noexcept
    {
        nested = std::move(steps);
        return {};
    }

    Steps nested;
    std::exception_ptr failure;
};

} // namespace Zorva
