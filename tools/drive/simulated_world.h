#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"

// The true time, and a device whose clock may be wrong about it. It starts on Monday, 5 January 2026, at noon UTC.
class SimulatedClock final : public Clock {
public:
    SimulatedClock();

    DateTime TrueUtc() const { return {trueTicks, DateTime::Kind::Utc}; }
    void SetTrueUtc(DateTime utc);  // a jump forwards is time that passed
    void Advance(TimeSpan span);    // without a frame, as while the device sleeps
    void SetDeviceOffset(TimeSpan offset) { offsetTicks = offset.ticks; }
    void SetZone(int minutes) { zoneMinutes = minutes; }

    std::int64_t UtcTicks() const override;
    std::chrono::minutes ZoneOffset() const override { return std::chrono::minutes(zoneMinutes.load()); }
    double Realtime() const override { return TimeSpan{elapsedTicks}.TotalSeconds(); }

private:
    std::atomic<std::int64_t> trueTicks;
    std::atomic<std::int64_t> elapsedTicks = 0;
    std::atomic<std::int64_t> offsetTicks = 0;
    std::atomic<int> zoneMinutes = 0;
};

// A network with nothing on it but a time server, which answers any HEAD request.
class SimulatedNetwork final : public HttpTransport {
public:
    explicit SimulatedNetwork(const SimulatedClock& clock) : clock(clock) {}

    bool timeServerAnswers = true;
    bool timeServerSilent = false;          // when it does not answer: it lets a request run into its time-out
    std::optional<std::string> dateHeader;  // what the time server says in place of the true time
    std::vector<HttpRequest> requests;      // all that were ever sent

    void Send(const HttpRequest& request, Callback done) override;
    void Poll() override;

private:
    struct Answer {
        Callback done;
        HttpResponse response;
        double realtime = 0;  // when it arrives
    };

    const SimulatedClock& clock;
    std::vector<Answer> answers;
};

// A device that remembers what it was asked to do.
class SimulatedDevice final : public Device {
public:
    std::string language = "en";
    std::string region;

    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<Haptic> haptics;
    int targetFrameRate = 0;

    std::string Language() const override { return language; }
    std::string Region() const override { return region; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

private:
    bool OpenInBrowser(const std::string& url) override;
    void PlayHaptic(Haptic haptic) override { haptics.push_back(haptic); }
};
