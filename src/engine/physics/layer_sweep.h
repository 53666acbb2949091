#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/collider_set.h"

// The colliders of one layer in order along the longer side of where their objects stand, kept until one of them
// changes. A search for the nearest then starts beside its point and stops where the rest can only lie further away.
class LayerSweep {
public:
    struct Stand {
        float along;  // the position on the sorted axis
        Vec3 position;
        int slot;
    };

    void Update(const ColliderSet& colliders, int layer);

    // Visits the stands nearest to `from` along the axis first, each with the square of that gap, which is never more
    // than its squared distance. `visit` returns whether to look further: every stand not yet seen lies as far or
    // further along.
    template <class Visit>
    void Outwards(Vec3 from, Visit visit) const {
        const float start = from[axis];
        auto squaredGap = [&](const Stand& stand) {
            const float gap = stand.along - start;
            return gap * gap;
        };
        auto up = std::ranges::lower_bound(stands, start, {}, &Stand::along);
        auto down = up;
        while (up != stands.end() || down != stands.begin()) {
            bool goUp = down == stands.begin();
            if (!goUp && up != stands.end()) goUp = squaredGap(*up) <= squaredGap(*(down - 1));
            const Stand& stand = goUp ? *up++ : *--down;
            if (!visit(stand, squaredGap(stand))) return;
        }
    }

private:
    std::vector<Stand> stands;  // of finite positions: an object anywhere else is never the nearest
    std::uint64_t version = ~std::uint64_t{0};
    int axis = 0;
};
