/*
 * Shows a card's icon on an object in the field and destroys that object once it drops below a
 * height of -10.
 */
#include "skills/cards/skill_object.h"

#include "engine/render/sprite_renderer.h"
#include "skills/cards/skill_card.h"

namespace {
constexpr float kLostBelow = -10;
}

void SkillObject::Update() {
    if (Position().y < kLostBelow) Object().Destroy();
}

void SkillObject::Initiliaze(std::shared_ptr<SkillCard> card) {
    skillCard = std::move(card);
    skillSpriteRenderer->sprite = skillCard->skillIcon;
}
