/*
 * Reads the system's clocks behind the Clock interface, unless a replacement has been set. Current
 * looks at an atomic pointer on each call, so Replace takes effect from the next call on. The
 * replacement is not owned and must outlive its use, including by threads still holding the
 * reference.
 */
#include "engine/time/clock.h"

#include <atomic>
#include <ctime>

#include "engine/time/date_time.h"

namespace {

class SystemClock final : public Clock {
public:
    std::int64_t UtcTicks() const override {
        const timespec now = Read(CLOCK_REALTIME);
        // A tick is 100 ns, so a remainder of 250 ns adds 2 ticks.
        return DateTime::FromUnixSeconds(now.tv_sec).ticks + now.tv_nsec / 100;
    }

    std::chrono::minutes ZoneOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes.
        return std::chrono::minutes(local.tm_gmtoff / 60);
    }

    double Realtime() const override {
        // Unlike the steady clock, this one runs on while the device sleeps.
        const timespec now = Read(CLOCK_BOOTTIME);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

private:
    static timespec Read(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return now;
    }
};

std::atomic<const Clock*> replacement = nullptr;

}  // namespace

const Clock& Clock::Current() {
    static const SystemClock system;
    const Clock* clock = replacement;
    return clock ? *clock : system;
}

void Clock::Replace(const Clock* clock) {
    replacement = clock;
}
