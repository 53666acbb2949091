#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// Queries see triggers and this frame's moves. Results come in an order that depends only on what happened before.
namespace Physics {

inline constexpr Vec2 kGravity{0, -9.81f};

// No two layers meet until this says so. It holds both ways, adds to earlier calls, and lasts the launch.
void SetContact(Layer layer, LayerMask others);

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::All());
// Refills `found` with at most `limit` colliders, without allocating once it has grown.
void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& found, int limit = 1 << 30);
// Of the colliders that the circle touches and `accept` takes, the one whose object lies nearest to `from`; of several
// as near, the first that OverlapCircle would list. Cheaper than a list: it looks outwards from `from` and stops where
// the rest can only lie further away, so `accept` is asked of only some of them, in no set order.
Ref<Collider> NearestInCircle(Vec2 center, float radius, LayerMask mask, Vec3 from,
                              const std::function<bool(Collider&)>& accept);
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask = LayerMask::All());

// A cast that starts inside a collider hits it at distance 0. The lists are sorted by distance.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = LayerMask::All());
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask = LayerMask::All());
std::optional<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float length,
                                 LayerMask mask = LayerMask::All());
std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float length,
                                  LayerMask mask = LayerMask::All());

// Called by the engine: moves the bodies, finds the contacts, and then reports them.
void Step(float seconds);

}  // namespace Physics
