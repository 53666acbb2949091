#pragma once

#include <cstdint>

// How often this thread has asked for heap memory so far, through `new` or straight from the C library.
std::int64_t AllocationCount();

// The memory of this process that is in RAM now, and the most that ever was, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
