#pragma once

#include <memory>

#include "loadout/abilities/ability.h"

class AbilitySO;
class Image;

// Puts a barrier just above the plane.
class BarrierAbility : public Ability {
public:
    Template barrierPrefab;  // carries a Barrier

    void Use() override;
};

// Throws back and cracks the balls that touch it. Time and every touch use up its life.
class Barrier : public Component {
public:
    static constexpr float kScale = 0.3357091f;

    float barrierHealth = 0;  // seconds
    Ref<Image> fillAmountImage;
    float maxHealth = 0;
    std::shared_ptr<AbilitySO> myAbilitySO;
    float hitPercent = 0.2f;
    Ref<SceneObject> planeTransform;
    bool initiliazed = false;

    void Initiliaze(Ref<SceneObject> plane);

private:
    void OnStarted() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};
