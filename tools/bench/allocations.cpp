#include "bench/allocations.h"

#include <cstddef>
#include <fstream>
#include <string>

namespace {

thread_local std::int64_t allocations = 0;

// A line of /proc/self/status such as "VmRSS:  123456 kB".
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        double kilobytes = 0;
        if (name == field && status >> kilobytes) return kilobytes / 1024;
        status.ignore(1024, '\n');
    }
    return 0;
}

}  // namespace

std::int64_t AllocationCount() {
    return allocations;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

// Box2D calls malloc itself, so that is the place to count. AddressSanitizer needs it for its own.
#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
#endif
