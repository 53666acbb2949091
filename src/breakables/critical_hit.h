#pragma once

#include "engine/scene/scene_object.h"

// A hit after the player's critical roll.
struct RolledHit {
    float damage;
    bool critical;
};

RolledHit RollCritical(float damage);

// Shows a hit's number where it landed or, without a sender, just below the target.
void ShowDamage(RolledHit hit, const SceneObject& target, Ref<SceneObject> sender);
