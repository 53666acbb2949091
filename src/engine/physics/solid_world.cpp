/*
 * Mirrors solid colliders and their bodies into a Box2D world, steps that world, and copies the
 * outcome back to the scene. Each step fits fixtures to the current shapes, drops rigs left
 * without any, loads velocities and masses, simulates, and unloads. Fixtures carry their
 * collider's slot as user data, which is the way back from Box2D to the entries. Fixtures are
 * destroyed through DropFixtures and bodies through Drop, so that no Solid or Rig keeps a pointer
 * to something Box2D has freed.
 */
#include "engine/physics/solid_world.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFitTolerance = 1e-3f;

b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

int SlotOf(b2Fixture* fixture) {
    return static_cast<int>(fixture->GetUserData().pointer);
}

b2BodyType TypeOf(const Body& body) {
    if (body.type == BodyType::Static) return b2_staticBody;
    // A dynamic body with a frozen position is kinematic to Box2D, where no contact can push it.
    return body.type == BodyType::Kinematic || body.freezePosition ? b2_kinematicBody : b2_dynamicBody;
}

// Compares corners in order. The tolerance absorbs the rounding of a trip to world space and back:
// a corner off by 0.0005 still fits, one off by 0.002 does not.
bool Alike(const ShapePiece& a, const ShapePiece& b) {
    auto close = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kFitTolerance; };
    return std::abs(a.radius - b.radius) < kFitTolerance && std::ranges::equal(a.Points(), b.Points(), close);
}

// Too small for Box2D to find a normal.
bool IsSliver(const ShapePiece& piece) {
    for (int i = 0; i < piece.count; ++i) {
        if (glm::distance(piece.points[i], piece.points[(i + 1) % piece.count]) < b2_linearSlop) return true;
    }
    return piece.count > 2 && piece.Area() < b2_linearSlop * b2_linearSlop;
}

// The piece is convex already. b2PolygonShape::Set would look for its hull, and abort if it is very thin.
b2PolygonShape PolygonOf(const ShapePiece& piece) {
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 side = glm::normalize(piece.points[(i + 1) % piece.count] - piece.points[i]);
        polygon.m_vertices[i] = ToBox2D(piece.points[i]);
        // The right-hand side of an edge is the outer side of an anticlockwise outline: the bottom
        // edge, running (1,0), gets the normal (0,-1).
        polygon.m_normals[i] = {side.y, -side.x};
        // For triangles and boxes, the mean of the corners is the exact centroid.
        polygon.m_centroid += ToBox2D(piece.points[i] / static_cast<float>(piece.count));
    }
    return polygon;
}

b2Fixture* CreateFixture(b2Body& body, b2FixtureDef definition, const ShapePiece& piece) {
    b2Vec2 points[4];
    std::ranges::transform(piece.points, points, ToBox2D);
    // These may live on the stack, since Box2D clones the shape that the definition points to.
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    if (piece.count == 1) {
        circle.m_p = points[0];
        circle.m_radius = piece.radius;
        definition.shape = &circle;
    } else if (piece.count == 2) {
        edge.SetTwoSided(points[0], points[1]);
        definition.shape = &edge;
    } else {
        polygon = PolygonOf(piece);
        definition.shape = &polygon;
    }
    return body.CreateFixture(&definition);
}

}  // namespace

// Splits the decision in two. Box2D asks ShouldCollide when it pairs two fixtures, so that answers
// by layer alone; PreSolve runs in each step while they touch, so it makes the finer test and
// reports the collision.
class SolidWorld::Listener : public b2ContactFilter, public b2ContactListener {
public:
    Listener(const ColliderSet& colliders, ContactDispatcher& contacts) : colliders(colliders), contacts(contacts) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const ColliderEntry &entryA = colliders[SlotOf(a)], &entryB = colliders[SlotOf(b)];
        // One direction is enough, because contact between layers holds both ways.
        return colliders.ContactsOf(entryA.layer).Contains(static_cast<Layer>(entryB.layer));
    }

    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        const int slotA = SlotOf(contact->GetFixtureA()), slotB = SlotOf(contact->GetFixtureB());
        // Box2D enables the contact again at its next update, so this has to be decided anew each
        // time.
        if (!colliders.CanMeet(colliders[slotA], colliders[slotB])) return contact->SetEnabled(false);
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Only the first contact point is reported, even where two boxes meet along a side. The
        // normal points from A to B, in line with the order of the slots.
        contacts.AddCollision(slotA, slotB, FromBox2D(manifold.points[0]), FromBox2D(manifold.normal));
    }

private:
    const ColliderSet& colliders;
    ContactDispatcher& contacts;
};

