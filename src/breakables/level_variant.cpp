/*
 * Reports a snake or wall level to analytics and writes its stage results to the save.
 */
#include "breakables/level_variant.h"

#include "core/run/level_manager.h"
#include "engine/storage/save.h"

namespace {
constexpr int kStagesPaid = 3;
}

void ReportVariantLevelEvent(LevelEventType type, int score) {
    const LevelManager& levels = *LevelManager::Instance();
    // The event gets the level index plus one, while the save keys below use the index as it is
    // passed.
    EventManager::Instance()->LevelEvent(type, levels.Level() + 1, score, true, levels.attempCount, 1);
}

void MarkStagesCompleted(int levelIndex) {
    // Index 4 writes three pairs of keys, for Level_4_stage_0 to Level_4_stage_2.
    for (int stage = 0; stage < kStagesPaid; ++stage) {
        Save::SetInt(fmt::format("Level_{}_stage_{}_completed", levelIndex, stage), 1);
        Save::SetInt(fmt::format("Level_{}_stage_{}_rewards_gained", levelIndex, stage), 0);
    }
}
