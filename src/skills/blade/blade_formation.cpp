/*
 * Keeps a ring of pooled swords under a child object of the plane and turns that child, which
 * carries the swords round. A sword passes its contacts to the formation, which deals the damage.
 * The upgrades raise the wanted count and call SetSwords to fill and space the ring again, then
 * change speed, reach or damage.
 */
#include "skills/blade/blade_formation.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "plane/health/plane_health_controller.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kStartSpeed = 220;
constexpr const char* kHitParticle = "SwordHitParticle";
constexpr float kFrenzySpeed = 1.2f;
constexpr float kReachScale = 1.2f;
constexpr float kSharpRatio = 1.2f;
constexpr float kRageFactor = 2;
constexpr float kRageTime = 15;

void AddSword(BladeFormation& blades) {
    ++blades.projetileCount;
    blades.SetSwords();
}
}  // namespace

void BladeFormation::OnStarted() {
    // These replace the field defaults, so the swords start at 220 degrees a second and not at
    // 180.
    radius = 0.5f;
    projetileCount = 2;
    rotateSpeed = kStartSpeed;
    damageRatio = 0.75f;
    swords.clear();
    SceneObject& parent = Object().AddChild("SwordParent");
    parent.SetLocalPosition({});
    swordParentTransform = parent;
    SetSwords();
}

void BladeFormation::SetSwords() {
    // Swords that no longer exist are dropped first, so the loop below replaces them.
    std::erase_if(swords, [](const Ref<Sword>& sword) { return !sword; });
    // Only adds swords: lowering the wanted count takes none away.
    while (projetileCount > static_cast<float>(Count(swords))) {
        auto sword = ObjectPooler::Instance()->SpawnFromPool(Sword::kPoolTag, Position());
        sword->SetParent(swordParentTransform);
        swords.push_back(sword->Get<Sword>());
        swords.back()->bladeFormation = this;
    }
    const float step = 360.0f / Count(swords);
    const int level = SkillManager::Instance()->GetSkillLevel("Blade");
    const PlaneSkillLevels& looks = *PlaneSkillLevels::Instance();
    for (int index = 0; index < Count(swords); ++index) {
        SceneObject& sword = swords[index]->Object();
        // Places are relative to the turning parent, so its present angle and scale apply. Three
        // swords stand at 0, 120 and 240 degrees.
        sword.SetLocalPosition(DirectionAt(step * index) * radius);
        // Uses the sword's new world position, so it has to follow the line above.
        sword.SetRotation(UpTowards(sword.Position() - Position()));
        swords[index]->SetColor(LookAtLevel(looks.bladeFormationOutsideColorsByLevel, level),
                                LookAtLevel(looks.bladeFormationInsideColorsByLevel, level));
    }
}

void BladeFormation::Update() {
    if (swordParentTransform) swordParentTransform->Turn(rotateSpeed * Time::Delta());
}

void BladeFormation::Hit(Collider& collider2D, Ref<SceneObject> sender) {
    if (collider2D.GetLayer() != Layers::Breakable) return;
    // Worked out at each hit, so a changed damageRatio counts from the next contact on.
    const float damage = Damage(damageRatio);
    const Vec3 point = collider2D.ClosestPoint(sender->Position().Flat());
    ObjectPooler::Instance()->PlayBurst(kHitParticle, point);
    if (auto target = collider2D.Get<IHitable>()) target->Hit(damage, nullptr);
}

void Sword::OnStarted() {
    // SetSwords names the formation itself. This covers a sword that was placed under one by other
    // means.
    if (!bladeFormation) bladeFormation = Object().GetInParents<BladeFormation>();
}

void Sword::OnTriggerEnter(Collider& other) {
    if (bladeFormation) bladeFormation->Hit(other, Object());
}

void Sword::SetColor(Color outsideColor, Color insideColor) {
    if (outlineRenderer) outlineRenderer->color = outsideColor;
    if (insideRenderer) insideRenderer->color = insideColor;
}

void BladedFrenzy::Upgrade(BladeFormation& blades) {
    AddSword(blades);
    blades.rotateSpeed *= kFrenzySpeed;
}

void ExtendedReach::Upgrade(BladeFormation& blades) {
    AddSword(blades);
    // Scaling the parent moves the swords outward: at a scale of 1 and a radius of 0.5, they end
    // up 0.6 from the plane.
    blades.swordParentTransform->SetLocalScale(blades.swordParentTransform->LocalScale() * kReachScale);
}

void SharpAssault::Upgrade(BladeFormation& blades) {
    AddSword(blades);
    // Set and not multiplied, so a second pickup adds a sword but no further damage.
    blades.damageRatio = kSharpRatio;
}

void LastStandBlades::Upgrade(BladeFormation& blades) {
    formation = blades;
    AddSword(blades);
    Get<PlaneHealthController>()->OnChangeCurrentHp.Add(this, &LastStandBlades::OnHeartsChanged);
}

void LastStandBlades::OnHeartsChanged(int hearts) {
    // The flag keeps a second report of one heart from doubling the speed again.
    if (hearts != 1 || flag || !formation) return;
    flag = true;
    formation->rotateSpeed *= kRageFactor;
    Start(Rage());
}

Routine LastStandBlades::Rage() {
    co_await Seconds(kRageTime);
    Calm();
}

// Death hides the plane and so ends the rage's wait: calm down now, so that the next last heart rages again.
void LastStandBlades::OnDisabled() {
    if (flag) Calm();
}

void LastStandBlades::Calm() {
    flag = false;
    // Divides instead of restoring a saved speed, so an upgrade taken during the rage survives:
    // 220 doubles to 440, BladedFrenzy makes it 528, and calming leaves 264.
    if (formation) formation->rotateSpeed /= kRageFactor;
}
