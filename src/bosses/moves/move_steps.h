#pragma once

#include <string_view>
#include <vector>

#include "breakables/balls/brekable.h"

// The steps that boss moves have in common. Angles are in degrees, anticlockwise from +x.

// A launched ball's health.

// The level's ball health in the campaign, and the player's damage per second in every other mode.
float BaseBallHealth();
// `baseHealth` times `multiplier`, give or take a quarter; at least 1.
float VariedHealth(float baseHealth, float multiplier);
// The player's damage per second, times a random factor.
float HealthFromPlayerDamage(float minFactor, float maxFactor);

// Launching balls. These give nothing if there is no such pool. Time a ball's later steps with its AfterInThisLife, and
// take it out of play with its Dispose.

// A pooled ball at rest, with a new life.
Ref<Brekable> TakeBall(std::string_view poolTag, Vec3 position, float health, Quat rotation = {});
Ref<Brekable> TakeBall(BreakableSizeType size, Vec3 position, float health, Quat rotation = {});

enum class Fall { Steady, Free };  // Steady caps its speed along gravity, as for any ball of the level
Ref<Brekable> LaunchBall(BreakableSizeType size, Vec3 position, float health, Vec2 velocity, Fall fall);

// The velocity that tosses a ball to the left or to the right, at random.
Vec2 SidewaysToss(float verticalSpeed = 2);

// Aiming.

Vec3 PlayerPosition();
Vec3 AimAtPlayer(Vec3 from);  // a unit vector; zero on the plane itself

// From one edge of the fan to the other. A single shot flies along the first edge.
std::vector<float> FanAngles(float center, float spread, int count);
std::vector<float> RingAngles(float first, int count);
