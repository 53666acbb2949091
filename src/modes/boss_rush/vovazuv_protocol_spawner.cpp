/*
 * Runs the fight as a chain, not a loop: StartSpawn launches BossSequence, which ends by spawning
 * a boss; the flight down ends in OnBossArrived, which tunes the boss and subscribes to its
 * defeat; OnBossDefeated advances currentBossIndex and, while bosses remain, starts the next
 * sequence after a pause. That index drives the spawn, the icons and the progress bar alike.
 * Initialize must come before StartSpawn, since it supplies the stage data and both positions. The
 * outcome leaves through OnAllBossesDefeated or OnPlayerFailed.
 */
#include "modes/boss_rush/vovazuv_protocol_spawner.h"

#include "bosses/boss.h"
#include "bosses/warning/boss_warning_ui.h"
#include "core/audio/audio_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "modes/boss_rush/boss_stage_image.h"
#include "modes/boss_rush/vovazuv_stage_modifier.h"
#include "skills/skill_manager.h"

namespace {

constexpr float kSpawnHeight = 1.2f;  // of the screen, so above its top edge
constexpr float kTargetHeight = 0.75f;
constexpr float kPickPause = 0.25f;
constexpr float kPauseBeforeWarning = 1;
constexpr float kWarningTime = 1.5f;
constexpr float kPauseBetweenBosses = 3;
// Compared with the 0-based boss index: the fourth boss is the first to get three picks, and the
// three before it get two.
constexpr int kFirstBossWithThreePicks = 3;

Vec3 OnTheField(Vec2 viewport) {
    Vec3 point = Camera::Main()->ViewportToWorld(viewport);
    // Puts the point in the plane z = 0, whatever depth the conversion returned.
    point.z = 0;
    return point;
}

}  // namespace

void VovazuvProtocolSpawner::Initialize(std::shared_ptr<const VovazuvStageDataSO> stageData,
                                        VovazuvPhaseType phaseType) {
    currentStageData = std::move(stageData);
    currentPhaseType = phaseType;
    currentBossIndex = 0;
    currentBoss = {};
    bossSpawnPos = OnTheField({0.5f, kSpawnHeight});
    bossTargetPos = OnTheField({0.5f, kTargetHeight});
    InitializeBossStageUI();
}

void VovazuvProtocolSpawner::InitializeBossStageUI() {
    if (bossStageImages.empty()) return;
    if (bossProgressSlider) bossProgressSlider->SetValue(0);
    // The loop marks icon 0 as upcoming too, so it has to be made current afterwards.
    for (int i = 0; i < Count(bossStageImages); ++i)
        SetIconState(i, &VovazuvProtocolBossStageImageController::SetUpcoming);
    SetIconState(0, &VovazuvProtocolBossStageImageController::SetCurrent);
}

void VovazuvProtocolSpawner::SetIconState(int index, void (VovazuvProtocolBossStageImageController::*state)()) {
    // Indices past the end are ignored, so a stage may have more bosses than icons.
    if (index < 0 || index >= Count(bossStageImages)) return;
    if (const Ref<VovazuvProtocolBossStageImageController>& icon = bossStageImages[index]) ((*icon).*state)();
}

int VovazuvProtocolSpawner::GetTotalBossCount() const {
    return currentStageData ? Count(currentStageData->bossPrefabs) : 0;
}

void VovazuvProtocolSpawner::StartSpawn() {
    if (stopped) return;
    if (!currentStageData) {
        Log::Error("[VovazuvProtocolSpawner] Stage data not initialized!");
        return;
    }
    if (currentStageData->bossPrefabs.empty()) {
        Log::Error("[VovazuvProtocolSpawner] No boss prefabs assigned!");
        return;
    }
    currentBossIndex = 0;
    Start(BossSequence());
}

// The waits are in game time, so the time spent choosing cards does not count.
Routine VovazuvProtocolSpawner::BossSequence() {
    SkillManager::Instance()->OpenSkillPanel();
    co_await Seconds(kPickPause);
    if (currentBossIndex >= kFirstBossWithThreePicks) {
        SkillManager::Instance()->OpenSkillPanel();
        co_await Seconds(kPickPause);
    }
    SkillManager::Instance()->OpenSkillPanel();
    co_await Seconds(kPauseBeforeWarning);

    SetShown(bossIncomingWarningTransform, true);
    bossIncomingWarningTransform->StartAnimation();
    AudioManager::Instance()->PlaySound(ClipType::BossWarning, false, false);
    Device::Current().Vibrate(Haptic::Warning);
    co_await Seconds(kWarningTime);

    bossIncomingWarningTransform->EndAnimation();
    SpawnBoss(currentBossIndex);
    co_await NextFrame();
}

