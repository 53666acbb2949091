/*
 * Fills one frame for each boss stage of a level with its state and rewards, and runs the opening
 * and closing of the window. Enabling grows the window from nothing, and the ways to close it
 * appear once that growth ends; disabling resets this for the next opening. Each frame remembers
 * its level and stage from ClaimControl, so that a later tap can look up its cards again.
 */
#include "progression/rewards/progression_reward_pop_up.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "progression/cards/card_information_panel.h"
#include "progression/rewards/level_reward_loader_manager.h"
#include "progression/rewards/stage.h"
#include "progression/road/level_title.h"

namespace {

constexpr float kGrowTime = 0.35f;

void ShowAmount(SceneObject& area, Text& text, int amount) {
    area.SetActive(amount > 0);
    text.text = fmt::format("x{}", amount);
}

}  // namespace

bool ProgressionStageFrame::ClaimControl(int level, int stage) {
    levelIndex = level;
    stageIndex = stage;
    const bool completed = Stage{level, stage}.IsCompleted();
    SetShown(bossIcon, !completed);
    SetShown(checkedIcon, completed);
    return completed;
}

void ProgressionStageFrame::SetGemReward(int amount) {
    ShowAmount(*gemRewardArea, *gemRewardText, amount);
}

void ProgressionStageFrame::SetCardReward(int amount) {
    ShowAmount(*cardRewardArea, *cardRewardText, amount);
}

void ProgressionStageFrame::OpenCardInformationPanel() {
    const LevelReward reward = LevelRewardLoaderManager::Instance()->GetLevelProgressRewards(levelIndex, stageIndex);
    CardInformationPanel::Instance()->Initiliaze(reward.cardRewardInformations);
}

void ProgressionRewardPopUp::Open() {
    Transition::Show(Object());
}

void ProgressionRewardPopUp::Close() {
    Transition::Hide(Object());
}

void ProgressionRewardPopUp::SetProgressionFrames(int level) {
    titleText->text = LevelTitle(level);
    for (int stage = 0; stage < Stage::CountIn(level); ++stage) {
        const LevelReward reward = LevelRewardLoaderManager::Instance()->GetLevelProgressRewards(level, stage);
        // The list needs as many frames as CountIn gives, three from level 2 up, or at() throws.
        ProgressionStageFrame& frame = *progressionStageFrames.at(stage);
        frame.Object().SetActive(true);
        frame.ClaimControl(level, stage);
        frame.SetCardReward(Count(reward.cardRewardInformations));
        frame.SetGemReward(reward.gemAmount);
    }
}

void ProgressionRewardPopUp::OnEnabled() {
    window->SetLocalScale(0);
    Tweens::Scale(*window, 1, kGrowTime).SetEase(Ease::OutBack).OnComplete(this, [this] { ShowWaysOut(true); });
}

void ProgressionRewardPopUp::OnDisabled() {
    Tweens::Kill(*window);
    // Level 0 fills one frame and level 2 fills three. Frames left on from the longer level would
    // otherwise still show beside the shorter one's.
    for (const auto& frame : progressionStageFrames) SetShown(frame, false);
    ShowWaysOut(false);
}

void ProgressionRewardPopUp::ShowWaysOut(bool shown) {
    SetShown(tapToCloseText, shown);
    SetShown(closeButton, shown);
}
