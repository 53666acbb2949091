/*
 * Runs the two kinds of crystal that a boss keeps around it: one belongs to a shield ring, the
 * other heals the boss. Both start at scale zero with the tether off, receive health and owner,
 * grow in, and only then draw the tether and go to work. When shattered, each reports to the
 * component found on its owner.
 */
#include "bosses/projectiles/boss_crystals.h"

#include "bosses/moves/guards/boss_brekable_healer.h"
#include "bosses/moves/guards/boss_three_shield.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace {

void Tie(LineRenderer& tether, Vec3 from, Vec3 to) {
    tether.SetEnds(from, to);
    tether.SetEnabled(true);
}

}  // namespace

void BossShieldProjectile::OnCreated() {
    Object().SetLocalScale(0);
    if (tether) tether->SetEnabled(false);
}

void BossShieldProjectile::SetHealth(float health, Ref<SceneObject> owner) {
    FillHealth(health);
    healableBossTransform = owner;
    bossThreeShield = owner ? owner->Get<BossThreeShield>() : nullptr;
}

void BossShieldProjectile::Init() {
    // SetHealth has to come first, since the tether is tied to the owner it stores.
    ScaleIn([this] {
        activated = true;
        if (tether && healableBossTransform) Tie(*tether, Position(), healableBossTransform->Position());
    });
}

void BossShieldProjectile::Update() {
    // Both ends are set again each frame because the crystal and the boss may move.
    if (activated && tether && healableBossTransform) tether->SetEnds(Position(), healableBossTransform->Position());
}

void BossShieldProjectile::OnShattered() {
    if (bossThreeShield) bossThreeShield->ShieldDown(*this);
}

void BossHealerBrekable::OnCreated() {
    Object().SetLocalScale(0);
    if (tether) tether->SetEnabled(false);
    SetShown(healParticle, false);
}

void BossHealerBrekable::SetHealth(float health, Ref<SceneObject> healableObj, float healthPercentage) {
    healPercentage = healthPercentage;
    FillHealth(health);
    healableBoss = healableObj ? healableObj->Get<IHealable>() : nullptr;
    healableBossTransform = healableObj;
    bossBrekableHealer = healableObj ? healableObj->Get<BossBrekableHealer>() : nullptr;
    ScaleIn([this] {
        if (tether && healableBossTransform) Tie(*tether, Position(), healableBossTransform->Position());
        canHeal = true;
        SetShown(healParticle, true);
    });
}

void BossHealerBrekable::Update() {
    // The heal timer stands still until the crystal has grown in, so the first heal comes a full
    // healDelay after that.
    if (!canHeal) return;
    if (tether && healableBossTransform) tether->SetEnds(Position(), healableBossTransform->Position());
    healTimer += Time::Delta();
    if (healTimer < healDelay) return;
    healTimer = 0;
    if (healableBoss) healableBoss->Heal(healPercentage);
}

void BossHealerBrekable::OnShattered() {
    // Die calls this before Dispose, so the healer still receives a live crystal.
    if (bossBrekableHealer) bossBrekableHealer->HealerBrekableDie(*this);
}
