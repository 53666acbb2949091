#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/contact_dispatcher.h"

class b2DynamicTree;

// Finds what the triggers touch, however they were moved. For each two layers that meet, the colliders of the fuller
// one query a tree of the other, so a swarm of bullets is never sorted into a tree itself.
class TriggerPass {
public:
    TriggerPass(ColliderSet& colliders, ContactDispatcher& contacts);
    ~TriggerPass();

    void Run();
    void Forget(int slot);  // before the collider is removed or changes its layer

private:
    struct Mover {
        Bounds reach;  // all that it passed over in this step
        Vec2 center;
        Vec2 way;
        std::uint32_t serial = 0;
        int proxy = -1;
        bool takesPart = false;
        bool isTrigger = false;
    };

    bool Follow(int layer);
    void UpdateTree(int layer);
    void Search(int seekerLayer, int treeLayer);
    void Test(int slotA, int slotB);
    bool Crossed(int slotA, int slotB) const;

    ColliderSet& colliders;
    ContactDispatcher& contacts;
    std::vector<Mover> movers;  // by slot
    std::array<std::unique_ptr<b2DynamicTree>, kLayerCount> trees;
};
