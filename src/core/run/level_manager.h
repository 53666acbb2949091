#pragma once

#include <vector>

#include "core/run/game_type.h"
#include "core/run/level.h"
#include "core/singleton.h"

// Which level comes next, what kind it is, and how often the player has tried it.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* attempCountKey = "AttempCount";

    std::vector<Template> levels;           // each carries a Level
    std::vector<Template> randomLevelList;  // repeated in order after the last of `levels`
    std::vector<LevelType> customBossesIncludedLevelTypes;
    std::vector<LevelType> currentLevelTypes;  // in use: the list above, from when this manager is created
    std::vector<Template> bridgeBosses;        // each carries a Boss

    int attempCount = 1;

    // Counted from 0, and kept within 0 to a million whatever the save holds. It lives in the save, so the modes read
    // it here too, where no manager may have been created.
    static int Level();
    void SetLevel(int index);
    void NextLevel();

    Ref<::Level> CurrentLevel() const { return currentLevel; }
    const Template& GetLevel(const std::vector<Template>& levelList, int index) const;
    LevelType GetLevelType() const { return GetLevelType(Level()); }
    LevelType GetLevelType(int index) const;

    void CountFailedAttempt();

private:
    void OnCreated() override;

    void OnWon();
    void OnLost();

    Ref<::Level> currentLevel;
};
