#pragma once

#include <cstdint>

// How often this thread has asked for heap memory so far, through `new` or straight from the C library.
std::int64_t AllocationCount();
