/*
 * Reads a campaign run's progress from the spawner of its type: snake and wall spawners give their
 * own fraction, and a LEVEL run divides elapsed time by total time.
 */
#include "core/run/run_progress.h"

#include "breakables/snake/snake_spawner.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/wall/wall_spawner.h"

namespace {

// Truncates, so 0.999 reads 99 and 100 appears only at the full fraction.
int Percent(float fraction) {
    return TruncateToInt(fraction * 100);
}

}  // namespace

RunProgress RunProgress::Of(GameType campaignType) {
    // Wave and isLastWave keep their defaults, a single wave that is also the last.
    if (campaignType == GameType::SNAKE || campaignType == GameType::WALL) return {Percent(FractionOf(campaignType))};
    if (campaignType != GameType::LEVEL) return {};

    const BrekableSpawner& spawner = *BrekableSpawner::Instance();
    // The boss index counts from 0: index 2 with three stage timers is wave 3, the last.
    int wave = spawner.currentBossIndex + 1;
    return {Percent(FractionOf(campaignType)), wave, wave == Count(spawner.stageTimers)};
}

float RunProgress::FractionOf(GameType campaignType) {
    if (campaignType == GameType::SNAKE) return SnakeSpawner::Instance()->GetProgresPercent();
    if (campaignType == GameType::WALL) return WallSpawner::Instance()->GetProgresPercent();
    if (campaignType != GameType::LEVEL) return 0;
    const BrekableSpawner& spawner = *BrekableSpawner::Instance();
    return spawner.GetTime() / spawner.GetTotalTime();
}
