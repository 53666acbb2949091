/*
 * Turns the real length of a frame into scaled and unscaled time. BeginFrame has to come before
 * the frame's readers, since it updates the one shared clock that the Time functions look at.
 */
#include "engine/time/time.h"

#include "engine/time/clock.h"
#include "engine/time/frame_clock.h"

namespace {

constexpr float kLongestFrame = 0.1f;
// A frame this close to one physics step counts as exactly one, or jitter would make balls stutter.
constexpr float kSnapTolerance = 0.002f;

FrameClock frameClock;

}  // namespace

FrameClock& FrameClock::Current() {
    return frameClock;
}

void FrameClock::BeginFrame(float realDelta) {
    const bool nearStep = std::abs(realDelta - Time::kFixedStep) < kSnapTolerance;
    // A real 0.018 s is within the tolerance and becomes 1/60, while a stall of 0.25 s counts as
    // 0.1.
    unscaledDelta = nearStep ? Time::kFixedStep : std::clamp(realDelta, 0.0f, kLongestFrame);
    delta = unscaledDelta * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    ++frame;
}

namespace Time {

float Delta() {
    return frameClock.inPhysicsStep ? kFixedStep : frameClock.delta;
}
float UnscaledDelta() {
    return frameClock.unscaledDelta;
}
float Now() {
    return static_cast<float>(frameClock.now);
}
float UnscaledNow() {
    return static_cast<float>(frameClock.unscaledNow);
}
double RealtimeSinceLaunch() {
    return Clock::Current().Realtime() - frameClock.launchRealtime;
}
std::int64_t Frame() {
    return frameClock.frame;
}
float Scale() {
    return frameClock.scale;
}
// BeginFrame multiplies by this, so a new scale first shows in the next delta; a negative one
// becomes 0, and time does not run back.
void SetScale(float scale) {
    frameClock.scale = std::max(scale, 0.0f);
}

}  // namespace Time
