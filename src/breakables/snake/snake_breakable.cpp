#include "breakables/snake/snake_breakable.h"

#include "breakables/card_drops.h"
#include "breakables/critical_hit.h"
#include "breakables/snake/snake_spawner.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/spline_path.h"
#include "engine/ui/text.h"
#include "skills/cards/skill_object.h"

namespace {
constexpr int kOrdersPerSegment = 4;  // room for a segment's own sprites and number between two segments
}

void SnakeBreakable::OnCreated() {
    Brekable::OnCreated();
    splinePositioner = Get<SplinePositioner>();
    // The number sorts with its own segment, so that a segment ahead covers the ones behind it, number and all.
    for (const Ref<SpriteRenderer>& sprite : sortingOrderSprites) authoredOrders.push_back(sprite->sortingOrder);
    authoredTextOrder = healthText->sortingOrder;
}

void SnakeBreakable::Initiliaze(float health, Ref<SplinePath> splineComputer) {
    Initiliaze(health, splineComputer, nullptr);
}

void SnakeBreakable::Initiliaze(float health, Ref<SplinePath> splineComputer, std::shared_ptr<SkillCard> card) {
    skillCard = std::move(card);
    splinePositioner->path = splineComputer;
    Brekable::Initiliaze(health);
    SetShown(healthText, !skillCard);
    SetShown(skillSpriteRenderer, skillCard != nullptr);
    if (skillCard) skillSpriteRenderer->sprite = skillCard->skillIcon;
}

void SnakeBreakable::SetPlace(int placesFromTail) {
    for (int i = 0; i < Count(sortingOrderSprites); ++i)
        sortingOrderSprites[i]->sortingOrder = authoredOrders.at(i) + kOrdersPerSegment * placesFromTail;
    healthText->sortingOrder = authoredTextOrder + kOrdersPerSegment * placesFromTail;
}

bool SnakeBreakable::Hit(float damage, Ref<SceneObject> sender) {
    if (currentHealth <= 0) return false;
    // The pickup never offers a card whose prerequisites the player lacks.
    if (currentHealth - damage <= 0)
        skillCard = CardWithPrerequisites(skillCard, SnakeSpawner::Instance()->executedSkillCards);
    const RolledHit hit = RollCritical(damage);
    return TakeDamage(hit.damage, sender, hit.critical);
}

void SnakeBreakable::Die(Ref<SceneObject> sender) {
    PlayDestroyEffects();
    Shatter(sender);
    if (skillCard) Instantiate(skillObject, Position()).Get<SkillObject>()->Initiliaze(skillCard);
    OnDie();
    OnDie.Clear();
    Object().Destroy();
}
