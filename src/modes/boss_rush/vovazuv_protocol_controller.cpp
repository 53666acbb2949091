/*
 * Carries a boss-rush fight from the menu to the reload of the scene. The stage frames call
 * OnPhaseButtonClicked, which fills the popup; the popup calls OnFightButtonClicked, which settles
 * the fee, records the chosen stage and phase, and starts the spawner. The spawner's end or the
 * game's failure then leads to PlayerWin or PlayerFail, which read that stage and phase to report
 * the result and open an end panel. Completion, fees and claimed rewards go into the save, so they
 * last beyond the reload.
 */
#include "modes/boss_rush/vovazuv_protocol_controller.h"

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/transition.h"
#include "modes/boss_rush/vovazuv_protocol_panels.h"
#include "modes/boss_rush/vovazuv_protocol_save_manager.h"
#include "modes/boss_rush/vovazuv_protocol_spawner.h"

namespace {

namespace Saved = VovazuvProtocolSaveManager;

// Analytics get the level one higher: Level() 4 is sent as 5, and at the largest int the sum stays
// put instead of overflowing.
int AnalyticsLevel() {
    return SaturatingAdd(LevelManager::Level(), 1);
}

}  // namespace

int VovazuvProtocolController::PlayerLevel() {
    return LevelManager::Level();
}

std::string VovazuvProtocolController::GetAttemptCountKey(int stageIndex, VovazuvPhaseType phaseType) {
    // Stage index 2 with phase number 1 ends the key in 2_1. Counts are stored under it, so
    // another format would start them from zero again.
    return fmt::format("{}{}_{}", ATTEMPT_COUNT_KEY_PREFIX, stageIndex, PhaseNumber(phaseType));
}

void VovazuvProtocolController::OnStarted() {
    SpawnStageFrames();
    WireButtons();
}

void VovazuvProtocolController::SpawnStageFrames() {
    // Old frames go first, so a second call does not leave two sets on screen.
    for (const Ref<VovazuvProtocolStageFrame>& frame : spawnedFrames) {
        if (frame) frame->Object().Destroy();
    }
    spawnedFrames.clear();
    for (const auto& stage : stageDataList) {
        Ref<VovazuvProtocolStageFrame> frame =
            Instantiate(stageFramePrefab, *stageFrameContent).Get<VovazuvProtocolStageFrame>();
        InitializeFrame(*frame, stage);
        // Kept in the order of stageDataList, because RefreshAllFrames pairs the two by position.
        spawnedFrames.push_back(frame);
    }
}

// The way in: the menu's button once the mode is open, and before the first visit the introduction.
void VovazuvProtocolController::WireButtons() {
    SetShown(openPanelButton, IsModUnlocked());
    if (openPanelButton) openPanelButton->OnClick.Add(this, &VovazuvProtocolController::OpenFromMenu);
    if (closePanelButton) closePanelButton->OnClick.Add(this, &VovazuvProtocolController::OnClosePanelButtonClicked);
    if (onboardingPlayButton) onboardingPlayButton->OnClick.Add(this, &VovazuvProtocolController::FinishOnboarding);
}

// The introduction is shown once, however it is left: by its play button, or by its close button.
void VovazuvProtocolController::OpenFromMenu() {
    if (onBoardingPanel && IsModUnlocked() && !Save::GetFlag(ONBOARDING_SHOWN_KEY)) {
        // Saved before the panel appears, so quitting during the introduction counts as having
        // seen it too.
        Save::SetFlag(ONBOARDING_SHOWN_KEY, true);
        Transition::Show(*onBoardingPanel);
        return;
    }
    OnOpenPanelButtonClicked();
}

void VovazuvProtocolController::FinishOnboarding() {
    Transition::Hide(*onBoardingPanel);
    OnOpenPanelButtonClicked();
}

void VovazuvProtocolController::OnOpenPanelButtonClicked() {
    // The same bound as IsModUnlocked, written as a number: levels up to 3 are refused while
    // UNLOCK_LEVEL is 4, so the two must change together.
    if (PlayerLevel() <= 3) {
        Log::Warning("[VovazuvProtocol] Mod is locked! Required level: {}", UNLOCK_LEVEL);
        return;
    }
    Transition::Show(*mainPanel);
    // Brings locks and completion marks up to date with the save at each opening.
    RefreshAllFrames();
    Log::Info("[VovazuvProtocol] Main panel opened!");
}

void VovazuvProtocolController::OnClosePanelButtonClicked() {
    Transition::Hide(*mainPanel);
    SetShown(popup, false);
    Log::Info("[VovazuvProtocol] Main panel closed!");
}

