#pragma once

#include <cstddef>

namespace bench {

// Heap allocations (malloc, calloc, realloc, and so operator new) made by this thread
// while a counter is alive. The bench binary replaces the C allocator's entry points to
// count them, because Qt's strings and containers allocate through malloc, not new.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;

private:
    std::size_t start_;
};

} // namespace bench
