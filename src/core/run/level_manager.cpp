/*
 * Keeps the level index and the attempt count in the save, and picks a level's template and type
 * from lists that repeat past their end. OnCreated fills in missing keys, creates the current
 * level and subscribes to GameManager's signals. From then on a win resets the saved attempt count
 * and a loss raises it.
 */
#include "core/run/level_manager.h"

#include <algorithm>

#include "core/analytics/event_manager.h"
#include "core/run/game_manager.h"
#include "core/run/run_progress.h"
#include "engine/storage/save.h"

namespace {

constexpr const char* kLevelKey = "LevelIndex";
constexpr int kTypesPlayedOnce = 10;
// Far beyond any player, and far enough from the end of an int that the numbers reckoned from a level cannot overflow,
// whatever a spoilt save holds.
constexpr int kHighestLevel = 1'000'000;

}  // namespace

void LevelManager::OnCreated() {
    currentLevelTypes = customBossesIncludedLevelTypes;
    if (!Save::Has(kLevelKey)) Save::SetInt(kLevelKey, 0);
    if (!Save::Has(attempCountKey)) Save::SetInt(attempCountKey, 1);
    attempCount = Save::GetInt(attempCountKey);
    if (!levels.empty()) currentLevel = Instantiate(GetLevel(levels, Level())).Get<::Level>();

    GameManager::Instance()->OnGameSuccess.Add(this, &LevelManager::OnWon);
    GameManager::Instance()->OnGameFail.Add(this, &LevelManager::OnLost);
}

int LevelManager::Level() {
    return std::clamp(Save::GetInt(kLevelKey), 0, kHighestLevel);
}

void LevelManager::SetLevel(int index) {
    Save::SetInt(kLevelKey, index);
}

void LevelManager::NextLevel() {
    SetLevel(SaturatingAdd(Level(), 1));
}

const Template& LevelManager::GetLevel(const std::vector<Template>& levelList, int index) const {
    if (index < Count(levelList)) return levelList.at(index);
    // With 20 levels and 5 random ones, index 23 gives (23 - 20) % 5 = 3. The max only prevents a
    // division by zero; an empty random list still makes at() throw.
    return randomLevelList.at((index - Count(levelList)) % std::max(Count(randomLevelList), 1));
}

LevelType LevelManager::GetLevelType(int index) const {
    const std::vector<LevelType>& types = currentLevelTypes;
    if (index < Count(types)) return types.at(index);
    int repeating = Count(types) - kTypesPlayedOnce;
    if (repeating <= 0) return LevelType::EASY;
    // The first ten types are played once and the rest repeat. With 30 types, 20 repeat, so index
    // 52 gives 10 + (52 - 30) % 20 = 12.
    return types.at(kTypesPlayedOnce + (index - Count(types)) % repeating);
}

void LevelManager::CountFailedAttempt() {
    attempCount = SaturatingAdd(attempCount, 1);
    Save::SetInt(attempCountKey, attempCount);
}

// The count of the winning attempt stays readable for the rest of this scene.
void LevelManager::OnWon() {
    attempCount = Save::GetInt(attempCountKey);
    Save::SetInt(attempCountKey, 1);
}

void LevelManager::OnLost() {
    CountFailedAttempt();
    int percent = RunProgress::Of(GameType::LEVEL).percent;
    EventManager::Instance()->TrackEvent("LevelFailPercente", Level(),
                                         Json::Object({{"AttempCount", attempCount}, {"ProgressPercente", percent}}));
}
