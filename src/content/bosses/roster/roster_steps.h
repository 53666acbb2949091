#pragma once

#include "content/bosses/boss_builder.h"

// What many bosses of the roster are built with.

// Small balls tossed up to one side, one every `spawnRate` seconds, for the whole fight.
void Toss(BossBuilder& boss, float spawnRate);
// The pivot of an arm that points along its +x at `angle`, with the arm drawn on it.
SceneObject& AddArm(BossBuilder& boss, std::string name, Vec2 at, float angle, Color color);
