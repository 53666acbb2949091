/*
 * Gives each Tracked object a slot and raises the slot's generation when the object dies, which
 * kills every handle to it.
 */
#include "engine/scene/ref.h"

#include "engine/scene/faults.h"

namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0};  // slot 0 is the empty handle's
    std::vector<std::uint32_t> free;
};

// Never destroyed, so that a static Tracked may outlive everything else.
Slots& AllSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

std::uint32_t* Handle::generations = nullptr;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        // Growing may move the array that handles read.
        Handle::generations = slots.generations.data();
    } else {
        // The generation stays raised: a handle from generation 1 remains dead while the new
        // object has 2.
        slot = slots.free.back();
        slots.free.pop_back();
    }
}

Tracked::~Tracked() {
    ++Handle::generations[slot];
    AllSlots().free.push_back(slot);
}

void Handle::ThrowDead(const std::type_info& pointerType) {
    std::string name = ClassName(pointerType);
    // Cuts the asterisk off the pointer type's name.
    name.pop_back();
    throw std::logic_error("used an empty or dead reference to a " + name);
}
