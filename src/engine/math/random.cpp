/*
 * Every draw goes through Next, which advances one 64-bit state, so the order of calls decides
 * what each caller gets. Random and VisualRandom each hold a state of their own with a fixed seed.
 */
#include "engine/math/random.h"

#include <cmath>

RandomGenerator::RandomGenerator(std::uint64_t seed) : state(seed) {}

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    constexpr float kLargest24Bit = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargest24Bit;
}

float RandomGenerator::Range(float a, float b) {
    return a + (b - a) * Value();
}

int RandomGenerator::Int(int bottom, int top) {
    const std::int64_t span = std::int64_t{top} - bottom;
    if (span == 0) return bottom;
    // The span can be negative and the sign is put back below: Int(5, 2) has span -3, draws 0 to 2
    // and gives 5, 4 or 3.
    const auto distance = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? bottom + distance : bottom - distance);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Without the root, half of the points would crowd into the inner quarter of the area.
    const float radius = std::sqrt(Value());
    return Direction() * radius;
}

Vec2 RandomGenerator::Direction() {
    return DirectionAt(Range(0, 360)).Flat();
}

RandomGenerator& Random() {
    static RandomGenerator generator(1);
    return generator;
}

RandomGenerator& VisualRandom() {
    static RandomGenerator generator(2);
    return generator;
}
