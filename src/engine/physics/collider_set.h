#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

inline constexpr int kLayerCount = 32;

template <class Visit>
void ForEachLayer(LayerMask mask, Visit visit) {
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

// What physics knows of one enabled collider. Each step walks the entries in slot order and reads only what is here
// and the pose of the collider's object; the collider itself is read again only when the entry is stale. A step moves
// a thousand bullets, often right after a drawing has pushed their entries out of the cache: so an entry begins on a
// cache line of its own: what placing a moved circle reads and writes fills its first two lines, what a contact reads
// besides the third, and the outline that the shape is placed from comes last.
struct alignas(64) ColliderEntry {
    bool TakesPart() const { return !shape.Empty() && (!body || body->simulated); }

    Shape shape;
    const SceneObject* object = nullptr;  // the collider's, which outlives it
    std::uint32_t poseVersion = 0;
    std::uint32_t serial = 0;  // new each time the collider is enabled; 0 in a free slot
    // The radius of the outline when it is a single circle about the object's own point, as on nearly every bullet:
    // such a shape is placed without reading the outline.
    float circleRadius = 0;
    std::uint8_t layer = 0;
    bool isCircle = false;
    bool stale = true;  // its outline, its body and the settings below have yet to be read
    bool isTrigger = false;
    Vec3 position;  // of the collider's object, where the shape was last placed
    int indexInLayer = 0;
    Ref<Body> body;
    Ref<Collider> collider;
    const SceneObject* carrier = nullptr;  // the object of its body, or its own; only ever compared
    LayerMask touches;
    Vec2 offset;
    Shape localShape;
};

// The enabled colliders by layer. Adding one only takes a slot: its shape is worked out when somebody asks for its
// layer, by which time a pooled object stands in its new place.
class ColliderSet {
public:
    int Add(Collider& collider);
    void Remove(int slot);
    void Invalidate(int slot);  // its shape, layer or body has changed

    void SetContact(Layer layer, LayerMask others);
    LayerMask ContactsOf(int layer) const { return contacts[layer]; }
    bool CanMeet(const ColliderEntry& a, const ColliderEntry& b) const;

    // Brings the shapes on these layers up to date, and returns those of the layers that have colliders.
    LayerMask Refresh(LayerMask layers);
    void Refresh(ColliderEntry& entry);

    const std::vector<int>& SlotsOn(int layer) const { return slotsByLayer[layer]; }
    // The layers that hold a solid collider, and those where a collider that has yet to be read would be one.
    // Nothing else on a layer needs its fixtures fitted.
    LayerMask SolidLayers();
    // Grows whenever a collider joins or leaves the layer, or is placed anew there.
    std::uint64_t Version(int layer) const { return versions[layer]; }
    int SlotCount() const { return Count(entries); }
    ColliderEntry& operator[](int slot) { return entries[slot]; }
    const ColliderEntry& operator[](int slot) const { return entries[slot]; }

private:
    void List(int slot);
    void Unlist(int slot);
    void DropReadSlots();  // from listedSlots
    void SortLayer(int layer);

    std::vector<ColliderEntry> entries;
    std::vector<int> freeSlots;
    std::array<std::vector<int>, kLayerCount> slotsByLayer;
    std::array<LayerMask, kLayerCount> contacts;
    std::array<std::uint64_t, kLayerCount> versions{};
    std::array<int, kLayerCount> solidCounts{};  // the solid colliders of each layer, of those that have been read
    std::vector<int> listedSlots;                // that may be stale; kept until they have been read
    std::vector<std::uint64_t> slotBits;         // while sorting a layer: a bit for each slot on it
    LayerMask occupied;
    LayerMask unsorted;  // layers whose slots have left slot order
    std::uint32_t lastSerial = 0;
};
