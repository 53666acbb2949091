/*
 * Counts the plane's volleys and, when enough have been fired, launches a ring of pooled spikes
 * around it, with a second ring half a second later once an upgrade allows it. The upgrades only
 * change the skill's public fields, which are read at each volley and burst, so they work from the
 * next one on. A spike switches itself off at its hit and must be initialised again before it can
 * fly and hit once more.
 */
#include "skills/spike/lumra_spikes.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "plane/control/plane_attack_controller.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kSecondBurstDelay = 0.5f;
constexpr int kMostBursts = 2;
}  // namespace

void LumraSpikes::OnStarted() {
    Get<PlaneAttackController>()->OnShot.Add(this, &LumraSpikes::CountVolley);
}

void LumraSpikes::CountVolley() {
    // At least, not equal: if LongSpikes lowers the limit from 8 to 6 when 7 volleys are counted,
    // the next makes 8 and still fires.
    if (++currentShootCount < maxShootCount) return;
    currentShootCount = 0;
    Burst();
    if (shotCount >= kMostBursts) Start(SecondBurst());
}

// Damage, spike count and position are read after the wait, so the second ring leaves from where
// the plane is by then.
Routine LumraSpikes::SecondBurst() {
    co_await Seconds(kSecondBurstDelay);
    Burst();
}

void LumraSpikes::Burst() {
    const int level = SkillManager::Instance()->GetSkillLevel("Spike");
    const PlaneSkillLevels& looks = *PlaneSkillLevels::Instance();
    for (int index = 0; index < projectileCount; ++index) {
        // Five spikes leave at 0, 72, 144, 216 and 288 degrees. The float factor keeps the
        // fraction for counts that do not divide 360, such as 11.
        Bullet& spike = Launch(SpikeBullet::kPoolTag, Position(), RotationZ(360.0f * index / projectileCount),
                               Damage(damageMultiplier));
        if (level < kFirstGrownLevel) continue;
        spike.Get<SpikeBullet>()->SetColor(LookAtLevel(looks.spikeOutsideColorsByLevel, level),
                                           LookAtLevel(looks.spikeInsideColorsByLevel, level));
    }
}

// A second pickup would make three bursts, which the burst rule does not know: two it stays.
void DoubleExtraction::Upgrade(LumraSpikes& spikes) {
    spikes.shotCount = std::min(spikes.shotCount + 1, kMostBursts);
    spikes.projectileCount += 3;
}

void SpikeBullet::Initiliaze(float newDamage, Ref<SceneObject> plane) {
    SkillBullet::Initiliaze(newDamage, plane);
    // Undoes what HitDamage did in the spike's last flight; without it a reused spike would hang
    // still and hit nothing.
    active = true;
    if (myCollider) myCollider->SetEnabled(true);
}

void SpikeBullet::Update() {
    if (active) SkillBullet::Update();
}

void SpikeBullet::HitDamage(Collider& other) {
    // Off before the effects run, since they send it back to its pool.
    active = false;
    if (myCollider) myCollider->SetEnabled(false);
    Bullet::HitDamage(other);
}

void SpikeBullet::SetColor(Color outsideColor, Color insideColor) {
    if (outlineRenderer) outlineRenderer->color = outsideColor;
    if (insideRenderer) insideRenderer->color = insideColor;
}
