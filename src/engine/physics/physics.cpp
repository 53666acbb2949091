/*
 * Answers overlap, cast and nearest queries on the colliders of the layers in a mask. Each query
 * first has the ColliderSet refresh those layers, then rules out entries by their bounds before it
 * compares exact shapes. Overlaps and casts share the walk in ForEachNear, while NearestInCircle
 * goes through each layer's LayerSweep, outwards from a point. The area of an overlap is built in
 * the shape that PhysicsWorld lends through QueryShape.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace {

// A plain walk: the game's queries are wide and their layers short, so a tree would only add its upkeep. It ends early
// once `visit` returns false.
template <class Visit>
void ForEachNear(const Bounds& area, LayerMask mask, Visit visit) {
    ColliderSet& colliders = PhysicsWorld::Instance().Colliders();
    bool goOn = true;
    ForEachLayer(colliders.Refresh(mask), [&](int layer) {
        // `goOn` is shared by the layers, so once `visit` returns false the later ones are skipped
        // too.
        for (auto slot = colliders.SlotsOn(layer).begin(); goOn && slot != colliders.SlotsOn(layer).end(); ++slot) {
            const ColliderEntry& entry = colliders[*slot];
            if (Overlaps(entry.shape.GetBounds(), area) && entry.TakesPart()) goOn = visit(entry);
        }
    });
}

void Overlap(const Shape& area, LayerMask mask, std::vector<Ref<Collider>>& found, int limit) {
    found.clear();
    ForEachNear(area.GetBounds(), mask, [&](const ColliderEntry& entry) {
        // The limit is tested before anything is added, so a limit of 0 finds nothing; with 3, the
        // third find ends the walk.
        if (Count(found) < limit && area.Touches(entry.shape)) found.push_back(entry.collider);
        return Count(found) < limit;
    });
}

// Whether the box lies wholly inside the circle, so that whatever is in the box touches the circle.
bool LiesInside(const Bounds& box, const ShapePiece& circle) {
    const Vec2 center = circle.points[0];
    // Measures to the corner furthest from the center. For a circle of radius 5 about (0, 0) and a
    // box from (-1, -2) to (3, 4) that is 3 across and 4 up: 9 + 16 <= 25, so the box is inside.
    const float across = std::max(center.x - box.min.x, box.max.x - center.x);
    const float up = std::max(center.y - box.min.y, box.max.y - center.y);
    return across * across + up * up <= circle.radius * circle.radius;
}

template <class Visit>
void Cast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask, Visit visit) {
    constexpr float kLongestCast = 1e5f;
    direction = Normalized(direction).Flat();
    // The end point must be finite: an infinite length times a direction component of 0 would give
    // NaN and spoil the bounds.
    length = Clamp(length, 0, kLongestCast);
    const Vec2 extents(radius);
    // Covers the circle at both ends and so all of its way. Radius 1 cast 10 along x from (0, 0)
    // gives -1 to 11 by -1 to 1.
    const Bounds area = Union(Bounds::Around(origin, extents), Bounds::Around(origin + direction * length, extents));
    ForEachNear(area, mask, [&](const ColliderEntry& entry) {
        if (const auto hit = entry.shape.Cast(origin, radius, direction, length)) {
            visit(RayHit{entry.collider, hit->point, hit->normal, hit->distance});
        }
        // Entries come in layer and slot order, not by distance, so a hit never ends the walk.
        return true;
    });
}

}  // namespace

namespace Physics {

void SetContact(Layer layer, LayerMask others) {
    PhysicsWorld::Instance().Colliders().SetContact(layer, others);
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask) {
    return OverlapCircle(point, 0, mask);
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    OverlapCircle(center, radius, mask, found);
    return found;
}

void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& found, int limit) {
    Shape& area = PhysicsWorld::Instance().QueryShape();
    area.AddCircle(center, radius);
    Overlap(area, mask, found, limit);
}

// Nearness is measured from `from` to the position of the collider's object, z included, and not
// to its shape. The circle only decides which colliders count. The result is empty when none does.
Ref<Collider> NearestInCircle(Vec2 center, float radius, LayerMask mask, Vec3 from,
                              const std::function<bool(Collider&)>& accept) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    ColliderSet& colliders = world.Colliders();
    Shape& area = world.QueryShape();
    area.AddCircle(center, radius);
    if (area.Empty()) return {};  // out of reach, where it touches nothing
    Ref<Collider> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    int nearestLayer = -1, nearestSlot = -1;
    ForEachLayer(colliders.Refresh(mask), [&](int layer) {
        world.Sweep(layer).Outwards(from, [&](const LayerSweep::Stand& stand, float squaredGap) {
            // The gap never exceeds the true squared distance, so nothing further out on this
            // layer can win. With a best of 9, a gap of 3 is still looked at, as it may tie, and a
            // gap of 4 ends the layer. The next layer starts with the same best.
            if (squaredGap > nearestDistance) return false;
            // Of two as near, the one that comes first in a list: the lower layer, then the lower slot.
            const float distance = SquaredLength(stand.position - from);
            const bool nearer = distance < nearestDistance ||
                                (distance == nearestDistance && layer == nearestLayer && stand.slot < nearestSlot);
            if (!nearer) return true;
            const ColliderEntry& entry = colliders[stand.slot];
            // Most lie wholly inside the circle: only those on its edge need their shapes compared.
            const Bounds& bounds = entry.shape.GetBounds();
            // The shape comparison comes last, so `accept` may be asked about a collider that
            // turns out not to touch the circle. It is not asked about those that lie further away
            // than the best so far.
            if (Overlaps(bounds, area.GetBounds()) && entry.TakesPart() && accept(*entry.collider) &&
                (LiesInside(bounds, area.Pieces().front()) || area.Touches(entry.shape))) {
                nearest = entry.collider;
                nearestDistance = distance;
                nearestLayer = layer;
                nearestSlot = stand.slot;
            }
            return true;
        });
    });
    return nearest;
}

std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    Shape& area = PhysicsWorld::Instance().QueryShape();
    area.AddBox(center, size, degrees);
    std::vector<Ref<Collider>> found;
    Overlap(area, mask, found, std::numeric_limits<int>::max());
    return found;
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    // A ray is a circle of radius 0 on its way.
    return CircleCast(origin, 0, direction, length, mask);
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    return CircleCastAll(origin, 0, direction, length, mask);
}

std::optional<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask) {
    std::optional<RayHit> nearest;
    Cast(origin, radius, direction, length, mask, [&](const RayHit& hit) {
        // Of hits at the same distance the first one found is kept: the lower layer, then the
        // lower slot.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask) {
    std::vector<RayHit> hits;
    Cast(origin, radius, direction, length, mask, [&](const RayHit& hit) { hits.push_back(hit); });
    // Stable, so that hits at equal distances keep that same order of layer and slot.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Step(float seconds) {
    PhysicsWorld::Instance().Step(seconds);
}

}  // namespace Physics
