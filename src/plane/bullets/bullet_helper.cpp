/*
 * Computes each slot of a fan from its distance to the middle, so the row stays centred for odd
 * and even counts alike.
 */
#include "plane/bullets/bullet_helper.h"

namespace BulletHelper {

// With three projectiles, index 0 is at -1: one spacing to the left and turned by +angleStep. With
// two, they sit at -0.5 and +0.5.
Slot SlotAt(int index, Vec3 startPoint, Quat rotation, float angleStep, float positionOffset, int projectileCount) {
    float fromMiddle = index - (projectileCount - 1) * 0.5f;
    return {startPoint + rotation * Vec3(fromMiddle * positionOffset, 0),
            rotation * RotationZ(-fromMiddle * angleStep)};
}

std::vector<Slot> CalculateBulletPointsAndRots(Vec3 startPoint, Quat rotation, float angleStep, float positionOffset,
                                               int projectileCount) {
    std::vector<Slot> slots;
    for (int index = 0; index < projectileCount; ++index) {
        slots.push_back(SlotAt(index, startPoint, rotation, angleStep, positionOffset, projectileCount));
    }
    return slots;
}

}  // namespace BulletHelper
