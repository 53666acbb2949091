#pragma once

#include <cstdint>
#include <string>

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Unlike std::clamp these accept low > high (low wins).
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr int ClampInt(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
float InverseLerp(float from, float to, float value);  // clamped; 0 when from == to
float MoveTowards(float from, float to, float maxStep);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float Repeat(float value, float length);
float PingPong(float value, float length);
float DeltaAngle(float fromDegrees, float toDegrees);  // the shorter way, in (-180, 180]
float LerpAngle(float fromDegrees, float toDegrees, float t);
float MoveTowardsAngle(float fromDegrees, float toDegrees, float maxStep);
bool Approximately(float a, float b);

// Smooth gradient noise from 0 to 1.
float Noise(float x, float y);

// Halves round to the even neighbour. Conversions saturate, and give 0 for NaN; never cast a float to an int.
float Round(float value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int SaturatingAdd(int a, int b);

// Up to 7 significant digits, without trailing zeros: 0.1f + 0.2f prints as "0.3".
std::string ToText(float value);

// The size of a container as an int, for index arithmetic.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(container.size());
}
