// The global operator new and delete of a test program that wants allocations to fail on demand.
// Every form is replaced, so whatever allocates through them frees through them too.

#include "allocation_ceiling.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace rw::test {
namespace {

std::atomic<size_t> g_ceiling{SIZE_MAX};

}  // namespace

AllocationCeiling::AllocationCeiling(size_t bytes) {
    g_ceiling = bytes;
}

AllocationCeiling::~AllocationCeiling() {
    g_ceiling = SIZE_MAX;
}

}  // namespace rw::test

void* operator new(std::size_t n) {
    if (n >= rw::test::g_ceiling) throw std::bad_alloc();
    void* p = std::malloc(n > 0 ? n : 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t n) {
    return operator new(n);
}

void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept {
    return operator new(n, tag);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
