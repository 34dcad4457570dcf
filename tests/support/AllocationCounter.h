#pragma once

#include <cstddef>

namespace Testing {

/// Counts the heap allocations that the calling thread makes from now on. It sees every plain `new`, and under a
/// sanitizer `malloc` as well.
class AllocationCounter
{
public:
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr bool SeesMalloc = true;
#else
    static constexpr bool SeesMalloc = false;
#endif

    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t start;
};

/// How many of the allocations that a counter sees, on any thread, have not been freed.
std::ptrdiff_t LiveAllocations();

} // namespace Testing
