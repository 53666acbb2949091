#include "engine/physics/trigger_pass.h"

namespace {

// A longer way in one step is a jump to another place, which touches nothing in between.
constexpr float kLongestWay = 1.5f;

float Thickness(const Shape& shape) {
    const Vec2 size = shape.GetBounds().Size();
    return std::min(size.x, size.y);
}

}  // namespace

void TriggerPass::Run() {
    movers.resize(colliders.SlotCount());
    const LayerMask occupied = colliders.Refresh(LayerMask::All());
    std::array<bool, kLayerCount> hasTriggers{}, hasGrid{};
    ForEachLayer(occupied, [&](int layer) { hasTriggers[layer] = Follow(layer); });

    auto population = [&](int layer) { return std::pair(colliders.SlotsOn(layer).size(), layer); };
    ForEachLayer(occupied, [&](int seekers) {
        ForEachLayer(colliders.ContactsOf(seekers), [&](int sought) {
            if (colliders.SlotsOn(sought).empty() || population(sought) > population(seekers)) return;
            if (!hasTriggers[seekers] && !hasTriggers[sought]) return;
            if (!std::exchange(hasGrid[sought], true)) BuildGrid(sought);
            Search(seekers, sought);
        });
    });
}

// Notes the way that each collider has come since the last step. Returns whether the layer has a trigger.
bool TriggerPass::Follow(int layer) {
    bool hasTriggers = false;
    for (int slot : colliders.SlotsOn(layer)) {
        const ColliderEntry& entry = colliders[slot];
        const Bounds& bounds = entry.shape.GetBounds();
        Mover& mover = movers[slot];
        const Vec2 way = bounds.Center() - mover.center;
        const bool travelled =
            mover.serial == entry.serial && mover.takesPart && glm::dot(way, way) < kLongestWay * kLongestWay;
        mover.way = travelled ? way : Vec2();
        mover.reach = Union(bounds, {bounds.min - mover.way, bounds.max - mover.way});
        mover.center = bounds.Center();
        mover.serial = entry.serial;
        mover.takesPart = entry.TakesPart();
        mover.isTrigger = entry.isTrigger;
        hasTriggers |= mover.isTrigger;
    }
    return hasTriggers;
}

void TriggerPass::BuildGrid(int layer) {
    gridItems.clear();
    for (int slot : colliders.SlotsOn(layer)) {
        if (movers[slot].takesPart) gridItems.push_back({movers[slot].reach, slot});
    }
    grids[layer].Build(gridItems);
}

void TriggerPass::Search(int seekerLayer, int gridLayer) {
    const BoxGrid& grid = grids[gridLayer];
    for (int seeker : colliders.SlotsOn(seekerLayer)) {
        if (!movers[seeker].takesPart) continue;
        grid.ForEachOverlapping(movers[seeker].reach, [&](int found) {
            if (seekerLayer != gridLayer || seeker < found) Test(seeker, found);
        });
    }
}

void TriggerPass::Test(int slotA, int slotB) {
    const Mover &a = movers[slotA], &b = movers[slotB];
    if (!a.isTrigger && !b.isTrigger) return;  // their reaches overlap, or the grid would not have named them
    const bool touching = colliders[slotA].shape.Touches(colliders[slotB].shape) ||
                          (Crossed(slotA, slotB) && !contacts.TouchedLastStep(slotA, slotB));
    if (touching && colliders.CanMeet(colliders[slotA], colliders[slotB])) contacts.AddOverlap(slotA, slotB);
}

// Whether the two passed through each other between the steps. Lines would miss nearly everything without this. Of two
// areas only the thinner is followed, and only when it outruns its own size: a bullet hits the ball that it flew
// through, but a plane that is flicked across the screen is not hit by all that lay between.
bool TriggerPass::Crossed(int slotA, int slotB) const {
    const Shape &a = colliders[slotA].shape, &b = colliders[slotB].shape;
    const Vec2 way = movers[slotA].way;
    if (a.IsLine() || b.IsLine()) return way != movers[slotB].way && a.TouchedAlong(way - movers[slotB].way, b);
    const float thickness = Thickness(a);
    if (thickness > Thickness(b)) return Crossed(slotB, slotA);
    return glm::dot(way, way) > thickness * thickness && a.TouchedAlong(way, b);
}
