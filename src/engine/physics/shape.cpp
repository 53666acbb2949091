/*
 * Builds shapes out of convex pieces, places them in the world, and answers touch, closest-point
 * and cast queries piece by piece. Pieces enter through Add or PlaceCircle, which turn away
 * coordinates that are too far out or NaN and keep the bounds in step. The geometry works on a
 * piece's core, meaning its bare points, and brings in the radius afterwards. Polygon cores must
 * run anticlockwise for the inside tests to hold, and Add sees to that.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <limits>

#include "engine/math/numbers.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kTolerance = 1e-5f;
constexpr float kSmallestArea = 1e-7f;
constexpr float kFarthest = 1e6f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Squared(Vec2 vector) {
    return glm::dot(vector, vector);
}

// Sums a fan of triangles around the first point; anticlockwise is positive, and fewer than three
// points give 0. For (0,0), (2,0), (0,2) the cross product is 4 and the area 2.
float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

// False for NaN too, which Box2D would answer with an abort.
bool IsInReach(Vec2 point) {
    return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest;
}

bool HasCollapsed(const ShapePiece& piece) {
    // Written as a negation so that a NaN radius counts as collapsed.
    if (piece.count == 1) return !(piece.radius > 0 && piece.radius < kFarthest);
    if (piece.count == 2) return Squared(piece.points[1] - piece.points[0]) < kTolerance * kTolerance;
    // The sign is ignored because a piece may still run clockwise here; Add turns it round later.
    return std::abs(piece.Area()) < kSmallestArea;
}

// Projects the point onto the line and clamps to its ends. From (0,0) to (4,0), the point (6,3)
// gives 24 / 16 = 1.5, clamped to 1, so the answer is (4,0). A line of no length answers with its
// start.
Vec2 ClosestOnLine(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 line = to - from;
    const float squaredLength = Squared(line);
    return squaredLength > 0 ? from + line * Clamp01(glm::dot(point - from, line) / squaredLength) : from;
}

// Leaves the radius aside.
Vec2 ClosestOnCore(const ShapePiece& piece, Vec2 point) {
    if (piece.count == 1) return piece.points[0];
    if (piece.count == 2) return ClosestOnLine(piece.points[0], piece.points[1], point);
    std::optional<Vec2> closest;
    for (int i = 0, previous = piece.count - 1; i < piece.count; previous = i++) {
        const Vec2 from = piece.points[previous], to = piece.points[i];
        // On an anticlockwise outline a cross product of zero or more puts the point on the inner
        // side of this edge. Only edges that have the point outside them compete; when there are
        // none, the point is inside or on the border and is its own answer.
        if (Cross(to - from, point - from) >= 0) continue;
        const Vec2 candidate = ClosestOnLine(from, to, point);
        if (!closest || Squared(candidate - point) < Squared(*closest - point)) closest = candidate;
    }
    return closest.value_or(point);
}

bool IsWithin(Vec2 a, Vec2 b, float distance) {
    return Squared(a - b) <= (distance + kTolerance) * (distance + kTolerance);
}

// Box2D measures the convex hull of any points, so a sweep is the piece's points at both ends of its way.
bool HullsTouch(const ShapePiece& mover, Vec2 way, const ShapePiece& other) {
    // Room for a box of four points, each doubled by the sweep.
    b2Vec2 swept[8], still[4];
    int sweptCount = 0, stillCount = 0;
    for (Vec2 point : mover.Points()) {
        swept[sweptCount++].Set(point.x, point.y);
        // The mover already stands at the end of its way, so its start lies back along it.
        if (way != Vec2()) swept[sweptCount++].Set(point.x - way.x, point.y - way.y);
    }
    for (Vec2 point : other.Points()) still[stillCount++].Set(point.x, point.y);

    b2DistanceInput input;
    input.proxyA.Set(swept, sweptCount, 0);
    input.proxyB.Set(still, stillCount, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Box2D measures between the bare cores; the radii are added in the comparison below.
    input.useRadii = false;
    // Must start zeroed: a count of 0 tells b2Distance that there is no earlier result to begin
    // from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= mover.radius + other.radius + kTolerance;
}

// Pieces whose bounds lie further apart than the tolerance cannot touch, which spares the exact test for most pairs of
// many-sided shapes.
bool MayTouch(const Bounds& a, const Bounds& b) {
    // Wider than the tolerance of the exact test, so that rounding in the bounds does not rule out
    // a pair which that test would accept.
    constexpr float kSlack = 4 * kTolerance;
    return a.min.x <= b.max.x + kSlack && b.min.x <= a.max.x + kSlack && a.min.y <= b.max.y + kSlack &&
           b.min.y <= a.max.y + kSlack;
}

// Two circles, a bullet on a ball, are by far the most common pair.
bool PiecesTouch(const ShapePiece& a, const ShapePiece& b) {
    if (a.count == 1 && b.count == 1) return IsWithin(a.points[0], b.points[0], a.radius + b.radius);
    if (a.count == 1) return IsWithin(a.points[0], ClosestOnCore(b, a.points[0]), a.radius + b.radius);
    if (b.count == 1) return IsWithin(b.points[0], ClosestOnCore(a, b.points[0]), b.radius + a.radius);
    return HullsTouch(a, {}, b);
}

bool PieceTouchedAlong(const ShapePiece& mover, Vec2 way, const ShapePiece& other) {
    if (mover.count > 1 || other.count > 1) return HullsTouch(mover, way, other);
    // A moving circle's centre sweeps a line, so the test is how near that line comes to the other
    // centre. With a way of (10,0) ending at (10,0), and a ball at (5,1), the closest point is
    // (5,0): radii of 0.5 each touch, though neither end of the way does.
    const Vec2 closest = ClosestOnLine(mover.points[0] - way, mover.points[0], other.points[0]);
    return IsWithin(closest, other.points[0], mover.radius + other.radius);
}

// Advances to where the tangent at the closest point would be met, which never passes a convex piece.
std::optional<Shape::Hit> CastAt(const ShapePiece& piece, Vec2 origin, float radius, Vec2 direction, float length) {
    constexpr int kMostAdvances = 32;
    constexpr float kCloseEnough = 1e-4f;
    // Stands in for a start inside the piece, where the core may give no outward direction.
    Vec2 normal = -direction;
    float travelled = 0;
    for (int advance = 0; advance < kMostAdvances && travelled <= length; ++advance) {
        const Vec2 center = origin + direction * travelled;
        const Vec2 core = ClosestOnCore(piece, center);
        const float distance = glm::distance(center, core);
        const float gap = distance - piece.radius - radius;
        if (gap < kCloseEnough && advance == 0) return Shape::Hit{origin, normal, 0};
        // With the centre almost on the core, the division would give a meaningless direction, so
        // the last normal is kept.
        if (distance > kCloseEnough) normal = (center - core) / distance;
        if (gap < kCloseEnough) return Shape::Hit{core + normal * piece.radius, normal, travelled};
        const float approach = -glm::dot(direction, normal);
        // The piece lies wholly behind the tangent, so moving along it or away from it can never
        // lead to a hit.
        if (approach <= 0) break;
        // Closing in at a slant takes longer: a gap of 3 with an approach of 0.5 allows an advance
        // of 6.
        travelled += gap / approach;
    }
    return std::nullopt;
}

bool IsEar(const ShapePiece& corner, std::span<const Vec2> outline) {
    // A clockwise corner points into the outline, and its triangle would lie outside it.
    if (corner.Area() < 0) return false;
    return std::ranges::none_of(outline, [&](Vec2 point) {
        // The corner's own points do not count against it, nor do other points at the same places.
        // Any other point inside the triangle or on its border does.
        return std::ranges::count(corner.Points(), point) == 0 && ClosestOnCore(corner, point) == point;
    });
}

}  // namespace

float ShapePiece::Area() const {
    return SignedArea(Points());
}

ShapePiece& PieceList::AddToMore(const ShapePiece& piece) {
    // The count has been raised before this call, so 2 means that the first piece still sits
    // inline and must be copied over.
    if (count == 2) more.assign(1, first);
    return more.emplace_back(piece);
}

void Shape::Add(const ShapePiece& piece) {
    Bounds around{piece.points[0], piece.points[0]};
    for (Vec2 point : piece.Points()) {
        // Returns before anything is changed, so one bad point drops the whole piece and leaves
        // the shape as it was.
        if (!IsInReach(point)) return;
        around = Union(around, {point, point});
    }
    around = {around.min - piece.radius, around.max + piece.radius};
    // Clear leaves the old bounds standing, so the first piece must replace them rather than join
    // them.
    bounds = pieces.empty() ? around : Union(bounds, around);
    ShapePiece& added = pieces.emplace_back(piece);
    added.bounds = around;
    // Swapping two opposite corners reverses a triangle or a box alike: a b c d becomes c b a d.
    if (added.count > 2 && added.Area() < 0) std::swap(added.points[0], added.points[2]);
}

void Shape::AddCircle(Vec2 center, float radius) {
    // A negative or NaN radius becomes 0. Such a point can still serve as a query, but Place drops
    // it from a collider.
    Add({{center}, 1, std::max(0.0f, radius)});
}

void Shape::AddBox(Vec2 center, Vec2 size, float degrees) {
    const Vec2 along = DirectionAt(degrees).Flat();
    const Vec2 x = along * (size.x / 2), y = Vec2(-along.y, along.x) * (size.y / 2);
    const ShapePiece box{{center - x - y, center + x - y, center + x + y, center - x + y}, 4};
    if (!HasCollapsed(box)) Add(box);
}

void Shape::AddLine(std::span<const Vec2> points) {
    for (std::size_t i = 1; i < points.size(); ++i) Add({{points[i - 1], points[i]}, 2});
}

// Cuts off one triangle after another.
void Shape::AddPolygon(std::span<const Vec2> outline) {
    // Kept between calls to reuse its memory, so two calls must not run at the same time.
    static std::vector<Vec2> rest;
    rest.assign(outline.begin(), outline.end());
    if (SignedArea(rest) < 0) std::ranges::reverse(rest);
    // Counts the corners passed over since the last cut. Once a full round has found no ear, the
    // corner at hand is cut anyway, so the loop ends: every cut shortens the outline. A square
    // takes two cuts, from 4 points to 3 to 2.
    for (int tip = 0, refused = 0; Count(rest) >= 3;) {
        const int count = Count(rest);
        tip %= count;
        const ShapePiece corner{{rest[(tip + count - 1) % count], rest[tip], rest[(tip + 1) % count]}, 3};
        // An outline that crosses itself may have no ear at all.
        if (HasCollapsed(corner) || IsEar(corner, rest) || refused == count) {
            // A flat corner, from a doubled point or a straight run, is removed without leaving a
            // piece.
            if (!HasCollapsed(corner)) Add(corner);
            rest.erase(rest.begin() + tip);
            refused = 0;
        } else {
            ++tip;
            ++refused;
        }
    }
}

void Shape::Place(const Shape& local, Vec2 offset, const SceneObject& object) {
    // A circle about the object's own point, as on nearly every bullet, needs no turning: PlaceCircle makes what
    // PlacePieces would, without the setup that other shapes need.
    if (local.IsCircleAbout(offset)) {
        PlaceCircle(local.pieces[0].radius, object);
    } else {
        PlacePieces(local, offset, object);
    }
}

void Shape::PlaceCircle(float localRadius, const SceneObject& object) {
    const Vec2 origin = object.Position().Flat();
    const Vec3 scale = object.WorldScale();
    // A circle stays a circle under uneven scale and takes the larger one: 0.5 at a scale of (2,
    // -3) becomes 1.5.
    const float radius = localRadius * std::max(std::abs(scale.x), std::abs(scale.y));
    pieces.clear();
    // An empty shape still has a place, which ClosestPoint falls back on.
    bounds = {origin, origin};
    if (!(radius > 0 && radius < kFarthest) || !IsInReach(origin)) return;
    ShapePiece& piece = pieces.emplace_back();
    piece.points[0] = origin;
    piece.count = 1;
    piece.radius = radius;
    piece.bounds = bounds = {origin - radius, origin + radius};
}

void Shape::PlacePieces(const Shape& local, Vec2 offset, const SceneObject& object) {
    const Vec2 origin = object.Position().Flat();
    const Vec3 scale = object.WorldScale();
    pieces.clear();
    bounds = {origin, origin};
    for (ShapePiece piece : local.pieces) {
        for (int i = 0; i < piece.count; ++i) {
            const Vec2 point = piece.points[i] + offset;
            // The object's own point is taken from its position directly, which matches
            // PlaceCircle and avoids the rounding of a transform.
            piece.points[i] = point == Vec2() ? origin : object.ToWorld(point).Flat();
        }
        piece.radius *= std::max(std::abs(scale.x), std::abs(scale.y));
        // Judged after scaling, so that an object scaled to nothing leaves no pieces.
        if (!HasCollapsed(piece)) Add(piece);
    }
}

bool Shape::Touches(const Shape& other) const {
    for (const ShapePiece& ours : pieces) {
        for (const ShapePiece& theirs : other.pieces) {
            if (MayTouch(ours.bounds, theirs.bounds) && PiecesTouch(ours, theirs)) return true;
        }
    }
    return false;
}

bool Shape::TouchedAlong(Vec2 way, const Shape& other) const {
    for (const ShapePiece& ours : pieces) {
        for (const ShapePiece& theirs : other.pieces) {
            // There is no bounds test as in Touches, because our bounds cover only the end of the
            // way.
            if (PieceTouchedAlong(ours, way, theirs)) return true;
        }
    }
    return false;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    Vec2 closest = bounds.Center();
    float smallestGap = std::numeric_limits<float>::infinity();
    for (const ShapePiece& piece : pieces) {
        const Vec2 core = ClosestOnCore(piece, point);
        const float distance = glm::distance(point, core);
        // Also guards the division below: past this line the distance is greater than a radius
        // that is at least 0.
        if (distance <= piece.radius) return point;
        if (distance - piece.radius >= smallestGap) continue;
        smallestGap = distance - piece.radius;
        // With the core at (0,0), a radius of 1 and the point (3,0), the answer is (1,0).
        closest = core + (point - core) * (piece.radius / distance);
    }
    return closest;
}

std::optional<Shape::Hit> Shape::Cast(Vec2 origin, float radius, Vec2 unitDirection, float length) const {
    std::optional<Hit> nearest;
    for (const ShapePiece& piece : pieces) {
        // The nearest hit so far becomes the length for the next piece, so a later piece can
        // replace it only by being as near or nearer.
        if (auto hit = CastAt(piece, origin, radius, unitDirection, nearest ? nearest->distance : length))
            nearest = hit;
    }
    return nearest;
}