// Gravity and forces are already in the velocities, the same way for bodies that are not in here.
SolidWorld::SolidWorld(ColliderSet& colliders, ContactDispatcher& contacts)
    : colliders(colliders),
      listener(std::make_unique<Listener>(colliders, contacts)),
      world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // Box2D stops updating contacts between sleeping bodies, so a pair at rest would no longer be
    // reported.
    world->SetAllowSleeping(false);
    world->SetContactFilter(listener.get());
    world->SetContactListener(listener.get());
}

// Defined here, where Listener and b2World are complete types. The world is declared after the
// listener and so goes first, while the listener it points to still exists.
SolidWorld::~SolidWorld() = default;

void SolidWorld::Step(float seconds) {
    // Done before any fitting, because Fit and RigOf hold references into this list.
    solids.resize(colliders.SlotCount());
    mayHoldParts.resize(solids.size());
    // A layer of triggers alone, such as the bullets, has nothing to fit.
    ForEachLayer(colliders.SolidLayers(), [&](int layer) {
        if (colliders.ContactsOf(layer).bits == 0) return;
        for (int slot : colliders.SlotsOn(layer)) {
            if (!IsSettledTrigger(slot)) Fit(slot);
        }
    });
    for (Rig& rig : rigs) {
        // A body that has lost its last solid collider leaves Box2D here. Moves then turns false,
        // and PhysicsWorld drifts the body instead. Load also relies on there being a first
        // fixture.
        if (rig.proxy && !rig.proxy->GetFixtureList()) Drop(rig);
        if (rig.proxy) Load(rig);
    }
    world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (Rig& rig : rigs) {
        if (rig.proxy) Unload(rig);
    }
}

bool SolidWorld::Moves(const Body& body) const {
    return body.slot < Count(rigs) && rigs[body.slot].proxy;
}

void SolidWorld::Forget(int colliderSlot) {
    // Only a solid collider that has been read can have fixtures or a body of its own: the bullets that come and go
    // all the time have nothing here.
    const ColliderEntry& entry = colliders[colliderSlot];
    if (entry.stale || entry.isTrigger || colliderSlot >= Count(solids)) return;
    DropFixtures(solids[colliderSlot]);
    Drop(solids[colliderSlot].ownRig);
    mayHoldParts[colliderSlot] = false;
}

void SolidWorld::Forget(const Body& body) {
    if (Moves(body)) Drop(rigs[body.slot]);
}

SolidWorld::Rig& SolidWorld::RigOf(int slot) {
    const ColliderEntry& entry = colliders[slot];
    // A body without a slot does not carry its colliders; each then gets a static rig of its own.
    const bool carried = entry.body && entry.body->slot >= 0;
    // Growing the list may move the rigs, so a reference to one must not be kept across calls. A
    // body in slot 5 needs at least 6 rigs.
    if (carried && entry.body->slot >= Count(rigs)) rigs.resize(entry.body->slot + 1);
    Rig& rig = carried ? rigs[entry.body->slot] : solids[slot].ownRig;
    if (!rig.proxy) {
        rig.body = carried ? entry.body : nullptr;
        rig.object = carried ? entry.body->Object() : entry.collider->Object();
        // Noted along with the pose used below, so that Follow does not set the same pose again.
        rig.poseVersion = rig.object->PoseVersion();
        b2BodyDef definition;
        definition.type = carried ? TypeOf(*entry.body) : b2_staticBody;
        definition.position = ToBox2D(rig.object->Position().Flat());
        definition.angle = rig.object->Angle() * kDegToRad;
        rig.proxy = world->CreateBody(&definition);
    }
    return rig;
}

void SolidWorld::Follow(Rig& rig) {
    const std::uint32_t poseVersion = rig.object->PoseVersion();
    // Stores the new version while comparing the old. Unload records the version after its own
    // writes, so a difference normally means that something else has moved the object.
    if (std::exchange(rig.poseVersion, poseVersion) == poseVersion) return;
    rig.proxy->SetTransform(ToBox2D(rig.object->Position().Flat()), rig.object->Angle() * kDegToRad);
}

// A trigger that has been read before has nothing here, and its shape is placed after the bodies have moved.
bool SolidWorld::IsSettledTrigger(int slot) const {
    const ColliderEntry& entry = colliders[slot];
    return !entry.stale && entry.isTrigger && !mayHoldParts[slot];
}

