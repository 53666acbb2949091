#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"

class ParticleSystem;
class PlaneController;
class SceneObject;

void AddEngineFlame(SceneObject& skin, Vec2 nozzle, Color color);
// A ring with a spray of sparks, which waits to be played.
ParticleSystem& AddShockwave(SceneObject& parent, Color color, int sparks, float reach = 1.1f);
// What a plane shows for a level-up, a revive and an ultimate.
void AddPlaneParticles(PlaneController& plane);
