/*
 * Reads curves and gradients through one template, which finds the two keys around a time and
 * blends their values.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/numbers.h"

namespace {

template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty()) return {};
    // Finds the first key later than the time, so the keys must be sorted; of two keys at the same
    // time the second wins. Between (0, 10) and (2, 20), time 0.5 gives 12.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& previous = *(next - 1);
    return Lerp(previous.*value, (*next).*value, InverseLerp(previous.time, next->time, time));
}

}  // namespace

float Curve::Evaluate(float time) const {
    return Interpolate(keys, &Key::value, time);
}

Color Gradient::Evaluate(float time) const {
    return Interpolate(keys, &Key::color, time);
}