// Makes the collider's fixtures anew whenever its shape has changed against its rig.
void SolidWorld::Fit(int slot) {
    ColliderEntry& entry = colliders[slot];
    colliders.Refresh(entry);
    Solid& solid = solids[slot];
    if (entry.isTrigger || !entry.TakesPart()) {
        if (!solid.fitted.empty() || solid.ownRig.proxy) Forget(slot);  // most never had any
        mayHoldParts[slot] = false;
        return;
    }

    mayHoldParts[slot] = true;
    // Follow has to come before the points are converted, since GetLocalPoint uses the proxy's
    // current pose.
    Rig& rig = RigOf(slot);
    Follow(rig);
    const std::span<const ShapePiece> pieces = entry.shape.Pieces();
    scratch.assign(pieces.begin(), pieces.end());
    for (ShapePiece& piece : scratch) {
        // In the rig's space a collider that merely travels with its body keeps the same points,
        // and so keeps its fixtures.
        for (Vec2& point : piece.points) point = FromBox2D(rig.proxy->GetLocalPoint(ToBox2D(point)));
    }
    if (std::ranges::equal(scratch, solid.fitted, Alike)) return;

    DropFixtures(solid);
    // Includes the slivers that get no fixture below; otherwise the comparison would fail in every
    // step and rebuild the rest.
    solid.fitted = scratch;
    b2FixtureDef definition;
    definition.friction = entry.collider->friction;
    definition.restitution = entry.collider->bounciness;
    definition.restitutionThreshold = 0;  // a slow ball bounces too
    definition.userData.pointer = slot;
    for (const ShapePiece& piece : solid.fitted) {
        // A circle's only side runs from its point to itself and has length 0, so IsSliver would
        // refuse it.
        if (piece.count == 1 || !IsSliver(piece))
            solid.fixtures.push_back(CreateFixture(*rig.proxy, definition, piece));
    }
}

void SolidWorld::DropFixtures(Solid& solid) {
    // The rig may be shared or the collider's own, so the fixture itself is asked for its body.
    for (b2Fixture* fixture : solid.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    solid.fixtures.clear();
    // With nothing recorded as fitted, the next Fit of a shape that has pieces makes the fixtures
    // again.
    solid.fitted.clear();
}

// Several colliders may share the rig. Each round of the loop removes all the fixtures of one of
// them, so a box and a polygon of two triangles take two rounds for three fixtures. Destroying the
// body first would free fixtures that their Solids still list.
void SolidWorld::Drop(Rig& rig) {
    if (!rig.proxy) return;
    while (b2Fixture* fixture = rig.proxy->GetFixtureList()) DropFixtures(solids[SlotOf(fixture)]);
    world->DestroyBody(std::exchange(rig.proxy, nullptr));
}

void SolidWorld::Load(Rig& rig) {
    const Body& body = *rig.body;
    const float mass = body.Mass();
    const Bounds& bounds = colliders[SlotOf(rig.proxy->GetFixtureList())].shape.GetBounds();
    // Puts the centre of mass on the object's own point, about which it then turns. An inertia of
    // 0 keeps contacts from turning the body.
    const b2MassData massData{mass, {0, 0}, body.freezeRotation ? 0 : body.InertiaOf(bounds)};
    // Comes before the mass: a change of type makes Box2D recompute the mass from the fixtures,
    // and SetMassData has no effect on a body that is not dynamic.
    rig.proxy->SetType(TypeOf(body));
    rig.proxy->SetMassData(&massData);
    rig.proxy->SetLinearVelocity(ToBox2D(body.velocity));
    rig.proxy->SetAngularVelocity(body.angularVelocity * kDegToRad);
}

// Ends by recording the pose version, so that Follow leaves the proxy alone. Past 16 pi, or 8 full
// turns, it leaves the old version in place, and the next Follow gives the proxy the object's own
// angle again.
void SolidWorld::Unload(Rig& rig) {
    if (rig.proxy->GetType() == b2_staticBody) return;
    Body& body = *rig.body;
    SceneObject& object = *rig.object;
    body.velocity = FromBox2D(rig.proxy->GetLinearVelocity());
    body.angularVelocity = rig.proxy->GetAngularVelocity() * kRadToDeg;
    // Box2D is flat, so the depth is carried over from the object.
    const Vec3 position(rig.proxy->GetPosition().x, rig.proxy->GetPosition().y, object.Position().z);
    if (position != object.Position()) object.SetPosition(position);
    const float turn = DeltaAngle(object.Angle(), rig.proxy->GetAngle() * kRadToDeg);
    // A turn of 0.001 degrees or less is held back but not lost: the proxy keeps it, and the
    // difference grows until it is worth writing.
    if (!body.freezeRotation && std::abs(turn) > kFitTolerance) body.TurnBy(turn);
    // Box2D never wraps its angle, which would lose its precision on a ball that spins for long.
    if (std::abs(rig.proxy->GetAngle()) < 16 * kPi) rig.poseVersion = object.PoseVersion();
}
