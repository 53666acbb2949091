#pragma once

#include <string_view>
#include <vector>

#include "breakables/balls/brekable.h"

// The steps that boss moves have in common. Angles are in degrees, anticlockwise from +x.

// A launched ball's health.

// The player's damage a second as the plane's own stats give it, at least 1.
float PlayerDps();
// Clamped to [1, the largest float].
float AtLeastOne(float health);
bool InCampaign();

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

// Balls sprayed up and out: x from -3 to 3, y from 2 to 5.
Vec2 SprayVelocity();
void SprayBalls(BreakableSizeType size, Vec3 from, float health, int count);

// Aiming.

Vec3 PlayerPosition();
Vec3 AimAtPlayer(Vec3 from);  // a unit vector; zero on the plane itself

// A unit vector; zero for one shorter than 1e-5.
Vec2 UnitOrZero(Vec2 vector);
// Turns `object` about z so that its +x points from `center` to it.
void FaceAwayFrom(SceneObject& object, Vec3 center);
// Carries `object` about `center` by `degrees` (clockwise for positive ones), still facing away from it.
void OrbitClockwise(SceneObject& object, Vec3 center, float degrees);
// Turns a beam so that its forward axis points at `point`.
void AimBeam(SceneObject& beam, Vec3 point);

// The field. Fractions of the screen, (0, 0) at the bottom left, as world points.
Vec3 ScreenPoint(float xFraction, float yFraction);
// Somewhere in the lower part of the field: x from 10 % to 90 % of the width, y from 10 % to 60 % of the height.
Vec3 RandomLowerFieldPoint();

// From one edge of the fan to the other. A single shot flies along the first edge.
std::vector<float> FanAngles(float center, float spread, int count);
std::vector<float> RingAngles(float first, int count);

// Bullets: pattern pieces that hurt the plane and fly a fixed way.

// A bullet from its template, turned to `angle`.
SceneObject& FireBullet(const Template& bullet, Vec3 from, float angle);
// Flies the bullet `distance` along its angle at `speed`, then removes it. The tween carries `id` when one is given.
Tween FlyAndVanish(SceneObject& bullet, float angle, float distance, float speed, std::string_view id = {});
// Removes it after `seconds`; a bullet with a body flies at `speed` along its angle meanwhile.
void ShootBullet(SceneObject& bullet, float angle, float speed, float seconds);

// A dotted name for a component's tweens, so that its Kill can find them.
std::string TweenIdOf(const Component& owner);
