#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

// A value over time: straight lines between keys in rising order, and constant outside them. Empty, it gives 0.
struct Curve {
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> list) : keys(list) {}

    float Evaluate(float time) const;

    std::vector<Key> keys;
};

// A colour over time, read like a Curve. Empty, it gives white.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> list) : keys(list) {}

    Color Evaluate(float time) const;

    std::vector<Key> keys;
};
