#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
constinit thread_local std::size_t allocations = 0;
constinit std::atomic<std::ptrdiff_t> live = 0;

void CountLive(int change)
{
    // Any stronger order would hide races from the thread sanitizer.
    live.fetch_add(change, std::memory_order_relaxed);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// Replacing `new` would blind the sanitizer to mismatched deletes, so let it report instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocations;
    CountLive(1);
}

extern "C" void __sanitizer_free_hook(const volatile void*)
{
    CountLive(-1);
}

#else

void* operator new(std::size_t size)
{
    ++allocations;
    CountLive(1);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    CountLive(memory ? -1 : 0);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

#endif

namespace Testing {

AllocationCounter::AllocationCounter() : start(allocations) {}

std::size_t AllocationCounter::Count() const
{
    return allocations - start;
}

std::ptrdiff_t LiveAllocations()
{
    return live;
}

} // namespace Testing
