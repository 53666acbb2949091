#pragma once

#include <memory>

#include "breakables/balls/brekable.h"

class SkillCard;
class SpriteRenderer;

// One ball of a wall. It moves straight down by itself; one that carries a card gives it to the player when it breaks.
class WallBreakable : public Brekable {
public:
    Ref<SpriteRenderer> skillSpriteRenderer;  // shows the card in place of the number
    std::shared_ptr<SkillCard> skillCard;
    float moveSpeed = 0;

    void Initiliaze(float health, float speed);
    void Initiliaze(float health, float speed, std::shared_ptr<SkillCard> card);

    bool Hit(float damage, Ref<SceneObject> sender) override;
    void Die(Ref<SceneObject> sender) override;
    void Bounce(Vec3 /*velocity*/) override {}

private:
    void OnCreated() override;
    void Update() override;
};
