/*
 * Counts play time and, whenever the cooldown is reached, colours, activates and swings one sword
 * that is reused for every slash. A swing is a chain of steps, each started when the one before it
 * completes: grow, pause, sweep, wait briefly, shrink, deactivate. Upgrades change the sword's
 * loop count and damage multiplier or the skill's cooldown, and SwordCollider reads the multiplier
 * again for each hit.
 */
#include "skills/buster_sword/buster_sword_skill.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kSwingScale = 3;
constexpr float kGrowTime = 0.2f;
constexpr float kPause = 0.5f;
constexpr float kSweep = -180;
constexpr float kSweepTime = 0.275f;
constexpr float kCloseDelay = 0.15f;

// Tints only the second colour key and keeps its alpha, so the fade over life survives. A null
// system or one with fewer than two keys is left as it is.
void Recolor(const Ref<ParticleSystem>& system, Color color) {
    if (!system) return;
    auto& keys = system->settings.colorOverLife.keys;
    if (keys.size() > 1) keys[1].color = color.WithAlpha(keys[1].color.a);
}
}  // namespace

void BusterSwordSkill::OnStarted() {
    SceneObject& holder = Get<PlaneAttackController>()->Object();
    SceneObject& sword =
        Instantiate(ObjectPooler::Instance()->busterSwordPrefab, holder.Position(), RotationZ(90), holder);
    busterSword = sword.Get<BusterSword>();
    // Slash wakes the sword for each swing and CloseSword puts it back to sleep.
    sword.SetActive(false);
}

void BusterSwordSkill::Update() {
    // Time spent in another status does not count, so the timer goes on from where it stopped.
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    swordTimer += Time::Delta();
    if (swordTimer < cooldown) return;
    swordTimer = 0;
    Slash();
}

void BusterSwordSkill::Slash() {
    if (!busterSword) return;
    const int level = SkillManager::Instance()->GetSkillLevel("Buster Sword");
    busterSword->SetColor(LookAtLevel(PlaneSkillLevels::Instance()->busterSwordColorsByLevel, level));
    busterSword->Object().SetActive(true);
    busterSword->Slash(Object());
}

void DoubleSlash::Upgrade(BusterSwordSkill& skill) {
    if (skill.busterSword) skill.busterSword->loopCount = 2;
}

void PowerSlash::Upgrade(BusterSwordSkill& skill) {
    // Bonuses add up and do not compound: 2 at first, 2.5 with this one, 3.5 with SharpestSlash as
    // well.
    if (skill.busterSword) skill.busterSword->damageMultiplier += 0.5f;
}

void SharpestSlash::Upgrade(BusterSwordSkill& skill) {
    if (skill.busterSword) skill.busterSword->damageMultiplier += 1;
    skill.cooldown -= 1;
}

// Reads planeTransform, so Slash must store the plane before it asks for this rotation.
Quat BusterSword::RestingRotation() const {
    return planeTransform->Rotation() * RotationZ(90);
}

void BusterSword::Slash(Ref<SceneObject> plane) {
    planeTransform = plane;
    Object().SetRotation(RestingRotation());
    Tweens::Scale(Object(), kSwingScale, kGrowTime).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // The turn is relative, so it covers half a circle from the resting angle whichever way
        // the plane faces. With a loopCount of 2, the Yoyo loop makes the second pass run back to
        // where the first began.
        Tweens::RotateLocal(Object(), {0, 0, kSweep}, kSweepTime, Tweens::Turn::Beyond360)
            .Relative()
            .SetEase(Ease::Linear)
            .SetLoops(loopCount, Loop::Yoyo)
            .SetDelay(kPause)
            .OnComplete(this, [this] { After(kCloseDelay, [this] { CloseSword(); }); });
    });
}

void BusterSword::CloseSword() {
    Tweens::Scale(Object(), 0, kGrowTime).SetEase(Ease::InBack).OnComplete(this, [this] {
        Object().SetActive(false);
        if (planeTransform) Object().SetRotation(RestingRotation());
    });
}

void BusterSword::SetColor(Color swordColor) {
    if (outlineRenderer) outlineRenderer->color = swordColor;
    if (insideRenderer) insideRenderer->color = swordColor.WithAlpha(insideRenderer->color.a);
    Recolor(particleSystem, swordColor);
    Recolor(ps, swordColor);
}

void SwordCollider::OnStarted() {
    planeStatController = Object().GetInParents<PlaneStatController>();
}

// Reads the stat and the multiplier at the moment of contact: DAMAGE 10 with the starting
// multiplier of 2 gives 20. It needs planeStatController, which OnTriggerEnter checks before
// calling.
float SwordCollider::Damage() const {
    return planeStatController->GetStat(StatType::DAMAGE) * busterSword->damageMultiplier;
}

void SwordCollider::OnTriggerEnter(Collider& other) {
    if (other.GetLayer() != Layers::Breakable || !planeStatController) return;
    if (auto target = other.Get<IHitable>()) target->Hit(Damage(), Object());
}
