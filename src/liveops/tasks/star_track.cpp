/*
 * Star points and the number of opened chests, both in the save, decide which chest on the track
 * can be tapped. A tapped chest locks itself and opens the panel, whose shake ends in OpenChest,
 * where the count moves on and the rewards are paid. The panel then raises OnStarChestOpened, and
 * StarSlider reads the save again and readies the next chest.
 */
#include "liveops/tasks/star_track.h"

#include "core/audio/audio_manager.h"
#include "core/numbers/format_number.h"
#include "core/run/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/math/random.h"
#include "engine/scene/per_launch.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/tasks/task_manager.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "progression/rewards/level_reward_loader_manager.h"

namespace {

constexpr float kLeastCoinShare = 0.7f;
constexpr float kMostCoinShare = 1.25f;
constexpr int kGemFactor = 2;
constexpr int kFirstLevelWithCards = 2;
constexpr float kShakeSeconds = 0.6f;

}  // namespace

Signal<>& StarChest::OnStarChestOpened() {
    return PerLaunch<Signal<>>();
}

void StarChest::SetReadyToChest() {
    ready = true;
    SetShown(exclamation, true);
    if (chestButton) chestButton->interactable = true;
    // Star text makes way only for a claim button; a chest without one keeps the text while it is
    // ready.
    if (claimButton) {
        SetShown(claimButton, true);
        SetShown(starText, false);
    }
}

void StarChest::SetLocked() {
    ready = false;
    SetShown(exclamation, false);
    if (chestButton) chestButton->interactable = false;
    SetShown(claimButton, false);
    SetShown(starText, true);
}

void StarChest::OpenStarChest() {
    if (!ready) return;
    // Locked before the panel opens, so a second tap finds the chest not ready. RewardControl
    // decides its state again at the next update.
    SetLocked();
    const Ref<ChestRewardPanel> panel = UIManager::Instance()->chestRewardPanel;
    panel->OpenForStarChest();
}

void StarSlider::OnEnabled() {
    UpdateSlider();
    TaskManager::Instance()->OnTaskUpdate.Add(this, &StarSlider::UpdateSlider);
    StarChest::OnStarChestOpened().Add(this, &StarSlider::UpdateSlider);
}

void StarSlider::OnDisabled() {
    // Looks the manager up, since it may already be gone when the slider is disabled.
    if (const auto manager = Scenes::Find<TaskManager>()) manager->OnTaskUpdate.RemoveAll(this);
    StarChest::OnStarChestOpened().RemoveAll(this);
}

void StarSlider::UpdateSlider() {
    const int stars = Save::GetInt(kStarPointsKey);
    const int opened = Save::GetInt(kOpenedStarChestsKey);
    starSlider->SetValue(static_cast<float>(stars));
    currentStarCountText->text = "x" + std::to_string(stars);
    // The number of opened chests is also the index of the next one: with 2 opened, chests 0 and 1
    // are hidden.
    for (int index = 0; index < Count(starChests); ++index) SetShown(starChests[index], index >= opened);
    RewardControl();
}

void StarSlider::RewardControl() {
    // Every chest anew: one that was ready before a weekly draw must not stay ready into the new week.
    const int stars = Save::GetInt(kStarPointsKey);
    const int opened = Save::GetInt(kOpenedStarChestsKey);
    bool found = false;
    for (int index = 0; index < Count(starChests) && index < Count(rewardPoints); ++index) {
        // At most one chest is ready, the first unopened one whose threshold is reached. With 50
        // stars, thresholds 10, 30 and 60 and none opened, chest 0 is ready and chest 1 waits.
        // Once chest 0 is opened, chest 1 becomes ready. This order is what lets a bare count
        // stand for the chests opened.
        const bool ready = !found && index >= opened && stars >= rewardPoints[index];
        found = found || ready;
        if (ready) {
            starChests[index]->SetReadyToChest();
        } else {
            starChests[index]->SetLocked();
        }
    }
}

void RewardFrame::SetReward(const Zolvane::Reward& reward, float amount) {
    rewardImage->sprite = reward.rewardSprite;
    rewardImage->color = reward.spriteColor;
    rewardAmountText->text = "x" + FormatNumber::FormatLargeNumber(amount);
    // Calling this twice pays twice, so it must not serve as a mere refresh of the frame.
    reward.CollectReward(amount);
}

void ChestRewardPanel::OpenForStarChest() {
    forStarChest = true;
    Object().SetActive(true);
}

void ChestRewardPanel::StartOpeningAnimation() {
    // The animation pays once, however often the chest is tapped while it plays.
    if (opening) return;
    // Stays set after the chest has opened and is cleared only by ClosePanel, so later taps on the
    // same opening pay nothing.
    opening = true;
    Tweens::ShakeRotation(*closedChest, kShakeSeconds, 14, 14).OnComplete(this, [this] { OpenChest(); });
}

void ChestRewardPanel::OpenChest() {
    AudioManager::Instance()->PlaySound(ClipType::Reward, false, false);
    SetShown(openChestButton, false);
    SetShown(tapToOpenText, false);
    SetShown(closePanelButton, true);
    SetShown(tapToCloseText, true);
    SetShown(unboxExplosion, true);
    // The exchange clears the mark as it reads it, so a later opening for another purpose does not
    // move the star track.
    if (std::exchange(forStarChest, false)) Save::AddInt(kOpenedStarChestsKey, 1);
    GiveRandomRewards();
    SetShown(closedChest, false);
    SetShown(openedChest, true);
    SetShown(rewardsBorderFrame, true);
    // Raised after the count is saved, because StarSlider reads that count while handling the
    // signal.
    StarChest::OnStarChestOpened()();
}

void ChestRewardPanel::ClosePanel() {
    opening = false;
    Tweens::Kill(*closedChest);
    // A shake killed midway can leave the chest tilted, so its rotation is put back for the next
    // opening.
    closedChest->SetLocalRotation({});
    SetShown(openChestButton, true);
    SetShown(tapToOpenText, true);
    SetShown(closedChest, true);
    SetShown(closePanelButton, false);
    SetShown(tapToCloseText, false);
    SetShown(openedChest, false);
    SetShown(rewardsBorderFrame, false);
    SetShown(unboxExplosion, false);
    Object().SetActive(false);
}

void ChestRewardPanel::GiveRandomRewards() {
    // One random share of the average upgrade price: at a price of 1,000 the coins come to between
    // 700 and 1,250.
    const float share = Random().Range(kLeastCoinShare, kMostCoinShare);
    rewardFrames.at(0)->SetReward(coinReward, share * PlaneUpgradeControllerABV::Instance()->GetAvgCost());

    const int level = LevelManager::Level();
    const LevelReward stage = LevelRewardLoaderManager::Instance()->GetLevelProgressRewards(level, 0);
    rewardFrames.at(1)->SetReward(gemReward, static_cast<float>(kGemFactor * stage.gemAmount));
    // Below level 2 the method ends here, with coins and gems paid and the card frame untouched.
    if (level < kFirstLevelWithCards) return;

    // This call hands out the cards; the frame below only shows their total, since a CARD reward
    // pays nothing in CollectReward.
    GrantCards(stage.cardRewardInformations);
    SetShown(rewardFrames.at(2), true);
    rewardFrames.at(2)->SetReward(cardReward, static_cast<float>(TotalCards(stage.cardRewardInformations)));
}
