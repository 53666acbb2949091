/*
 * Moves a wall ball down at its own speed, lets it take hits, and on death hands its card to the
 * plane. The card may be exchanged at the killing hit, and a card that was carried out goes into
 * the spawner's list, which later balls consult for their own exchange.
 */
#include "breakables/wall/wall_breakable.h"

#include "breakables/card_drops.h"
#include "breakables/critical_hit.h"
#include "breakables/wall/wall_spawner.h"
#include "core/layers.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"

void WallBreakable::OnCreated() {
    Brekable::OnCreated();
    healthText->sortingLayer = SortingLayers::SMALL;  // above every ball of the row
}

void WallBreakable::Initiliaze(float health, float speed) {
    // The null card also clears one left from an earlier setup, and brings the number back.
    Initiliaze(health, speed, nullptr);
}

void WallBreakable::Initiliaze(float health, float speed, std::shared_ptr<SkillCard> card) {
    moveSpeed = speed;
    skillCard = std::move(card);
    Brekable::Initiliaze(health);
    SetShown(healthText, !skillCard);
    SetShown(skillSpriteRenderer, skillCard != nullptr);
    if (skillCard) skillSpriteRenderer->sprite = skillCard->skillIcon;
}

void WallBreakable::Update() {
    Object().SetPosition(Position() + kDown * moveSpeed * Time::Delta());
}

bool WallBreakable::Hit(float damage, Ref<SceneObject> sender) {
    // A ball without health refuses further hits, so a late bullet cannot report a second kill.
    if (currentHealth <= 0) return false;
    if (currentHealth - damage <= 0 && skillCard) {
        // Which prerequisites are met can change while the ball falls, so the card is settled at
        // the killing hit and not at the spawn.
        std::shared_ptr<SkillCard> card = CardWithPrerequisites(skillCard, WallSpawner::Instance()->executedSkillCards);
        if (card != skillCard) {
            Log::Error("önceki skill card: {}", skillCard->name);
            skillCard = card;
            Log::Error("sonraki skill card: {}", skillCard->name);
        }
    }
    const RolledHit hit = RollCritical(damage);
    return TakeDamage(hit.damage, sender, hit.critical);
}

void WallBreakable::Die(Ref<SceneObject> sender) {
    PlayDestroyEffects();
    Shatter(sender);
    if (skillCard) {
        SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
        skillCard->ExecuteSkillCard(plane);
        PlaneLocator::Instance()->playerPlaneController->levelUpParticle->Play();
        // Recorded after the card has run; Hit passes this list on when another card ball is about
        // to break.
        WallSpawner::Instance()->executedSkillCards.push_back(skillCard);
    }
    OnDie();
    OnDie.Clear();
    Object().Destroy();
}
