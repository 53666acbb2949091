/*
 * Vector and rotation arithmetic without state, which takes and gives degrees and turns to radians
 * only around the trigonometry. Flat angles pass through DirectionAt and AngleOf, and rotations
 * are composed from turns about single axes. A zero direction has no angle to work from, so
 * Normalized answers it with zero, and UpTowards and LookRotation with no rotation.
 */
#include "engine/math/vectors.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numbers.h"

namespace {

constexpr float kShortest = 1e-5f;

Quat RotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(degrees * kDegToRad, static_cast<glm::vec3>(axis));
}

Vec3 Cross(const glm::vec3& a, const glm::vec3& b) {
    return glm::cross(a, b);
}

// Rounding noise just below zero must read as 0, not as 360.
float PositiveDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

float Length(Vec3 vector) {
    return std::sqrt(SquaredLength(vector));
}

float Distance(Vec3 from, Vec3 to) {
    return Length(to - from);
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kShortest ? vector / length : Vec3();
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    // Comparing squares saves the root for vectors that are short enough already.
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 matters when maxStep is negative, where the second test fails and the
    // division would be by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(from.x, to.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(from.y, to.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(from.z, to.z, velocity.z, smoothTime, deltaTime)};
}

Vec3 DirectionAt(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float AngleOf(Vec3 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (SquaredLength(a) == 0 || SquaredLength(b) == 0) return 0;
    // Both arguments carry the same factor, the product of the two lengths, so nothing needs
    // normalizing, and rounding cannot push the input out of range as it can with an arc cosine.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

Vec3 Rotated(Vec3 vector, float degrees) {
    const Vec3 turn = DirectionAt(degrees);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x, vector.z};
}

Quat RotationZ(float degrees) {
    return RotationAbout(kForward, degrees);
}

Quat RotationFromEuler(Vec3 degrees) {
    // The rightmost factor acts on a vector first.
    return RotationAbout(kUp, degrees.y) * RotationAbout(kRight, degrees.x) * RotationZ(degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    // Never negative, so x comes out within 90 degrees of level. A rotation built from (120, 0, 0)
    // therefore reads back as (60, 180, 180), which is the same rotation in other numbers.
    const float level = std::hypot(forward.x, forward.z);
    const float x = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, the turns about y and z are the same turn.
    if (level < 1e-4f) return {x, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {x, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat UpTowards(Vec3 direction) {
    // Local +y already stands at 90 degrees, so a direction of +y needs a turn of 0.
    return direction.x == 0 && direction.y == 0 ? Quat() : RotationZ(AngleOf(direction) - 90);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (SquaredLength(z) == 0) return {};
    Vec3 x = Normalized(Cross(up, z));
    // When up runs along forward the cross product vanishes, and another sideways axis is needed.
    // Usually that is +x less its part along z; close to the x axis too little of it would remain,
    // so kUp is crossed with z instead.
    if (SquaredLength(x) == 0) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(Cross(kUp, z));
    // The columns are where local x, y and z end up. Cross(z, x) needs no normalizing, as both are
    // of unit length and at right angles.
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation. Ignoring the sign of w measures the
    // shorter way: w = -1 gives 0 degrees, not 360.
    const float degrees = 2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
    return degrees <= maxDegrees || degrees == 0 ? to : Slerp(from, to, maxDegrees / degrees);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}
