/*
 * Plays the end of a duel as one chain of tweens, each started by the completion of the one
 * before: pop-in, score count and slider swing, shrinking of the slider group, skull if a plane
 * was shot down, then the button. Initialize stores the reward and the leave action and resets the
 * widgets before the chain starts. Claim uses both stored values once the button is pressed. A
 * step that never completes keeps the button hidden, so each branch has to end in ShowButton.
 */
#include "modes/duel/pvp_end_panel.h"

#include <fmt/core.h>

#include "core/economy/currency_drop_manager.h"
#include "core/economy/grant.h"
#include "core/localization/localization.h"
#include "engine/math/numbers.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "liveops/league/leaderboard_helper.h"
#include "modes/duel/pvp_mode_manager.h"
#include "progression/rewards/level_reward.h"

namespace {

constexpr float kPopInTime = 0.5f;
constexpr float kCountUpTime = 2;
constexpr float kPlayerSwingTime = 1.5f;
constexpr float kOpponentSwingTime = 2;
constexpr float kGroupGrowth = 1.1f;
constexpr float kGroupTime = 0.5f;
constexpr float kSkullFadeTime = 0.15f;
constexpr float kSkullPopScale = 1.5f;
constexpr float kSkullPopTime = 0.5f;
// The side that was shot down ends at 0.3 of the bar and the survivor at 0.7, whatever the scores
// were.
constexpr float kShotDownShare = 0.3f;

void ShowFlag(const Ref<Image>& image, const std::string& code) {
    if (image) image->sprite = LeaderboardHelper::Instance()->GetCountrySprite(code);
}

}  // namespace

std::string PVPEndPanel::GetCountryCode() {
    return PVPModeManager::PlayerCountryCode();
}

void PVPEndPanel::InstanceMaterial() {
    materialInstances = true;  // every image's material is its own already
}

void PVPEndPanel::Initialize(std::string enemyName, std::string enemyFlagCode, int enemyScore, int playerScore,
                             std::optional<PVPRewardData> rewardData, Action onActionButtonClicked,
                             HealthInfo healthInfo) {
    InstanceMaterial();
    Ref<CanvasGroup> group = Get<CanvasGroup>();
    // Input stays blocked while the panel grows from scale 0; the pop-in's completion turns it
    // back on.
    group->interactable = false;
    Object().SetLocalScale(0);
    reward = std::move(rewardData);
    leave = std::move(onActionButtonClicked);

    playerNameText->text = PVPModeManager::PlayerName();
    ShowFlag(playerFlagImage, GetCountryCode());
    playerScoreText->text = "0";
    playerSlider->SetValue(0);
    opponentNameText->text = enemyName;
    ShowFlag(opponentFlagImage, enemyFlagCode);
    opponentScoreText->text = "0";
    opponentSlider->SetValue(0);
    for (const Ref<Image>& fill : {playerFillImage, opponentFillImage}) fill->material.greyscale = false;
    SetShown(playerSkull, false);
    SetShown(opponentSkull, false);

    // A beaten opponent is greyed out and gets its skull during the pop-in, while the player's own
    // loss is shown only after the sliders have swung. The alpha is set to 0 first so that the
    // fade has somewhere to start.
    if (healthInfo.opponentLost) {
        opponentFillImage->material.greyscale = true;
        opponentSkull->Object().SetActive(true);
        opponentSkull->color.a = 0;
        Tweens::Fade(*opponentSkull, 1, kSkullFadeTime);
    }
    SetShown(rewardFrame, reward.has_value());
    if (reward) rewardFrame->Init(reward->ToDailyFreeRewardData(false), true);

    // Removing this panel's handlers first keeps a second Initialize from registering Claim twice,
    // which would pay the reward twice on one press.
    actionButton->OnClick.RemoveAll(this);
    actionButton->OnClick.Add(this, &PVPEndPanel::Claim);
    actionButton->interactable = true;
    SetShown(actionButton, false);

    Tweens::Scale(Object(), 1, kPopInTime).SetEase(Ease::OutBack).OnComplete(this, [=, this] {
        Get<CanvasGroup>()->interactable = true;
        AnimateScoresAndSliders(playerScore, enemyScore, healthInfo);
    });
}

