/*
 * Turns kills into experience in LEVEL runs and shows it as a bar and a level number. Both kill
 * counters end in Gain, which adds the experience, checks for a level and only then redraws, so
 * the bar already spans the new level. A gained level charges the player's plane at once and asks
 * SkillManager for the offer after kChargeTime.
 */
#include "skills/plane_level_controller.h"

#include "breakables/spawning/brekable_spawner.h"
#include "core/run/game_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/skill_manager.h"

namespace {

constexpr float kBossExperience = 7;
constexpr float kChargeTime = 1;  // from a full bar to the offer

bool RunGivesExperience() {
    return GameManager::Instance()->gameType == GameType::LEVEL;
}

}  // namespace

void PlaneLevelController::OnStarted() {
    UpdateLevelUI();
}

void PlaneLevelController::AddDeadCount() {
    if (!RunGivesExperience() || BrekableSpawner::Instance()->isBossActive) return;
    Gain(PlaneLocator::Instance()->playerStatController->GetStat(StatType::XPMULTIPLIER));
}

void PlaneLevelController::AddBossDeadCount() {
    const BrekableSpawner& spawner = *BrekableSpawner::Instance();
    // With three stage timers, bosses at index 0 to 2 pay; from index 3 on they give nothing.
    if (RunGivesExperience() && spawner.currentBossIndex < Count(spawner.stageTimers)) Gain(kBossExperience);
}

int PlaneLevelController::GetRequiredDeadCountForLevel(int currentLevel) const {
    // The fraction is dropped, so a curve value of 12.9 asks for 12.
    return TruncateToInt(upgradeCurve.Evaluate(static_cast<float>(currentLevel)));
}

void PlaneLevelController::Gain(float experience) {
    deadCount += experience;
    CheckLevelUp();
    UpdateLevelUI();
}

void PlaneLevelController::UpdateLevelUI() {
    const float required = static_cast<float>(GetRequiredDeadCountForLevel(level));
    levelText->text = std::to_string(level);
    // deadCount is a running total, so the bar runs between two thresholds: from 10 to 20, a total
    // of 15 fills half.
    progressSlider->SetValue(required >= 1 ? InverseLerp(oldRequireCount, required, deadCount) : 0);
}

// One level at most: experience beyond the next threshold waits for the next kill.
void PlaneLevelController::CheckLevelUp() {
    const float required = static_cast<float>(GetRequiredDeadCountForLevel(level));
    if (deadCount < required) return;
    // The threshold just passed becomes the lower end of the next bar.
    oldRequireCount = required;
    ++level;
    PlaneLocator::Instance()->playerPlaneController->Charge();
    After(kChargeTime, [] { SkillManager::Instance()->GainLevelUpSkill(); });
}
