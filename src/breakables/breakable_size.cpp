/*
 * Keeps what depends on a ball's size in one table, read by three lookups that cast the size to
 * its row.
 */
#include "breakables/breakable_size.h"

#include "core/layers.h"

namespace {

struct SizeTraits {
    float radius;
    const char* poolTag;
    SortingLayer sortingLayer;
};

// Rows must follow the enum's values: value 0 is the ball of radius 0.225. A value past the end
// throws.
constexpr std::array<SizeTraits, 4> kSizes{{
    {0.225f, "Breakable_SMALL", SortingLayers::SMALL},
    {0.5f, "Breakable_MEDIUM", SortingLayers::MEDIUM},
    {0.9f, "Breakable_BIG", SortingLayers::BIG},
    {1.05f, "Breakable_VERYBIG", SortingLayers::VERYBIG},
}};

const SizeTraits& TraitsOf(BreakableSizeType size) {
    return kSizes.at(static_cast<int>(size));
}

}  // namespace

float RadiusOf(BreakableSizeType size) {
    return TraitsOf(size).radius;
}

std::string PoolTagOf(BreakableSizeType size) {
    return TraitsOf(size).poolTag;
}

SortingLayer SortingLayerOf(BreakableSizeType size) {
    return TraitsOf(size).sortingLayer;
}
