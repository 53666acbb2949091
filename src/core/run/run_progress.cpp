#include "core/run/run_progress.h"

#include "breakables/spawning/brekable_spawner.h"

namespace {

int Percent(float fraction) {
    return TruncateToInt(fraction * 100);
}

}  // namespace

RunProgress RunProgress::Of(GameType campaignType) {
    if (campaignType != GameType::LEVEL) return {};

    const BrekableSpawner& spawner = *BrekableSpawner::Instance();
    int wave = spawner.currentBossIndex + 1;
    return {Percent(spawner.GetTime() / spawner.GetTotalTime()), wave, wave == Count(spawner.stageTimers)};
}
