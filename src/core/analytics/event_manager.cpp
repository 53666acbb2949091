/*
 * Gathers the state of a run from the managers and sends it to Pellory. A START report carries the
 * level, wave, attempt and growth; a WIN or FAIL adds the offers, skills and equipment, has the
 * stage's earnings reported too, and then clears the skill counters. The game's own events bypass
 * all that and go out through `TrackCustomEvent`.
 */
#include "core/analytics/event_manager.h"

#include "core/analytics/loadout_report.h"
#include "core/analytics/skill_report.h"
#include "core/economy/currency_drop_manager.h"
#include "core/run/level_manager.h"
#include "core/run/run_progress.h"
#include "engine/storage/save.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "publisher_sdk/pellory.h"

namespace {

void AddGrowth(Json& context) {
    context.Set("nb_upgrades", BranchSkillTreeManager::Instance()->BoughtLevelCount());
    context.Set("xp_level", Save::GetInt("PlaneUpgradeCount"));
}

}  // namespace

void EventManager::OnEnabled() {
    Pellory::OnGameInteractable();
}

void EventManager::OnApplicationQuit() {
    ReportLevelFailed(GameType::LEVEL);
}

void EventManager::ReportLevelFailed(GameType gameType) {
    const LevelManager& levels = *LevelManager::Instance();
    RunProgress progress = RunProgress::Of(gameType);
    // `Level()` counts from 0 and the report from 1, so a stored 3 goes out as 4. Saturating keeps
    // the largest int from overflowing.
    LevelEvent(LevelEventType::FAIL, SaturatingAdd(levels.Level(), 1), progress.percent, progress.isLastWave,
               levels.attempCount, progress.wave);
}

void EventManager::LevelEvent(LevelEventType levelEventType, int levelIndex, int score, bool isLastWave,
                              int attemptCount, int wave) {
    Json context = Json::Object(
        {{"macro_level", levelIndex}, {"is_last_wave", isLastWave}, {"attempt_count", attemptCount}, {"wave", wave}});
    // A start neither reports nor clears the skill counters; they are left for the report at the
    // end of the stage.
    if (levelEventType == LevelEventType::START) {
        AddGrowth(context);
        Pellory::OnGameStarted(std::to_string(levelIndex), context);
        return;
    }

    AddOfferAdCounts(context);
    AddGrowth(context);
    AddSkillUsage(context);
    AddEquipment(context);

    GameFinishedParameters finished;
    finished.level = std::to_string(levelIndex);
    finished.status = levelEventType == LevelEventType::WIN;
    finished.score = static_cast<float>(score);
    finished.eventContextProperties = std::move(context);

    CurrencyDropManager::Instance()->ReportStageEarnings(wave);
    Pellory::OnGameFinished(finished);
    // Must stay after `AddOfferAdCounts` and `AddSkillUsage`, which read the counters that this
    // clears.
    ResetSkillUsage();
}

void EventManager::TrackEvent(const std::string& eventName, int level, Json eventData) {
    TrackCustomEvent(eventName, {}, {}, eventData.Set("level", level));
}

void EventManager::TrackCustomEvent(const std::string& eventName, const std::string& type,
                                    const std::vector<AnalyticsProvider>& analyticsProviders,
                                    const Json& eventContextProperties) {
    Pellory::TrackCustomEventWithContext(eventName, eventContextProperties, type, analyticsProviders);
}
