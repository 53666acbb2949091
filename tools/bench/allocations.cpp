#include "bench/allocations.h"

#include <cstddef>

namespace {
thread_local std::int64_t allocations = 0;
}

std::int64_t AllocationCount() {
    return allocations;
}

// Box2D calls malloc itself, so that is the place to count. AddressSanitizer needs it for its own.
#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(std::size_t size);  // NOLINT(bugprone-reserved-identifier): glibc's own

extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
#endif
