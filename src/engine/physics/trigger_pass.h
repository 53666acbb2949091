#pragma once

#include <array>
#include <vector>

#include "engine/physics/box_grid.h"
#include "engine/physics/contact_dispatcher.h"

// Finds what the triggers touch, however they were moved. For each two layers that meet, the colliders of the fuller
// one search a grid of the other, so a swarm of bullets is never sorted into cells itself.
class TriggerPass {
public:
    TriggerPass(ColliderSet& colliders, ContactDispatcher& contacts) : colliders(colliders), contacts(contacts) {}

    void Run();

private:
    struct Mover {
        Bounds reach;  // all that it passed over in this step
        Vec2 center;
        Vec2 way;
        std::uint32_t serial = 0;
        bool takesPart = false;
        bool isTrigger = false;
    };

    bool Follow(int layer);
    void BuildGrid(int layer);
    void Search(int seekerLayer, int gridLayer);
    void Test(int slotA, int slotB);
    bool Crossed(int slotA, int slotB) const;

    ColliderSet& colliders;
    ContactDispatcher& contacts;
    std::vector<Mover> movers;  // by slot
    std::array<BoxGrid, kLayerCount> grids;
    std::vector<BoxGrid::Item> gridItems;
};
