#pragma once

#include <vector>

#include "engine/math/vectors.h"

// Lays out a fan of projectiles: a row across the firing direction, each turned `angleStep` degrees further outwards.
namespace BulletHelper {

struct Slot {
    Vec3 position;
    Quat rotation;
};

// From left to right.
std::vector<Slot> CalculateBulletPointsAndRots(Vec3 startPoint, Quat rotation, float angleStep, float positionOffset,
                                               int projectileCount);
// One slot of the same fan, without the list.
Slot SlotAt(int index, Vec3 startPoint, Quat rotation, float angleStep, float positionOffset, int projectileCount);

}  // namespace BulletHelper
