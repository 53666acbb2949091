/*
 * The vertical sine runs at twice the horizontal rate, which draws the eight in 2.6 unscaled
 * seconds.
 */
#include "core/ui/drag_hint.h"

#include <cmath>

namespace {

constexpr float kLapTime = 2.6f;

}  // namespace

void DragHint::Update() {
    phase += Time::UnscaledDelta() * 2 * kPi / kLapTime;
    Object().SetLocalPosition({reach.x * std::sin(phase), reach.y * std::sin(2 * phase)});
}
