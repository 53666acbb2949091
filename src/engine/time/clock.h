#pragma once

#include <chrono>
#include <cstdint>

// The device's clocks. Tests replace it. Safe to read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t UtcTicks() const = 0;  // 100 ns since year 1; the player can change it
    virtual std::chrono::minutes ZoneOffset() const = 0;
    virtual double Realtime() const = 0;  // seconds; steady, and runs through device sleep

    static const Clock& Current();
    static void Replace(const Clock* clock);  // null restores the system's
};