// Picks the texts and the player's final share, then starts the swing. A plane that was shot down
// shows the translated "dead" text instead of a count. With both alive the share follows the
// scores: 30 against 10 gives 30 / 40 = 0.75 for the player and 0.25 for the opponent.
void PVPEndPanel::AnimateScoresAndSliders(int finalPlayerScore, int finalOpponentScore, HealthInfo healthInfo) {
    if (sliderTransform) {
        sliderTransform->SetLocalScale(1);
        Tweens::Scale(*sliderTransform, kGroupGrowth, kGroupTime);
    }
    const std::string dead = Localization::GetTranslation("Generic.DEAD");
    // This even split stands when both planes were lost or when neither side scored, which also
    // avoids dividing by zero.
    float playerTarget = 0.5f;
    if (healthInfo.playerLost && healthInfo.opponentLost) {
        playerScoreText->text = dead;
        opponentScoreText->text = dead;
    } else if (healthInfo.playerLost) {
        playerScoreText->text = dead;
        CountUp(opponentScoreText, finalOpponentScore);
        playerTarget = kShotDownShare;
    } else if (healthInfo.opponentLost) {
        CountUp(playerScoreText, finalPlayerScore);
        opponentScoreText->text = dead;
        playerTarget = 1 - kShotDownShare;
    } else {
        CountUp(playerScoreText, finalPlayerScore);
        CountUp(opponentScoreText, finalOpponentScore);
        const int total = finalPlayerScore + finalOpponentScore;
        if (total > 0) playerTarget = static_cast<float>(finalPlayerScore) / static_cast<float>(total);
    }

    // Both bars jump to the middle because the tweens below start from 0.5; Initialize had left
    // them at 0.
    playerSlider->SetValue(0.5f);
    opponentSlider->SetValue(0.5f);
    Ref<Slider> player = playerSlider;
    Ref<Slider> opponent = opponentSlider;
    Tweens::Value(this, 0.5f, playerTarget, kPlayerSwingTime, [player](float value) { player->SetValue(value); });
    // The chain hangs on this tween because its 2 seconds outlast the player's 1.5, so both bars
    // have settled before it goes on. The score count also takes 2 seconds.
    Tweens::Value(this, 0.5f, 1 - playerTarget, kOpponentSwingTime, [opponent](float value) {
        opponent->SetValue(value);
    }).OnComplete(this, [this, healthInfo] {
        // Without its slider group the panel would never offer its button.
        Tweens::Scale(*sliderTransform, 1, kGroupTime).SetEase(Ease::OutSine).OnComplete(this, [this, healthInfo] {
            // When both were lost only the player is marked here, since Initialize has already
            // marked the opponent. Testing the player first is what gives that case its skull.
            if (healthInfo.playerLost) {
                MarkShotDown(playerFillImage, playerSkull);
            } else if (healthInfo.opponentLost) {
                MarkShotDown(opponentFillImage, opponentSkull);
            } else {
                ShowButton();
            }
        });
    });
}

// Tweens a float from 0 and rounds it on each step, so the text shows whole numbers and lands
// exactly on the score. The lambda copies the Ref because the parameter is only a reference that
// ends with this call.
void PVPEndPanel::CountUp(const Ref<Text>& text, int score) {
    Tweens::Value(this, 0, static_cast<float>(score), kCountUpTime,
                  [text](float value) { text->text = fmt::format("{}", RoundToInt(value)); });
}

void PVPEndPanel::MarkShotDown(const Ref<Image>& fill, const Ref<Image>& skull) {
    fill->material.greyscale = true;
    skull->Object().SetActive(true);
    skull->color.a = 1;
    skull->Object().SetLocalScale(kSkullPopScale);
    Tweens::Scale(skull->Object(), 1, kSkullPopTime).SetEase(Ease::OutBack).OnComplete(this, [this] { ShowButton(); });
}

void PVPEndPanel::ShowButton() {
    SetShown(actionButton, true);
}

// Disabling the button first makes the claim happen once, even though the panel stays up for
// kLeaveDelay while the pickups fly. Without a reward there is nothing to wait for, so it leaves
// at once.
void PVPEndPanel::Claim() {
    actionButton->interactable = false;
    if (!reward) return leave();
    Pay(*reward, rewardFrame->icon->Object().Position());
    After(kLeaveDelay, [this] { leave(); });
}

void PVPEndPanel::Pay(const PVPRewardData& reward, std::optional<Vec3> from) {
    // The stored debt is cleared before anything is granted, so the same slot cannot be found and
    // paid again later.
    Save::Delete(PVPModeManager::kUnpaidRewardKey);
    GrantCards(reward.ToDailyFreeRewardData(false).Cards());
    // A slot may hold cards alone; with an amount of zero it is finished here.
    if (reward.amount <= 0) return;
    // Pickups need both a starting point and an enabled drop manager. Otherwise the grant is
    // promised and paid on the spot, with the same item, amount and placement.
    if (from && !CurrencyDropManager::Instance()->overrideDisabled) {
        CurrencyDropManager::Instance()->SpawnCurrency(*from, reward.itemType, static_cast<float>(reward.amount), false,
                                                       true, TransactionPlacement::pvp_mode_win);
    } else {
        const Grant grant{reward.itemType, reward.amount, TransactionPlacement::pvp_mode_win};
        grant.Promise();
        grant.Pay();
    }
}
