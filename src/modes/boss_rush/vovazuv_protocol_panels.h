#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "modes/boss_rush/vovazuv_stage_data.h"

class Button;
class DailyFreeRewardFrame;
class Image;
class MaterialGlowController;
class Text;

using PhaseChosen = std::function<void(int stageIndex, VovazuvPhaseType phase)>;

// One stage of the boss rush in its main panel: its name, its lock, and a button for each phase. Medium opens once
// Easy is won, and Hard once Medium is; a locked phase only says so.
class VovazuvProtocolStageFrame : public Component {
public:
    Ref<Text> stageNameText;
    Ref<Image> stageArtImage;  // may be absent
    Ref<SceneObject> lockOverlay;
    Ref<Text> lockLevelText;
    Ref<Button> easyButton, mediumButton, hardButton;  // the last two carry a glow among their children
    Ref<SceneObject> easyCompletedIndicator, mediumCompletedIndicator, hardCompletedIndicator;
    Ref<SceneObject> mediumLockIndicator, hardLockIndicator;
    Ref<Text> warningText;

    int stageIndex = 0;
    std::shared_ptr<const VovazuvStageDataSO> stageData;
    PhaseChosen onPhaseClicked;
    std::vector<Ref<MaterialGlowController>> materialGlowControllers;

    // Also every refresh.
    void Initialize(std::shared_ptr<const VovazuvStageDataSO> data, int index, int playerLevel,
                    PhaseChosen onPhaseClickedCallback);
    void SetupPhaseButton(const Ref<Button>& button, bool isUnlocked, bool isCompleted, VovazuvPhaseType phaseType);
    void ShowWarningText(VovazuvPhaseType phaseType);
    void SetAllButtonsInteractable(bool interactable);
    void HideAllIndicators();
    void OnPhaseButtonClicked(VovazuvPhaseType phaseType);
};

// The phase chosen on a stage card: its difficulty, what is different about it, its first-win rewards, and the fight
// button with the one-time gem fee.
class VovazuvProtocolPopup : public Component {
public:
    Ref<Text> difficultyTitleText;
    std::vector<Ref<Text>> infoTexts;  // each line's parent is what shows or hides it
    Ref<SceneObject> rewardFrameContent;
    Template rewardFramePrefab;  // carries a DailyFreeRewardFrame
    Ref<Button> fightButton;
    Ref<Text> fightButtonText;
    Ref<Text> costText;
    Ref<SceneObject> costParent;
    Ref<Text> oneTimePaymentInfoText;
    Ref<Button> closeButton;

    int currentStageIndex = 0;
    VovazuvPhaseType currentPhaseType = VovazuvPhaseType::Easy;
    VovazuvPhaseData currentPhaseData;
    std::shared_ptr<const VovazuvStageDataSO> currentStageData;
    PhaseChosen onFightClicked;
    std::vector<Ref<DailyFreeRewardFrame>> spawnedRewardFrames;

    void Initialize(std::shared_ptr<const VovazuvStageDataSO> stageData, VovazuvPhaseType phaseType,
                    const VovazuvPhaseData& phaseData, PhaseChosen onFightCallback);
    void SpawnRewardFrames(const std::vector<DailyFreeRewardData>& rewards, bool claimed);
    void UpdateFightButton(bool entryPaid, bool hasCost, int cost);
    void OnFightButtonClicked();
    void OnCloseButtonClicked();

private:
    void OnCreated() override;
};

// The win or the fail panel after a fight: the rewards come in one by one, then the claim or continue button.
class VovazuvProtocolEndPanel : public Component {
public:
    Ref<Button> contuniueButton;  // hidden at first, as is the claim button
    Ref<Button> claimButton;
    Template dailyFreeRewardFramePrefab;
    Ref<SceneObject> rewardContentParent;
    Ref<SceneObject> rewardParent;
    Ref<Image> stageArtImage;  // may be absent

    Ref<Button> actionButton;
    std::vector<Ref<DailyFreeRewardFrame>> instantiatedRewardFrames;

    // `onClaimed` runs at the claim itself, together with the payment, and `action` a little later: quitting in
    // between neither loses the rewards nor lets them be paid again.
    Routine InitializeRoutine(std::vector<DailyFreeRewardData> dailyFreeRewardDatas, Action onClaimed, Action action);
    void Initialize(std::vector<DailyFreeRewardData> dailyFreeRewardDatas, Action onClaimed, Action action);

private:
    void Claim(Action onClaimed, Action action);
    void Continue(Action action);
};
