/*
 * Provides stateless arithmetic for blending, moving, wrapping, rounding and printing numbers. The
 * angle functions rest on DeltaAngle and through it on Repeat, and the integer conversions on
 * Saturate. SmoothDamp leaves its velocity with the caller, who must pass the same variable back
 * on each call.
 */
#include "engine/math/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/noise.hpp>
#include <limits>

namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // Casting a double outside the integer's range is undefined. The largest 64-bit integer rounds
    // up to 2^63 as a double, so equality has to be caught too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // Returns the target itself once it is within reach, so repeated calls neither overshoot nor
    // jitter.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    return LerpUnclamped(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

// A critically damped spring, solved exactly so that it behaves the same at any frame rate.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    // The floor keeps a smoothTime of zero from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = from - to;
    const float drift = (velocity + stiffness * gap) * deltaTime;
    const float newGap = (gap + drift) * decay;
    // A change of sign means that the target was passed, so the motion ends there at rest.
    if (gap * newGap < 0) {
        velocity = 0;
        return to;
    }
    // The drift already includes deltaTime. From 1 to 0 at rest, with smoothTime 1 and deltaTime
    // 0.5, the gap becomes about 0.74 and the velocity about -0.74.
    velocity = (velocity - stiffness * drift) * decay;
    return to + newGap;
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upwards: -1 in a length of 5 gives 4. The clamp catches rounding
    // at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For 7 in a length of 5, Repeat gives 7 of 10, and the way back leaves 3.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    const float delta = Repeat(toDegrees - fromDegrees, 360);
    // From 10 to 350 the wrapped difference is 340, so the shorter way is -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float fromDegrees, float toDegrees, float t) {
    // The result is not wrapped: from 350 to 10 it ends at 370.
    return fromDegrees + DeltaAngle(fromDegrees, toDegrees) * Clamp01(t);
}

float MoveTowardsAngle(float fromDegrees, float toDegrees, float maxStep) {
    const float delta = DeltaAngle(fromDegrees, toDegrees);
    return std::abs(delta) <= maxStep ? toDegrees : fromDegrees + Sign(delta) * maxStep;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the numbers; its tiny floor lets 0 equal 0 under the strict
    // comparison.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
    return std::abs(b - a) < tolerance;
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

float Round(float value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t TruncateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so nothing overflows before the limits apply.
    return Saturate<int>(static_cast<double>(a) + b);
}

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals zero as well, and so prints without its sign.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}
