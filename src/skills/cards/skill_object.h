#pragma once

#include <memory>

#include "engine/scene/component.h"

class SkillCard;
class SpriteRenderer;

// A card lying in the field, for the plane to pick up.
class SkillObject : public Component {
public:
    std::shared_ptr<SkillCard> skillCard;
    Ref<SpriteRenderer> skillSpriteRenderer;

    void Initiliaze(std::shared_ptr<SkillCard> card);

private:
    void Update() override;  // one that fell past the plane is lost
};

// Keeps its object upright on a parent that turns.
class NotRotate : public Component {
    void LateUpdate() override { Object().SetRotation({}); }
};
