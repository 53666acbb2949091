#pragma once

#include "engine/math/color.h"
#include "skills/plane_skill.h"

class SpriteRenderer;
class Sword;

// Swords that circle the plane and cut every ball they touch.
class BladeFormation : public PlaneSkill {
public:
    float rotateSpeed = 180;  // degrees a second
    float damageRatio = 0.75f;
    float projetileCount = 2;  // swords wanted
    float radius = 0.5f;
    Ref<SceneObject> swordParentTransform;
    std::vector<Ref<Sword>> swords;

    void SetSwords();
    void Hit(Collider& collider2D, Ref<SceneObject> sender);

private:
    void OnStarted() override;
    void Update() override;
};

// One blade of the formation. It only tells the formation what it touched.
class Sword : public Component {
public:
    static constexpr const char* kPoolTag = "Sword";

    Ref<BladeFormation> bladeFormation;
    Ref<SpriteRenderer> outlineRenderer;
    Ref<SpriteRenderer> insideRenderer;

    void SetColor(Color outsideColor, Color insideColor);

private:
    void OnStarted() override;
    void OnTriggerEnter(Collider& other) override;
};

// Upgrades of BladeFormation. Each adds a sword.
class BladedFrenzy : public SkillUpgrade<BladeFormation> {
    void Upgrade(BladeFormation& blades) override;
};
class ExtendedReach : public SkillUpgrade<BladeFormation> {
    void Upgrade(BladeFormation& blades) override;
};
class SharpAssault : public SkillUpgrade<BladeFormation> {
    void Upgrade(BladeFormation& blades) override;
};

// One more sword, and twice their speed for fifteen seconds whenever the plane is down to its last heart.
class LastStandBlades : public SkillUpgrade<BladeFormation> {
public:
    bool flag = false;  // the rage is on

private:
    void Upgrade(BladeFormation& blades) override;
    void OnHeartsChanged(int hearts);
    void OnDisabled() override;
    Routine Rage();
    void Calm();

    Ref<BladeFormation> formation;
};
