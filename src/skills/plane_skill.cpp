/*
 * Gives skills their damage, heading and launch helpers, and three rhythms to act in: counted
 * volleys, elapsed time, or a routine that survives being switched off. The first two end in Fire,
 * while the third runs Cycle.
 */
#include "skills/plane_skill.h"

#include "engine/math/random.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/stats/plane_stat_controller.h"

float AngleToRandomSide(float least, float most) {
    const float angle = Random().Range(least, most);
    return Random().Value() > 0.5f ? -angle : angle;
}

PlaneStatController& PlaneSkill::Stats() const {
    return *Get<PlaneStatController>();
}

float PlaneSkill::Damage(float factor) const {
    return Stats().GetStat(StatType::DAMAGE) * factor;
}

bool PlaneSkill::FacesUp() const {
    return Object().Up().y > 0;
}

Quat PlaneSkill::Heading(float degreesAside) const {
    return Object().Rotation() * RotationZ(degreesAside);
}

Bullet& PlaneSkill::Launch(std::string_view poolTag, Vec3 position, Quat rotation, float damage,
                           std::span<const ComponentType> effects) const {
    return Bullet::Launch(poolTag, position, rotation, damage, Object(), effects);
}

void VolleySkill::OnStarted() {
    Get<PlaneAttackController>()->OnShot.Add(this, &VolleySkill::CountVolley);
}

void VolleySkill::CountVolley() {
    // With a period of 6, five volleys return here and the sixth resets the count and fires.
    if (++currentShootCount < period) return;
    currentShootCount = 0;
    Fire();
}

void TimedSkill::Update() {
    timer += Time::Delta();
    if (timer <= interval) return;
    // The overshoot is dropped, so a long frame fires once and never catches up.
    timer = 0;
    Fire();
}

void CycleSkill::OnStarted() {
    started = true;
    Start(Cycle());
}

void CycleSkill::NextTurnIn(float seconds) {
    nextTurn = Time::Now() + seconds;
}

void CycleSkill::OnDisabled() {
    // A turn due at 12 and cut off at 10.5 leaves 1.5 seconds; an overdue one leaves 0.
    turnLeft = std::max(nextTurn - Time::Now(), 0.0f);
}

void CycleSkill::OnEnabled() {
    // Enabling before OnStarted must not start a cycle, or two would run side by side.
    if (started) Start(Revived(turnLeft));
}

Routine CycleSkill::Revived(float left) {
    co_await GoOn(left);
    co_await Cycle();
}

Routine CycleSkill::GoOn(float left) {
    co_await Seconds(left);
}