void VovazuvProtocolController::RefreshAllFrames() {
    for (int i = 0; i < Count(spawnedFrames) && i < Count(stageDataList); ++i)
        InitializeFrame(*spawnedFrames[i], stageDataList[i]);
}

// With the level and the flags of now.
void VovazuvProtocolController::InitializeFrame(VovazuvProtocolStageFrame& frame,
                                                const std::shared_ptr<const VovazuvStageDataSO>& stage) {
    frame.Initialize(stage, stage->stageIndex, PlayerLevel(),
                     [this](int index, VovazuvPhaseType phase) { OnPhaseButtonClicked(index, phase); });
}

// Searches by the stage's own stageIndex, which need not be its position in the list. Gives null
// after logging when none matches, so callers have to test the result.
std::shared_ptr<const VovazuvStageDataSO> VovazuvProtocolController::FindStage(int stageIndex) const {
    for (const auto& stage : stageDataList) {
        if (stage->stageIndex == stageIndex) return stage;
    }
    Log::Error("[VovazuvProtocol] Stage not found with index: {}", stageIndex);
    return nullptr;
}

void VovazuvProtocolController::OnPhaseButtonClicked(int stageIndex, VovazuvPhaseType phaseType) {
    const auto stage = FindStage(stageIndex);
    if (!stage) return;
    const VovazuvPhaseData* phase = stage->GetPhase(phaseType);
    if (!phase) {
        Log::Error("[VovazuvProtocol] Phase not found: {}", GetPhaseTypeString(phaseType));
        return;
    }
    SetShown(popup, true);
    popup->Initialize(stage, phaseType, *phase,
                      [this](int index, VovazuvPhaseType chosen) { OnFightButtonClicked(index, chosen); });
    Log::Info("[VovazuvProtocol] Popup opened for Stage {0} - {1}", stageIndex + 1, GetPhaseTypeString(phaseType));
}

// The fee is taken once; the frame that takes it also marks it paid.
bool VovazuvProtocolController::PayEntry(int stageIndex, const VovazuvPhaseData& phase) {
    // Nothing is owed when the fee was paid before or is below one gem.
    if (Saved::IsEntryPaid(stageIndex, phase.phaseType) || phase.entryCostGem < 1) return true;
    Item& gems = EconomyManager::Instance()->GetItem(ItemType::Gem);
    // A fee of 50 with 49 gems ends here: nothing is taken, and the caller does not start the
    // fight.
    if (!gems.CanIBuy(static_cast<float>(phase.entryCostGem))) {
        Log::Warning("[VovazuvProtocol] Not enough gems!");
        return false;
    }
    gems.Change(static_cast<float>(-phase.entryCostGem), false);
    EconomyManager::Instance()->SpendGemEvent(phase.entryCostGem, TransactionPlacement::vovazuv_protocol_enter, -1, "");
    Saved::SetEntryPaid(stageIndex, phase.phaseType, true);
    Log::Info("[VovazuvProtocol] Entry fee paid: {0} gems", phase.entryCostGem);
    return true;
}

void VovazuvProtocolController::OnFightButtonClicked(int stageIndex, VovazuvPhaseType phaseType) {
    const auto stage = FindStage(stageIndex);
    if (!stage) return;
    const VovazuvPhaseData* phase = stage->GetPhase(phaseType);
    if (!phase) return;
    // Has to be read before PayEntry, which sets the same flag when it takes the fee.
    const bool wasPaid = Saved::IsEntryPaid(stageIndex, phaseType);
    if (!PayEntry(stageIndex, *phase)) return;

    // Set only after the fee is settled. From here on the endings know which fight they belong to;
    // at -1 they log an error and open no panel.
    currentPlayingStageIndex = stageIndex;
    currentPlayingPhase = phaseType;
    const std::string attemptKey = GetAttemptCountKey(stageIndex, phaseType);
    const int attempts = SaturatingAdd(Save::GetInt(attemptKey), 1);
    // Counted and saved at the start, so a fight that is abandoned still adds an attempt.
    Save::SetInt(attemptKey, attempts);

    const std::string phaseName = GetPhaseTypeString(phaseType);
    EventManager::Instance()->TrackEvent("VovazuvProtocol_StartFight", AnalyticsLevel(),
                                         Json::Object({{"stageIndex", stageIndex},
                                                       {"phaseType", phaseName},
                                                       {"entryCostGem", phase->entryCostGem},
                                                       {"isFirstAttempt", !wasPaid},
                                                       {"attemptCount", attempts}}));
    Log::Info("[VovazuvProtocol] Analytics: StartFight - Stage {0}, Phase {1}, Attempt {2}", stageIndex, phaseName,
              attempts);

    SetShown(popup, false);
    SetShown(mainPanel, false);
    for (const Ref<SceneObject>& shown : uiToHideOnGameStart) SetShown(shown, false);
    for (const Ref<SceneObject>& shown : uiToShowOnGameStart) SetShown(shown, true);

    VovazuvProtocolSpawner& spawner = *Get<VovazuvProtocolSpawner>();
    // The spawner gets its stage, and both endings get their listeners, before UIManager is told
    // of the start, so no ending can come unheard.
    spawner.Initialize(stage, phaseType);
    spawner.OnAllBossesDefeated.Add(this, &VovazuvProtocolController::PlayerWin);
    GameManager::Instance()->OnGameFail.Add(this, &VovazuvProtocolController::PlayerFail);
    UIManager::Instance()->PressedVovazuvProtocolButton();
    Log::Info("[VovazuvProtocol] Game starting - Stage {0} - {1}", stageIndex + 1, phaseName);
}

