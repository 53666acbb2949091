/*
 * Turns the pairs that touch in a step into enter and exit callbacks by comparing them with those
 * of the step before. AddOverlap and AddCollision fill `now`; Dispatch sorts it, reports the
 * differences and swaps it into `before`, where TouchedLastStep can then search it. Pairs are
 * known by the serials of their colliders, so one that was disabled and enabled again counts as
 * new.
 */
#include "engine/physics/contact_dispatcher.h"

#include <algorithm>

#include "engine/scene/faults.h"
#include "engine/scene/world.h"

namespace {

// Both lists are sorted by key.
template <class Pair, class Visit>
void ForEachMissingFrom(const std::vector<Pair>& others, const std::vector<Pair>& pairs, Visit visit) {
    auto other = others.begin();
    // `other` only moves forwards, so one pass does for both lists. With pairs 3, 5, 9 and others
    // 5, 7 it visits 3 and 9.
    for (const Pair& pair : pairs) {
        while (other != others.end() && other->key < pair.key) ++other;
        if (other == others.end() || other->key != pair.key) visit(pair.contact);
    }
}

}  // namespace

std::uint64_t ContactDispatcher::KeyOf(int slotA, int slotB) const {
    const auto [older, newer] = std::minmax(colliders[slotA].serial, colliders[slotB].serial);
    // The lower serial fills the high half, so serials 7 and 3 give the same key in either order,
    // and sorting by key puts the longest enabled first.
    return std::uint64_t{older} << 32 | newer;
}

ContactDispatcher::Contact& ContactDispatcher::Add(int slotA, int slotB) {
    if (colliders[slotA].serial > colliders[slotB].serial) std::swap(slotA, slotB);
    auto side = [&](int slot) { return Side{colliders[slot].collider, slot, colliders[slot].serial}; };
    now.pairs.push_back({KeyOf(slotA, slotB), Count(now.contacts)});
    return now.contacts.emplace_back(Contact{side(slotA), side(slotB)});
}

void ContactDispatcher::AddOverlap(int slotA, int slotB) {
    Add(slotA, slotB);
}

void ContactDispatcher::AddCollision(int slotA, int slotB, Vec2 point, Vec2 normalFromAToB) {
    const std::uint64_t key = KeyOf(slotA, slotB);
    // `now` stays unsorted until Dispatch, hence the linear search here.
    if (std::ranges::find(now.pairs, key, &Pair::key) != now.pairs.end()) return;  // another piece of the same shape
    Contact& contact = Add(slotA, slotB);
    contact.solid = true;
    contact.point = point;
    // Add swaps the sides when A was enabled after B; the normal must then turn round to keep
    // pointing at the newer one.
    contact.normal = contact.newer.slot == slotB ? normalFromAToB : -normalFromAToB;
}

bool ContactDispatcher::TouchedLastStep(int slotA, int slotB) const {
    return std::ranges::binary_search(before.pairs, KeyOf(slotA, slotB), {}, &Pair::key);
}

void ContactDispatcher::Dispatch() {
    std::ranges::sort(now.pairs, {}, &Pair::key);
    ForEachMissingFrom(now.pairs, before.pairs, [&](int contact) { Exit(before.contacts[contact]); });
    ForEachMissingFrom(before.pairs, now.pairs, [&](int contact) { Enter(now.contacts[contact]); });
    // Swapping and clearing, rather than copying, lets both lists keep their memory from step to
    // step.
    std::swap(before, now);
    now.pairs.clear();
    now.contacts.clear();
}

// The second side still hears of a pair whose first side has just switched itself off over it.
void ContactDispatcher::Enter(const Contact& contact) {
    if (!IsEnabled(contact.older) || !IsEnabled(contact.newer)) return;
    auto tell = [&](const Side& side, const Side& other, Vec2 normal) {
        if (contact.solid) {
            Tell(side, other, Component::kCollisionEnter, [&](Component& component, Collider& collider) {
                component.OnCollisionEnter({collider, contact.point, normal});
            });
        } else {
            Tell(side, other, Component::kTriggerEnter,
                 [](Component& component, Collider& collider) { component.OnTriggerEnter(collider); });
        }
    };
    // A Collision's normal points towards the side that hears of it, while the stored one points
    // at the newer.
    tell(contact.older, contact.newer, -contact.normal);
    tell(contact.newer, contact.older, contact.normal);
}

void ContactDispatcher::Exit(const Contact& contact) {
    if (contact.solid) return;
    auto call = [](Component& component, Collider& collider) { component.OnTriggerExit(collider); };
    Tell(contact.older, contact.newer, Component::kTriggerExit, call);
    Tell(contact.newer, contact.older, Component::kTriggerExit, call);
}

template <class Call>
void ContactDispatcher::Tell(const Side& side, const Side& other, Component::Contact contact, Call call) {
    // Only the side that hears must still be enabled. The other may have been switched off, which
    // is one way for a pair to end.
    if (!IsEnabled(side) || !other.collider) return;
    const World& world = World::Current();
    auto tellAll = [&](SceneObject& object) {
        // A callback may add components, or hand the object out of its pool again.
        const int life = object.Life();
        // The count is taken once, so components added by a callback are not told of this contact.
        for (int i = 0, count = Count(object.Components()); i < count && object.Life() == life; ++i) {
            Component& component = *object.Components()[i];
            if (component.IsLive() && world.Hears(component, contact))
                Faults::Guard(typeid(component), [&] { call(component, *other.collider); });
        }
    };
    SceneObject& object = side.collider->Object();
    const Ref<Body> body = colliders[side.slot].body;
    // Stays empty when the body sits on the collider's own object, which would otherwise be told
    // twice. It is fetched before the first callbacks run, and tested after them.
    const Lifetime carrier = body && &body->Object() != &object ? Lifetime(body->Object()) : Lifetime();
    tellAll(object);
    if (carrier) tellAll(*carrier);
}
