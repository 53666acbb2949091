#pragma once

#include "drive/bot/sight.h"

inline constexpr float kHandSpeed = 7;  // world units a second

// Where to fly next: the place in `area` with the safest way there, and of the safe ones the best to shoot from.
Vec2 ChooseGoal(const Sight& sight, Vec2 plane, Bounds area);
