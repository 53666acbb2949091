/*
 * Ties damage to the plane's remaining hearts and sets how quickly hearts come back. HeartDamage
 * keeps one damage ratio per sender and rewrites it whenever health changes.
 */
#include "skills/health/health_skills.h"

#include "breakables/spawning/brekable_spawner.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {
constexpr float kGiantScale = 1.25f;
constexpr int kDeathsForSpecial = 50;
}  // namespace

void HeartDamage::FollowHearts() {
    // Applied once by hand, since the event reports only later changes.
    ApplyHearts(Get<PlaneHealthController>()->currentHealth);
    Get<PlaneHealthController>()->OnChangeCurrentHp.Add(this, &HeartDamage::ApplyHearts);
}

void HeartDamage::StopFollowing() {
    Get<PlaneHealthController>()->OnChangeCurrentHp.Remove(this, &HeartDamage::ApplyHearts);
    Stats().RemoveRatiosFrom(SenderText(*this));
}

// Two copies of one class share a sender, and so one record.
void HeartDamage::ApplyHearts(int hearts) {
    if (hearts == 0) return;
    const std::string sender = SenderText(*this);
    for (const auto& ratio : Stats().tempStatIncreaseRatios) {
        if (ratio->sender != sender) continue;
        // Rewriting the record keeps changes from piling up: at 0.1 per heart, going from three
        // hearts to two turns 0.3 into 0.2.
        ratio->increaseRatio = factor * hearts;
        return;
    }
    Stats().AddRatio(StatType::DAMAGE, factor * hearts, sender);
}

void AngerPoint::DestroyAngerPoint() {
    StopFollowing();
    Remove();
}

void TitansResillience::OnCreated() {
    RegenerateAtLeastEvery(*Get<PlaneHealthController>(), regenareTime);
    // AngerPoint's ratio is removed before this one is added, so the two never count together.
    if (Ref<AngerPoint> anger = Get<AngerPoint>()) anger->DestroyAngerPoint();
    FollowHearts();
}

void Giant::OnStarted() {
    Object().SetLocalScale(Object().LocalScale() * kGiantScale);
}

void Regeneration::OnStarted() {
    RegenerateAtLeastEvery(*Get<PlaneHealthController>(), regenareTime);
}

void RegenerateAtLeastEvery(PlaneHealthController& health, float seconds) {
    // Zero counts as no regeneration yet. A set time of 60 gives way to 30, while 30 stays when 60
    // is asked for.
    if (health.regenareTime == 0 || health.regenareTime > seconds) health.regenareTime = seconds;
}

void SpecialMachine::BrekableOnDeath() {
    if (++brekableDeathCount < kDeathsForSpecial) return;
    brekableDeathCount = 0;
    BrekableSpawner::Instance()->SpecialBreakableSpawn();
}
