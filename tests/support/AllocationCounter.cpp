#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
constinit thread_local std::size_t allocations = 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// Replacing `new` would blind the sanitizer to mismatched deletes, so let it report instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocations;
}

#else

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif

namespace Testing {

AllocationCounter::AllocationCounter() : start(allocations) {}

std::size_t AllocationCounter::Count() const
{
    return allocations - start;
}

} // namespace Testing
