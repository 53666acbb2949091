/*
 * Simulates time, network and device without real waiting. Send stamps each answer with an arrival
 * time on the simulated clock, and a Poll at or after that time delivers it.
 */
#include "drive/simulated_world.h"

#include <fmt/chrono.h>

SimulatedClock::SimulatedClock() : trueTicks(DateTime::From({.year = 2026, .month = 1, .day = 5, .hour = 12}).ticks) {}

void SimulatedClock::SetTrueUtc(DateTime utc) {
    Advance(utc - TrueUtc());
}

void SimulatedClock::Advance(TimeSpan span) {
    const DateTime before = TrueUtc();
    trueTicks = (before + span).ticks;
    // Realtime never runs backwards: setting the true time back an hour leaves it unchanged, and a
    // jump forwards adds the whole span.
    if (TrueUtc() > before) elapsedTicks += (TrueUtc() - before).ticks;
}

std::int64_t SimulatedClock::UtcTicks() const {
    return (TrueUtc() + TimeSpan{offsetTicks}).ticks;
}

void SimulatedNetwork::Send(const HttpRequest& request, Callback done) {
    requests.push_back(request);
    HttpResponse response;
    double arrival = clock.Realtime();
    if (request.method == "HEAD" && timeServerAnswers) {
        response.status = 200;
        response.headers["date"] =
            dateHeader.value_or(fmt::format("{:%a, %d %b %Y %T} GMT", fmt::gmtime(clock.TrueUtc().UnixSeconds())));
    } else if (request.method == "HEAD" && timeServerSilent) {
        response.error = "Timeout was reached";
        // With a time-out of 5 seconds, the error is delivered once the clock has advanced by 5.
        arrival += request.timeoutSeconds;
    } else {
        response.error = "Could not connect";
    }
    answers.push_back({std::move(done), std::move(response), arrival});
}

void SimulatedNetwork::Poll() {
    std::vector<Answer> arrived;
    // Due answers leave the list before any callback runs, because a callback may call Send and
    // add to it.
    std::erase_if(answers, [&](Answer& answer) {
        if (answer.realtime > clock.Realtime()) return false;
        arrived.push_back(std::move(answer));
        return true;
    });
    for (const Answer& answer : arrived) answer.done(answer.response);
}

bool SimulatedDevice::OpenInBrowser(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}
