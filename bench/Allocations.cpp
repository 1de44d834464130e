#include "Allocations.h"

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {

// Counted only while a counter is alive, and only on the thread that made it.
thread_local int counting = 0;
thread_local std::size_t allocations = 0;

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept
{
    if (counting)
        ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    if (counting)
        ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) noexcept
{
    if (counting)
        ++allocations;
    return __libc_realloc(p, size);
}

} // extern "C"

namespace bench {

AllocationCounter::AllocationCounter()
    : start_(allocations)
{
    ++counting;
}

AllocationCounter::~AllocationCounter()
{
    --counting;
}

std::size_t AllocationCounter::count() const
{
    return allocations - start_;
}

} // namespace bench
