#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/vectors.h"

// A small seedable generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    float Value();                  // [0, 1]
    float Range(float a, float b);  // both ends possible, also for b < a
    int Int(int bottom, int top);   // excludes the top; gives the bottom when both are equal
    Vec2 InsideUnitCircle();
    Vec2 Direction();

    // Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[Int(0, last + 1)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

RandomGenerator& Random();        // for the rules of the game
RandomGenerator& VisualRandom();  // for what is only seen, so that looks never change a run
