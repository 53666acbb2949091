/*
 * Rebuilds the sorted stands of a layer, but only when the layer's version in the ColliderSet has
 * changed. It reads the positions stored by the last Refresh.
 */
#include "engine/physics/layer_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

void LayerSweep::Update(const ColliderSet& colliders, int layer) {
    if (version == colliders.Version(layer)) return;
    version = colliders.Version(layer);
    stands.clear();
    Vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (int slot : colliders.SlotsOn(layer)) {
        const Vec3 position = colliders[slot].position;
        if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) continue;
        stands.push_back({0, position, slot});
        low = glm::min(low, position.Flat());
        high = glm::max(high, position.Flat());
    }
    const Vec2 span = high - low;
    // A spread of 30 by 8 is sorted along x. Without stands both spans are minus infinity, which
    // also picks x.
    axis = span.y > span.x ? 1 : 0;
    for (Stand& stand : stands) stand.along = stand.position[axis];
    std::ranges::sort(stands, {}, &Stand::along);
}
