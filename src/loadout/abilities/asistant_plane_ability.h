#pragma once

#include <memory>

#include "loadout/abilities/ability.h"

class AbilitySO;
class PlaneStatController;

// Calls in a small wingman beside the plane.
class AsistantPlaneAbility : public Ability {
public:
    Template asistantPrefab;  // carries an AsistantPlane

    void Use() override;
};

// The wingman: it stays where it was put and fires single bullets with the player's damage, speed, size and bullet
// effects until its time is up.
class AsistantPlane : public Component {
public:
    float asistantDuration = 0;
    Ref<SceneObject> projectilePoint;
    bool fireActive = false;
    std::shared_ptr<AbilitySO> myAbilitySO;
    bool isInitiliazed = false;
    float fireRate = 0.3f;  // seconds between shots
    Ref<PlaneStatController> planeStatController;
    Ref<SceneObject> planeTransform;

    void Initiliaze(Ref<SceneObject> plane);

private:
    void OnStarted() override;
    void Update() override;
    Routine FireRoutine();
    void Fire();

    float damageFactor = 1;
};
