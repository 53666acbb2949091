#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "modes/boss_rush/vovazuv_stage_data.h"

class Button;
class VovazuvProtocolEndPanel;
class VovazuvProtocolPopup;
class VovazuvProtocolStageFrame;

// The boss rush: its stages in the main panel, the fee and the start of a fight, and the win or loss at its end. A
// fight is one run of the main scene, and ends with its reload.
class VovazuvProtocolController : public Component {
public:
    static constexpr int UNLOCK_LEVEL = 4;
    static constexpr char ATTEMPT_COUNT_KEY_PREFIX[] = "VovazuvProtocol_AttemptCount_";
    static constexpr char ONBOARDING_SHOWN_KEY[] = "VovazuvProtocol_OnboardingShown";

    std::vector<std::shared_ptr<const VovazuvStageDataSO>> stageDataList;  // in display order
    Ref<SceneObject> mainPanel;
    Ref<Button> openPanelButton;
    Ref<Button> closePanelButton;
    Ref<SceneObject> stageFrameContent;
    Template stageFramePrefab;  // carries a VovazuvProtocolStageFrame
    std::vector<Ref<VovazuvProtocolStageFrame>> spawnedFrames;
    Ref<VovazuvProtocolPopup> popup;
    std::vector<Ref<SceneObject>> uiToHideOnGameStart;
    std::vector<Ref<SceneObject>> uiToShowOnGameStart;
    Ref<VovazuvProtocolEndPanel> winPanel;
    Ref<VovazuvProtocolEndPanel> failPanel;
    int currentPlayingStageIndex = -1;  // no fight
    VovazuvPhaseType currentPlayingPhase = VovazuvPhaseType::Easy;
    Ref<SceneObject> onBoardingPanel;  // shown before the main panel opens for the first time
    Ref<Button> onboardingPlayButton;

    static int PlayerLevel();
    static bool IsModUnlocked() { return PlayerLevel() >= UNLOCK_LEVEL; }
    static std::string GetAttemptCountKey(int stageIndex, VovazuvPhaseType phaseType);

    void OnOpenPanelButtonClicked();
    void OnClosePanelButtonClicked();
    void RefreshAllFrames();
    void OnPhaseButtonClicked(int stageIndex, VovazuvPhaseType phaseType);
    void OnFightButtonClicked(int stageIndex, VovazuvPhaseType phaseType);
    void PlayerWin();
    void PlayerFail();

private:
    void OnStarted() override;

    void SpawnStageFrames();
    void InitializeFrame(VovazuvProtocolStageFrame& frame, const std::shared_ptr<const VovazuvStageDataSO>& stage);
    void WireButtons();
    void OpenFromMenu();
    void FinishOnboarding();
    std::shared_ptr<const VovazuvStageDataSO> FindStage(int stageIndex) const;
    bool PayEntry(int stageIndex, const VovazuvPhaseData& phase);
    void ShowEndPanel(const Ref<VovazuvProtocolEndPanel>& panel, std::vector<DailyFreeRewardData> rewards,
                      Action onClaimed);
    void TrackFinish(const char* result, int bossesDefeated, bool isFirstWin) const;
};
