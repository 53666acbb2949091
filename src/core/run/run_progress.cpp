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
    return {Percent(FractionOf(campaignType)), wave, wave == Count(spawner.stageTimers)};
}

float RunProgress::FractionOf(GameType campaignType) {
    if (campaignType != GameType::LEVEL) return 0;
    const BrekableSpawner& spawner = *BrekableSpawner::Instance();
    return spawner.GetTime() / spawner.GetTotalTime();
}
