#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Quat = glm::quat;  // {} is no rotation

// A point or a direction. The world is drawn flat, so z may be left out, and a Vec2 converts by itself.
struct Vec3 : glm::vec3 {
    constexpr Vec3() : glm::vec3(0.0f, 0.0f, 0.0f) {}
    constexpr Vec3(float xValue, float yValue, float zValue = 0) : glm::vec3(xValue, yValue, zValue) {}
    constexpr Vec3(const glm::vec3& other) : glm::vec3(other) {}
    constexpr Vec3(const Vec2& flat) : glm::vec3(flat.x, flat.y, 0.0f) {}

    static constexpr Vec3 All(float value) { return {value, value, value}; }
    Vec2 Flat() const { return {x, y}; }

    Vec3& operator+=(Vec3 other) { return *this = {x + other.x, y + other.y, z + other.z}; }
    Vec3& operator-=(Vec3 other) { return *this = {x - other.x, y - other.y, z - other.z}; }
    Vec3& operator*=(float factor) { return *this = {x * factor, y * factor, z * factor}; }
    Vec3& operator/=(float divisor) { return *this = {x / divisor, y / divisor, z / divisor}; }
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return a += b;
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return a -= b;
}
inline Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3 operator*(Vec3 a, float factor) {
    return a *= factor;
}
inline Vec3 operator*(float factor, Vec3 a) {
    return a *= factor;
}
inline Vec3 operator/(Vec3 a, float divisor) {
    return a /= divisor;
}
inline Vec3 operator*(const Quat& rotation, Vec3 a) {
    return rotation * static_cast<const glm::vec3&>(a);
}

inline constexpr Vec3 kUp{0, 1}, kDown{0, -1}, kRight{1, 0}, kLeft{-1, 0}, kForward{0, 0, 1};

// An axis-aligned rectangle.
struct Bounds {
    Vec2 min;
    Vec2 max;

    static Bounds Around(Vec2 center, Vec2 extents) { return {center - extents, center + extents}; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float SquaredLength(Vec3 vector) {
    return Dot(vector, vector);
}
float Length(Vec3 vector);
float Distance(Vec3 from, Vec3 to);
Vec3 Normalized(Vec3 vector);  // zero for a vector shorter than 1e-5
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 Reflect(Vec3 direction, Vec3 normal);
Vec3 Lerp(Vec3 from, Vec3 to, float t);  // t is clamped to [0, 1]
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// Angles are in degrees, anticlockwise from +x.
Vec3 DirectionAt(float degrees);
float AngleOf(Vec3 direction);
float AngleBetween(Vec3 a, Vec3 b);  // 0 to 180
Vec3 Rotated(Vec3 vector, float degrees);

Quat RotationZ(float degrees);
Quat RotationFromEuler(Vec3 degrees);            // about z, then x, then y
Vec3 EulerAngles(Quat rotation);                 // each in [0, 360)
Quat UpTowards(Vec3 direction);                  // the turn about z that points local +y along `direction`
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // points local +z along `forward`
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Quat Slerp(Quat from, Quat to, float t);
