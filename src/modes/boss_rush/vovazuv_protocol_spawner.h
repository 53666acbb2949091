#pragma once

#include <memory>
#include <vector>

#include "core/run/spawner.h"
#include "core/singleton.h"
#include "modes/boss_rush/vovazuv_stage_data.h"

class Boss;
class BossWarningUI;
class Slider;
class VovazuvProtocolBossStageImageController;

// Runs one boss-rush fight: the stage's bosses one after another, each after a few skill picks and the warning, each
// retuned on arrival for the phase. It has no clock: the fight lasts until every boss is dead or the plane is lost.
class VovazuvProtocolSpawner : public Singleton<VovazuvProtocolSpawner>, public ISpawner {
public:
    Vec3 bossSpawnPos;  // above the top edge
    Vec3 bossTargetPos;
    float bossMoveDownDuration = 1.5f;
    std::vector<Ref<VovazuvProtocolBossStageImageController>> bossStageImages;  // in fight order
    Ref<Slider> bossProgressSlider;
    float sliderAnimDuration = 0.3f;
    Ref<BossWarningUI> bossIncomingWarningTransform;

    std::shared_ptr<const VovazuvStageDataSO> currentStageData;
    VovazuvPhaseType currentPhaseType = VovazuvPhaseType::Easy;
    int currentBossIndex = 0;  // after a death, the number of bosses beaten
    Ref<Boss> currentBoss;

    Signal<> OnAllBossesDefeated;
    Signal<> OnPlayerFailed;

    void Initialize(std::shared_ptr<const VovazuvStageDataSO> stageData, VovazuvPhaseType phaseType);
    void StartSpawn() override;
    int GetTotalBossCount() const;
    int GetCurrentBossIndex() const { return currentBossIndex; }
    Ref<Boss> GetCurrentBoss() const { return currentBoss; }

    // A lost run ends here: no further boss comes, and the one in the field can no longer win it.
    void StopBossSequence();
    void StopAndCleanup();
    void OnPlayerDied();

    // The share of the bar for the boss at `index`, with `icons` icons (or none authored, when negative).
    static float ProgressFor(int index, int icons);

private:
    void InitializeBossStageUI();
    Routine BossSequence();
    void SpawnBoss(int index);
    void OnBossArrived();
    void OnBossDefeated();
    Routine NextBossSoon();
    void AnimateProgress(float target, Action then);
    void SetIconState(int index, void (VovazuvProtocolBossStageImageController::*state)());
    void TakeBossAway();

    bool stopped = false;
};
