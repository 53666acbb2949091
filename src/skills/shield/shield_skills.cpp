/*
 * Sets the shield's timing and ties damage, fire rate and rockets to the shield being up.
 * ShieldBonus does the stat part for two skills: Follow builds its ratios and listens to the
 * shield, Apply puts them into the plane's list or takes them out, and Leave ends both.
 */
#include "skills/shield/shield_skills.h"

#include "core/audio/audio_manager.h"
#include "plane/health/shield_controller.h"
#include "skills/rocket/rocket_bullet.h"

namespace {
constexpr float kBlessing = 0.25f;
constexpr float kAegis = 0.5f;
constexpr float kWrathInterval = 1;
constexpr float kWrathFactor = 0.4f;
}  // namespace

void ShieldRecharge::OnStarted() {
    ShieldController& shield = *Get<ShieldController>();
    shield.activeThreshold = activeThreshold;
    shield.timer = startTimer;
}

void ShieldBonus::Follow(PlaneSkill& owner, ShieldController& shield, PlaneStatController& stats, float ratio) {
    shieldController = shield;
    planeStatController = stats;
    const std::string sender = SenderText(owner);
    // Shared pointers give each entry an identity, so Apply removes exactly these and not equal
    // ones from elsewhere.
    tempStatIncreaseRatios = {
        std::make_shared<TempStatIncreaseRatios>(TempStatIncreaseRatios{StatType::DAMAGE, ratio, sender}),
        std::make_shared<TempStatIncreaseRatios>(TempStatIncreaseRatios{StatType::FIRERATE, ratio, sender}),
    };
    // The event only brings later changes, so a shield that is already up is applied here.
    if (shield.shieldActive) Apply(true);
    shield.OnShieldActive.Add(&owner, [this](bool shieldUp) { Apply(shieldUp); });
}

void ShieldBonus::Apply(bool shieldUp) {
    auto& ratios = planeStatController->tempStatIncreaseRatios;
    for (const auto& own : tempStatIncreaseRatios) {
        // Erasing first means that two "up" calls in a row still leave one entry.
        std::erase(ratios, own);
        if (shieldUp) ratios.push_back(own);
    }
}

void ShieldBonus::Leave(PlaneSkill& owner) {
    // Listening ends before the ratios are taken out, so a later shield cannot bring them back.
    if (shieldController) shieldController->OnShieldActive.RemoveAll(&owner);
    if (planeStatController) Apply(false);
}

void DivineBlessing::OnCreated() {
    bonus.Follow(*this, *Get<ShieldController>(), Stats(), kBlessing);
}

void DivineBlessing::DestroyDivineBlessing() {
    bonus.Leave(*this);
    Remove();
}

void CelestialAegis::OnStarted() {
    ShieldRecharge::OnStarted();
    bonus.Follow(*this, *Get<ShieldController>(), Stats(), kAegis);
    // Otherwise the ratios of 0.25 and 0.5 would both stay in the list.
    if (Ref<DivineBlessing> blessing = Get<DivineBlessing>()) blessing->DestroyDivineBlessing();
}

void DivineWrath::Update() {
    if (!Get<ShieldController>()->shieldActive) {
        // A broken shield discards the partial wait, so the next one must last over a second
        // before a rocket leaves.
        timer = 0;
        return;
    }
    timer += Time::Delta();
    if (timer <= kWrathInterval) return;
    timer = 0;
    AudioManager::Instance()->PlaySound(ClipType::MissileSpawn, false, false);
    Launch(RocketBullet::kPoolTag, Position(), RotationZ(RocketBullet::LaunchAngle()), Damage(kWrathFactor));
}