void VovazuvProtocolController::TrackFinish(const char* result, int bossesDefeated, bool isFirstWin) const {
    const std::string phaseName = GetPhaseTypeString(currentPlayingPhase);
    EventManager::Instance()->TrackEvent("VovazuvProtocol_FinishFight", AnalyticsLevel(),
                                         Json::Object({{"stageIndex", currentPlayingStageIndex},
                                                       {"phaseType", phaseName},
                                                       {"result", result},
                                                       {"bossesDefeated", bossesDefeated},
                                                       {"isFirstWin", isFirstWin}}));
    Log::Info("[VovazuvProtocol] Analytics: FinishFight - Stage {0}, Phase {1}, Result: {2}, Bosses: {3}",
              currentPlayingStageIndex, phaseName, result, bossesDefeated);
}

// A last boss that leftover shots bring down after the plane is lost wins nothing.
void VovazuvProtocolController::PlayerWin() {
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    GameManager::Instance()->Success();
    if (currentPlayingStageIndex < 0) {
        Log::Error("[VovazuvProtocol] No active game session!");
        return;
    }
    const int stageIndex = currentPlayingStageIndex;
    const VovazuvPhaseType phase = currentPlayingPhase;
    // Completion is saved at once, the claimed flag only on the press of the claim button. A
    // player who quits on the win panel keeps the phase as done and is offered the reward again at
    // the next win.
    Saved::SetPhaseCompleted(stageIndex, phase, true);
    const int bosses = Get<VovazuvProtocolSpawner>()->GetTotalBossCount();

    const auto stage = FindStage(stageIndex);
    const VovazuvPhaseData* phaseData = stage ? stage->GetPhase(phase) : nullptr;
    // A repeat win after the claim, or one whose phase data cannot be found, gets the panel
    // without rewards and is not reported as a first win.
    if (Saved::IsRewardClaimed(stageIndex, phase) || !phaseData) {
        TrackFinish("win", bosses, false);
        ShowEndPanel(winPanel, {}, {});
        return;
    }
    TrackFinish("win", bosses, true);
    // The stage and phase are captured as copies, since the callback runs later, on the claim.
    ShowEndPanel(winPanel, phaseData->GetRuntimeRewards(),
                 [stageIndex, phase] { Saved::SetRewardClaimed(stageIndex, phase, true); });
}

void VovazuvProtocolController::PlayerFail() {
    if (currentPlayingStageIndex < 0) {
        Log::Error("[VovazuvProtocol] No active game session!");
        return;
    }
    VovazuvProtocolSpawner& spawner = *Get<VovazuvProtocolSpawner>();
    // Halted first, so that the sequence does not go on behind the fail panel.
    spawner.StopBossSequence();
    TrackFinish("fail", spawner.currentBossIndex, false);
    ShowEndPanel(failPanel, {}, {});
}

void VovazuvProtocolController::ShowEndPanel(const Ref<VovazuvProtocolEndPanel>& panel,
                                             std::vector<DailyFreeRewardData> rewards, Action onClaimed) {
    // The panel keeps its own picture when the stage has no art.
    if (const auto stage = FindStage(currentPlayingStageIndex); stage && stage->stageArt && panel->stageArtImage)
        panel->stageArtImage->sprite = stage->stageArt;
    SetShown(panel, true);
    // Reloading the scene is what ends the fight; nothing here puts the hidden menu back by hand.
    panel->Start(panel->InitializeRoutine(std::move(rewards), std::move(onClaimed),
                                          [] { GameManager::Instance()->RestartScene(); }));
}
