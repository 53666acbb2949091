#pragma once

#include <vector>

#include "breakables/breakable_size.h"
#include "content/widgets/palette.h"
#include "engine/scene/template.h"

struct MainScene;
class SceneObject;

// What bosses throw, hold and fire, and the pools that some of it comes from. Whatever hurts the plane is red, and is
// drawn on the danger layer, over the player's effects.
namespace BossParts {

Template Dummy(Color color = Palette::Orange);
Template LaserObstacle();
Template WideLaser();
Template Bomb(BreakableSizeType burstInto = BreakableSizeType::SMALL);
Template Pomegranate();
Template ShieldCrystal();
Template HealerCrystal();
Template BlackHole();

// Hurt the plane on touch.
Template Bullet();      // moved by tweens
Template FastBullet();  // flies on its own body
Template Shockwave();
Template LaserPattern();

// A beam from its object along its forward axis.
SceneObject& AddBeam(SceneObject& parent, std::string name, Vec3 at, float length = 14);
Template Beam(float length = 14);
SceneObject& AddWarningLine(SceneObject& parent, std::string name);
Template WarningLine();
Template Portal();
Template LaserBomb(int beams);
Template SweepingLaserBomb();
Template PulsingLaserBomb();

}  // namespace BossParts

// The pools of the bosses' special balls and obstacles.
void BuildBosses(MainScene& scene);
