#include "engine/physics/collider_set.h"

#include <algorithm>

#include "engine/scene/moved_layers.h"

int ColliderSet::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(Count(entries));
        entries.emplace_back();
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    entries[slot].collider = collider;
    entries[slot].object = &collider.Object();
    entries[slot].serial = ++lastSerial;
    List(slot);
    return slot;
}

void ColliderSet::Remove(int slot) {
    Unlist(slot);
    entries[slot].serial = 0;
    freeSlots.push_back(slot);
}

void ColliderSet::Invalidate(int slot) {
    Unlist(slot);
    List(slot);
}

void ColliderSet::List(int slot) {
    ColliderEntry& entry = entries[slot];
    const Layer layer = entry.collider->GetLayer();
    entry.stale = true;
    entry.layer = static_cast<int>(layer);
    entry.indexInLayer = Count(slotsByLayer[entry.layer]);
    ++versions[entry.layer];
    slotsByLayer[entry.layer].push_back(slot);
    unsorted.bits |= LayerMask(layer).bits;
    occupied.bits |= LayerMask(layer).bits;
    movedLayers.bits |= LayerMask(layer).bits;
    listedSlots.push_back(slot);
    // While physics stands still, colliders may be listed over and over before they are read. Past twice as many as
    // there are slots, each one that is still stale is kept once.
    if (listedSlots.size() > 2 * entries.size()) {
        DropReadSlots();
        std::ranges::sort(listedSlots);
        listedSlots.erase(std::unique(listedSlots.begin(), listedSlots.end()), listedSlots.end());
    }
}

void ColliderSet::DropReadSlots() {
    std::erase_if(listedSlots, [&](int slot) { return entries[slot].serial == 0 || !entries[slot].stale; });
}

void ColliderSet::Unlist(int slot) {
    const ColliderEntry& entry = entries[slot];
    if (!entry.stale && !entry.isTrigger) --solidCounts[entry.layer];
    std::vector<int>& slots = slotsByLayer[entry.layer];
    entries[slots.back()].indexInLayer = entry.indexInLayer;
    slots[entry.indexInLayer] = slots.back();
    slots.pop_back();
    ++versions[entry.layer];
    unsorted.bits |= 1u << entry.layer;
    if (slots.empty()) occupied.bits &= ~(1u << entry.layer);
}

// Pooled bullets leave and rejoin a layer all the time. In slot order the passes over it walk memory forwards, which
// with thousands of them costs a sixth of a step less than in the order that they came back. The slots are small and
// none comes twice, so a bit for each puts them in order in two passes, where a sort would compare them all over.
void ColliderSet::SortLayer(int layer) {
    std::vector<int>& slots = slotsByLayer[layer];
    constexpr int kBitsPerWord = 64;
    slotBits.assign((entries.size() + kBitsPerWord - 1) / kBitsPerWord, 0);
    for (int slot : slots) slotBits[slot / kBitsPerWord] |= std::uint64_t{1} << (slot % kBitsPerWord);
    int index = 0;
    for (int word = 0; word < Count(slotBits); ++word) {
        for (std::uint64_t bits = slotBits[word]; bits != 0; bits &= bits - 1) {
            const int slot = word * kBitsPerWord + std::countr_zero(bits);
            slots[index] = slot;
            entries[slot].indexInLayer = index++;
        }
    }
}

// A collider takes its settings when it is first read, which for a stale one is still to come: the collider itself
// tells whether it will be solid.
LayerMask ColliderSet::SolidLayers() {
    LayerMask solid;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (solidCounts[layer] > 0) solid.bits |= 1u << layer;
    }
    DropReadSlots();
    for (int slot : listedSlots) {
        if (!entries[slot].collider->isTrigger) solid.bits |= 1u << entries[slot].layer;
    }
    return solid;
}

void ColliderSet::SetContact(Layer layer, LayerMask others) {
    contacts[static_cast<int>(layer)].bits |= others.bits;
    ForEachLayer(others, [&](int other) { contacts[other].bits |= LayerMask(layer).bits; });
}

bool ColliderSet::CanMeet(const ColliderEntry& a, const ColliderEntry& b) const {
    const auto layerA = static_cast<Layer>(a.layer), layerB = static_cast<Layer>(b.layer);
    return a.carrier != b.carrier && contacts[a.layer].Contains(layerB) && a.touches.Contains(layerB) &&
           b.touches.Contains(layerA);
}

LayerMask ColliderSet::Refresh(LayerMask layers) {
    layers.bits &= occupied.bits;
    LayerMask toSort = layers;
    toSort.bits &= unsorted.bits;
    ForEachLayer(toSort, [&](int layer) { SortLayer(layer); });
    unsorted.bits &= ~layers.bits;
    ForEachLayer(layers, [&](int layer) {
        if (!movedLayers.Contains(static_cast<Layer>(layer))) return;
        for (int slot : slotsByLayer[layer]) Refresh(entries[slot]);
    });
    movedLayers.bits &= ~layers.bits;
    return layers;
}

void ColliderSet::Refresh(ColliderEntry& entry) {
    const SceneObject& object = *entry.object;
    const std::uint32_t poseVersion = object.PoseVersion();
    if (!entry.stale && poseVersion == entry.poseVersion) return;
    if (std::exchange(entry.stale, false)) {
        const Collider& collider = *entry.collider;
        entry.body = collider.AttachedBody();
        entry.isTrigger = collider.isTrigger;
        if (!entry.isTrigger) ++solidCounts[entry.layer];
        entry.touches = collider.touches;
        entry.offset = collider.Offset();
        entry.carrier = entry.body ? &entry.body->Object() : &object;
        entry.localShape.Clear();
        collider.Describe(entry.localShape);
        entry.isCircle = entry.localShape.IsCircleAbout(entry.offset);
        if (entry.isCircle) entry.circleRadius = entry.localShape.Pieces().front().radius;
    }
    ++versions[entry.layer];
    entry.poseVersion = poseVersion;
    entry.position = object.Position();
    if (entry.isCircle) {
        entry.shape.PlaceCircle(entry.circleRadius, object);
    } else {
        entry.shape.Place(entry.localShape, entry.offset, object);
    }
}