void VovazuvProtocolSpawner::SpawnBoss(int index) {
    if (index >= GetTotalBossCount()) {
        OnAllBossesDefeated();
        return;
    }
    const Template& recipe = currentStageData->bossPrefabs.at(index);
    if (!recipe) {
        Log::Error("[VovazuvProtocolSpawner] Boss prefab at index {0} is null!", index);
        return;
    }
    SceneObject& boss = Instantiate(recipe, bossSpawnPos);
    currentBoss = boss.Get<Boss>();
    // The boss rests restDrop below the common target: with a target y of 3 and a drop of 0.5 it
    // stops at 2.5.
    Tweens::MoveY(boss, bossTargetPos.y - currentBoss->restDrop, bossMoveDownDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete(this, [this] { OnBossArrived(); });
}

// The stage's tuning comes after the boss's own start, so that it overrides it.
void VovazuvProtocolSpawner::OnBossArrived() {
    // The run can be stopped or the boss taken away during the flight; then it is neither started
    // nor listened to.
    if (!currentBoss || stopped) return;
    currentBoss->BossInitiliaze();
    if (currentStageData->stageModifier)
        currentStageData->stageModifier->ModifyBoss(*currentBoss, currentBossIndex, currentPhaseType);
    currentBoss->OnBossDefeated.Add(this, &VovazuvProtocolSpawner::OnBossDefeated);
}

void VovazuvProtocolSpawner::OnBossDefeated() {
    if (currentBoss) currentBoss->OnBossDefeated.Remove(this, &VovazuvProtocolSpawner::OnBossDefeated);
    currentBoss = {};
    SetIconState(currentBossIndex, &VovazuvProtocolBossStageImageController::SetDone);
    ++currentBossIndex;
    if (currentBossIndex < GetTotalBossCount()) {
        // The lambda needs its own copy, as the icon changes later, once the bar has arrived.
        const int next = currentBossIndex;
        AnimateProgress(ProgressFor(next, bossStageImages.empty() ? -1 : Count(bossStageImages)),
                        [this, next] { SetIconState(next, &VovazuvProtocolBossStageImageController::SetCurrent); });
        Start(NextBossSoon());
    } else {
        AnimateProgress(1, {});
        OnAllBossesDefeated();
    }
}

Routine VovazuvProtocolSpawner::NextBossSoon() {
    co_await Seconds(kPauseBetweenBosses);
    Start(BossSequence());
}

float VovazuvProtocolSpawner::ProgressFor(int index, int icons) {
    // Without icons the bar is cut in quarters, which suits five bosses: index 2 gives 0.5. With
    // icons the last one sits at the full bar, so of four icons index 1 gives 1/3. The case of one
    // icon is apart because it would divide by zero.
    if (icons < 0) return static_cast<float>(index) / 4;
    if (icons <= 1) return index <= 0 ? 0.0f : 1.0f;
    return static_cast<float>(index) / static_cast<float>(icons - 1);
}

void VovazuvProtocolSpawner::AnimateProgress(float target, Action then) {
    // With no bar the follow-up runs at once, so the icons still advance.
    if (!bossProgressSlider) {
        if (then) then();
        return;
    }
    Ref<Slider> bar = bossProgressSlider;
    Tweens::Value(this, bar->Value(), target, sliderAnimDuration, [bar](float value) { bar->SetValue(value); })
        .SetEase(Ease::OutQuad)
        .OnComplete(this, [then] {
            if (then) then();
        });
}

void VovazuvProtocolSpawner::StopBossSequence() {
    // Stays set, so a later StartSpawn returns at once and a boss still flying in is not
    // activated. The boss itself is left in the field.
    stopped = true;
    StopAllRoutines();
    if (currentBoss) currentBoss->OnBossDefeated.Remove(this, &VovazuvProtocolSpawner::OnBossDefeated);
}

void VovazuvProtocolSpawner::TakeBossAway() {
    if (!currentBoss) return;
    // Unsubscribed before being destroyed, so its removal cannot count as a win.
    currentBoss->OnBossDefeated.Remove(this, &VovazuvProtocolSpawner::OnBossDefeated);
    currentBoss->Object().Destroy();
    currentBoss = {};
}

void VovazuvProtocolSpawner::OnPlayerDied() {
    // currentBossIndex is left as it is, so listeners of OnPlayerFailed can still read how many
    // bosses were beaten.
    TakeBossAway();
    StopAllRoutines();
    OnPlayerFailed();
}

void VovazuvProtocolSpawner::StopAndCleanup() {
    StopAllRoutines();
    TakeBossAway();
    currentStageData = {};
}
