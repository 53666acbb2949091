/*
 * Turns control points into a chain of samples with the running length stored beside each, so a
 * lookup by distance is a binary search followed by a blend of two neighbours. Smoothed rounds the
 * corners first and Straight does the measuring for both kinds of path, which keeps samples and
 * distances equal in number.
 */
#include "engine/math/spline.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "engine/math/numbers.h"

namespace {

constexpr int kSamplesPerSegment = 24;

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, bool closed) {
    const int count = Count(points);
    if (count < 3) return points;
    // A closed path wraps round, an open one repeats its end points. The lowest index asked for is
    // -1, so adding count once is enough.
    auto point = [&](int index) { return points[closed ? (index + count) % count : ClampInt(index, 0, count - 1)]; };
    // A closed path has one more segment, from the last point back to the first.
    const int segments = closed ? count : count - 1;
    std::vector<Vec3> samples;
    samples.reserve(segments * kSamplesPerSegment + 1);
    for (int i = 0; i < segments; ++i) {
        for (int step = 0; step < kSamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSegment;
            samples.push_back(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
    }
    // Each segment stops one step short of its end, so the final point is added here. With 4
    // closed points, point(4) wraps to point 0 and closes the loop.
    samples.push_back(point(segments));
    return samples;
}

// The index of the sample that ends the piece on which `distance` lies. Needs two samples.
int PieceEnd(const std::vector<float>& distances, float distance) {
    // Leaving the first and last entries out of the search keeps the result between 1 and the last
    // index, even for a distance beyond either end. With distances 0, 2, 5, a distance of 2 gives
    // 2: a corner belongs to the piece after it.
    return static_cast<int>(std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin());
}

}  // namespace

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return glm::catmullRom<glm::vec3>(p0, p1, p2, p3, t);
}

Spline::Spline(const std::vector<Vec3>& points, bool closed) : Spline(Straight(Smoothed(points, closed))) {}

Spline Spline::Straight(const std::vector<Vec3>& points) {
    Spline spline;
    for (Vec3 point : points) {
        const float step = spline.samples.empty() ? 0 : Distance(spline.samples.back(), point);
        if (step == 0 && !spline.samples.empty()) continue;  // a piece of no length has no direction
        spline.distances.push_back(spline.Length() + step);
        spline.samples.push_back(point);
    }
    return spline;
}

float Spline::Length() const {
    return distances.empty() ? 0 : distances.back();
}

Vec3 Spline::PointAt(float distance) const {
    if (samples.empty()) return {};
    if (samples.size() == 1 || distance >= Length()) return samples.back();
    const int end = PieceEnd(distances, distance);
    return Lerp(samples[end - 1], samples[end], InverseLerp(distances[end - 1], distances[end], distance));
}

Vec3 Spline::DirectionAt(float distance) const {
    if (samples.size() < 2) return {};
    const int end = PieceEnd(distances, distance);
    return Normalized(samples[end] - samples[end - 1]);
}

std::vector<Vec3> Spline::Sample(float fromDistance, float toDistance, float step) const {
    const float from = Clamp(fromDistance, 0, Length());
    const float to = Clamp(toDistance, 0, Length());
    // From 0 to 10 in steps of 4 makes 3 pieces, with points at 0, 4, 8 and 10, so the last piece
    // may be shorter. A step of 0 or less gives just the two ends.
    const int pieces = step > 0 ? std::max(1, CeilToInt(std::abs(to - from) / step)) : 1;
    std::vector<Vec3> points;
    points.reserve(pieces + 1);
    for (int i = 0; i < pieces; ++i) points.push_back(PointAt(from + Sign(to - from) * step * i));
    points.push_back(PointAt(to));
    return points;
}
