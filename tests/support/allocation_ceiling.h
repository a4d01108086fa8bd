#pragma once
// Running out of memory on demand, for tests of what a reader does then. The program that links
// allocation_ceiling.cpp replaces the global operator new with one that honours the ceiling;
// nothing else changes for it.

#include <cstddef>

namespace rw::test {

// While one lives, every allocation through operator new of at least `bytes` fails with
// std::bad_alloc, as when memory runs out.
class AllocationCeiling {
  public:
    explicit AllocationCeiling(size_t bytes);
    ~AllocationCeiling();
    AllocationCeiling(const AllocationCeiling&) = delete;
    AllocationCeiling& operator=(const AllocationCeiling&) = delete;
};

}  // namespace rw::test
