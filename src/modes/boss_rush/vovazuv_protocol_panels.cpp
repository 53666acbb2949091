/*
 * Draws the three views of the mode: the stage card, the phase popup and the end panel. Each is
 * filled from outside and passes the player's choice on through a callback, so fees, the start of
 * a fight and the reload are left to the owner. Card and popup can be filled again and again, and
 * therefore clear or overwrite what the last filling left. The end panel instead plays a sequence:
 * it grows, lays out the rewards one by one, and only then offers its button, which pays out or
 * simply moves on.
 */
#include "modes/boss_rush/vovazuv_protocol_panels.h"

#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "core/effects/glow_controllers.h"
#include "core/localization/localization.h"
#include "core/ui/ui_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "engine/ui/ui_rect.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "modes/boss_rush/vovazuv_protocol_save_manager.h"
#include "modes/boss_rush/vovazuv_stage_modifier.h"
#include "progression/rewards/level_reward.h"

namespace {

using enum VovazuvPhaseType;

// A warning takes 1.5 seconds in all: 0.2 to appear, 1 in full view, 0.3 to fade.
constexpr float kWarningFadeIn = 0.2f;
constexpr float kWarningShown = 1;
constexpr float kWarningFadeOut = 0.3f;

// With three rewards the button comes after about 0.9 seconds: 0.5 for the panel, 0.1 for each
// frame and 0.1 at the end. A frame is still growing when the next one starts, as 0.15 exceeds
// 0.1.
constexpr float kPanelGrowTime = 0.5f;
constexpr float kFrameGrowTime = 0.15f;
constexpr float kBetweenFrames = 0.1f;
constexpr float kAfterFrames = 0.1f;
constexpr float kRestartAfterClaim = 2.5f;

constexpr Color kUnaffordable{1, 0, 0, 1};

Ref<MaterialGlowController> GlowIn(const Ref<Button>& button) {
    return button->Object().GetInChildren<MaterialGlowController>(Include::Inactive);
}

void SetShownText(const Ref<Text>& text, bool shown) {
    if (text) text->Object().SetActive(shown);
}

bool CanAfford(int gems) {
    return EconomyManager::Instance()->GetItem(ItemType::Gem).CanIBuy(static_cast<float>(gems));
}

}  // namespace

// The stage card.

void VovazuvProtocolStageFrame::Initialize(std::shared_ptr<const VovazuvStageDataSO> data, int index, int playerLevel,
                                           PhaseChosen onPhaseClickedCallback) {
    materialGlowControllers = Object().GetAllInChildren<MaterialGlowController>(Include::Inactive);
    stageData = std::move(data);
    onPhaseClicked = std::move(onPhaseClickedCallback);
    stageIndex = index;
    if (stageNameText) stageNameText->text = Localization::GetTranslation(stageData->stageName);
    if (stageArtImage && stageData->stageArt) stageArtImage->sprite = stageData->stageArt;

    // Levels are compared as stored but shown one higher: a requiredLevel of 9 opens the card at
    // playerLevel 9 and reads as 10 on the lock.
    const bool unlocked = playerLevel >= stageData->requiredLevel;
    for (const Ref<MaterialGlowController>& glow : materialGlowControllers) glow->SetGlow(unlocked);
    SetShown(lockOverlay, !unlocked);
    if (lockLevelText) {
        lockLevelText->text = fmt::format("{} {}", Localization::GetTranslation("VOVAZUV_UNLOCK_AT_LEVEL"),
                                          SaturatingAdd(stageData->requiredLevel, 1));
    }
    if (!unlocked) {
        // A locked card shows just its overlay, with dead buttons and no small marks;
        // SetupPhaseButton makes the buttons live again once the stage opens.
        SetAllButtonsInteractable(false);
        HideAllIndicators();
        return;
    }

    // Each phase opens the next. With just Easy done, Medium can be chosen, while Hard keeps its
    // lock and its press asks for Medium first.
    const bool easyDone = VovazuvProtocolSaveManager::IsPhaseCompleted(stageIndex, Easy);
    const bool mediumDone = VovazuvProtocolSaveManager::IsPhaseCompleted(stageIndex, Medium);
    const bool hardDone = VovazuvProtocolSaveManager::IsPhaseCompleted(stageIndex, Hard);
    SetupPhaseButton(easyButton, true, easyDone, Easy);
    SetupPhaseButton(mediumButton, easyDone, mediumDone, Medium);
    SetupPhaseButton(hardButton, mediumDone, hardDone, Hard);
    SetShown(easyCompletedIndicator, easyDone);
    SetShown(mediumCompletedIndicator, mediumDone);
    SetShown(hardCompletedIndicator, hardDone);
    SetShown(mediumLockIndicator, !easyDone);
    SetShown(hardLockIndicator, !mediumDone);
    // The loop above lit every glow on the card, so this has to come after it to darken the phases
    // that are still locked.
    GlowIn(mediumButton)->SetGlow(easyDone);
    GlowIn(hardButton)->SetGlow(mediumDone);
}

// A locked phase stays pressable, and only says what comes first.
void VovazuvProtocolStageFrame::SetupPhaseButton(const Ref<Button>& button, bool isUnlocked, bool /*isCompleted*/,
                                                 VovazuvPhaseType phaseType) {
    if (!button) return;
    // Initialize runs again at each refresh; without this, one press would answer several times.
    button->OnClick.RemoveAll(this);
    button->interactable = true;
    // Cards are made after the canvas has given its buttons their click, so they play it themselves.
    button->OnClick.Add(this, UIManager::PlayClickFeedback);
    if (isUnlocked) {
        button->OnClick.Add(this, [this, phaseType] { onPhaseClicked(stageIndex, phaseType); });
    } else {
        button->OnClick.Add(this, [this, phaseType] { ShowWarningText(phaseType); });
    }
}

void VovazuvProtocolStageFrame::ShowWarningText(VovazuvPhaseType phaseType) {
    // A press while a warning is showing is ignored, so the text and its timer are not restarted;
    // pressing Hard during the Medium warning leaves that text up.
    if (!warningText || warningText->Object().ActiveSelf()) return;
    warningText->text = Localization::GetTranslation(phaseType == Medium ? "VOVAZUV_COMPLETE_EASY_FIRST"
                                                                         : "VOVAZUV_COMPLETE_MEDIUM_FIRST");
    Ref<Text> warning = warningText;
    // Made transparent before it is switched on, or it could flash at full strength ahead of the
    // fade.
    warning->color.a = 0;
    warning->Object().SetActive(true);
    Tweens::Kill(*warning);
    Tweens::Fade(*warning, 1, kWarningFadeIn);
    After(kWarningFadeIn + kWarningShown, [warning] {
        if (!warning) return;
        Tweens::Fade(*warning, 0, kWarningFadeOut).OnComplete(warning.Get(), [warning] { SetShown(warning, false); });
    });
}

void VovazuvProtocolStageFrame::SetAllButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {easyButton, mediumButton, hardButton}) {
        if (button) button->interactable = interactable;
    }
}

void VovazuvProtocolStageFrame::HideAllIndicators() {
    for (const Ref<SceneObject>& indicator : {easyCompletedIndicator, mediumCompletedIndicator, hardCompletedIndicator,
                                              mediumLockIndicator, hardLockIndicator})
        SetShown(indicator, false);
}

void VovazuvProtocolStageFrame::OnPhaseButtonClicked(VovazuvPhaseType phaseType) {
    if (onPhaseClicked) onPhaseClicked(stageIndex, phaseType);
}

// The phase pop-up.

void VovazuvProtocolPopup::OnCreated() {
    // Wired once: the handlers read the current fields, so Initialize can change stage and phase
    // without touching the buttons.
    if (closeButton) closeButton->OnClick.Add(this, &VovazuvProtocolPopup::OnCloseButtonClicked);
    if (fightButton) fightButton->OnClick.Add(this, &VovazuvProtocolPopup::OnFightButtonClicked);
}

void VovazuvProtocolPopup::Initialize(std::shared_ptr<const VovazuvStageDataSO> stageData, VovazuvPhaseType phaseType,
                                      const VovazuvPhaseData& phaseData, PhaseChosen onFightCallback) {
    currentStageData = std::move(stageData);
    currentStageIndex = currentStageData->stageIndex;
    currentPhaseType = phaseType;
    currentPhaseData = phaseData;
    onFightClicked = std::move(onFightCallback);

    if (difficultyTitleText) {
        // The order has to match PhaseNumber, which indexes this array; a number past 2 makes at()
        // throw.
        constexpr std::array kTitles{"Generic.Easy", "Generic.Medium", "Generic.Hard"};
        difficultyTitleText->text = Localization::GetTranslation(kTitles.at(PhaseNumber(phaseType)));
    }

    // All lines are hidden first, since the last phase may have filled more of them. If the
    // modifier gives five texts and there are three lines, the last two texts are dropped.
    for (const Ref<Text>& line : infoTexts) SetShown(line->Object().Parent(), false);
    std::vector<std::string> lines;
    if (currentStageData->stageModifier) lines = currentStageData->stageModifier->GetPhaseInfoTexts(phaseType);
    for (int i = 0; i < Count(lines) && i < Count(infoTexts); ++i) {
        if (!infoTexts[i]) continue;
        infoTexts[i]->text = lines[i];
        SetShown(infoTexts[i]->Object().Parent(), true);
    }

    SpawnRewardFrames(phaseData.GetRuntimeRewards(),
                      VovazuvProtocolSaveManager::IsRewardClaimed(currentStageIndex, phaseType));
    UpdateFightButton(VovazuvProtocolSaveManager::IsEntryPaid(currentStageIndex, phaseType), phaseData.entryCostGem > 0,
                      phaseData.entryCostGem);
}

void VovazuvProtocolPopup::SpawnRewardFrames(const std::vector<DailyFreeRewardData>& rewards, bool claimed) {
    for (const Ref<DailyFreeRewardFrame>& frame : spawnedRewardFrames) {
        if (frame) frame->Object().Destroy();
    }
    spawnedRewardFrames.clear();
    for (const DailyFreeRewardData& reward : rewards) {
        Ref<DailyFreeRewardFrame> frame =
            Instantiate(rewardFramePrefab, *rewardFrameContent).Get<DailyFreeRewardFrame>();
        DailyFreeRewardData shown = reward;
        // The claimed look comes from the saved flag alone, so the copy's own mark is cleared
        // before Init, and Claim follows when needed.
        shown.isClaimed = false;
        frame->Init(shown, true);
        if (claimed) frame->Claim();
        spawnedRewardFrames.push_back(frame);
    }
}

void VovazuvProtocolPopup::UpdateFightButton(bool entryPaid, bool hasCost, int cost) {
    if (!fightButton) return;
    if (fightButtonText) fightButtonText->text = Localization::GetTranslation("BottomBtn_Fight");
    if (!hasCost || entryPaid) {
        fightButton->interactable = true;
        SetShown(costParent, false);
        SetShownText(oneTimePaymentInfoText, false);
        return;
    }
    // With a fee of 50 and 30 gems the price turns red and the button is dead. No gems are taken
    // here; that happens after the press, through the callback.
    const bool affordable = CanAfford(cost);
    fightButton->interactable = affordable;
    SetShown(costParent, true);
    if (costText) {
        costText->text = fmt::format("{0}", cost);
        costText->color = affordable ? kWhite : kUnaffordable;
    }
    if (oneTimePaymentInfoText) {
        oneTimePaymentInfoText->text = Localization::GetTranslation("One-time_payment");
        SetShownText(oneTimePaymentInfoText, true);
    }
}

void VovazuvProtocolPopup::OnFightButtonClicked() {
    // The popup does not close itself; the controller hides it when the fight starts, so it stays
    // up if the fee is refused.
    if (onFightClicked) onFightClicked(currentStageIndex, currentPhaseType);
}

void VovazuvProtocolPopup::OnCloseButtonClicked() {
    Transition::Hide(Object());
}

// The end panels.

void VovazuvProtocolEndPanel::Initialize(std::vector<DailyFreeRewardData> dailyFreeRewardDatas, Action onClaimed,
                                         Action action) {
    Start(InitializeRoutine(std::move(dailyFreeRewardDatas), std::move(onClaimed), std::move(action)));
}

// Takes its arguments by value because it is a coroutine: they are kept with it across each
// co_await, where references to the caller's objects could dangle.
Routine VovazuvProtocolEndPanel::InitializeRoutine(std::vector<DailyFreeRewardData> dailyFreeRewardDatas,
                                                   Action onClaimed, Action action) {
    const bool hasRewards = !dailyFreeRewardDatas.empty();
    actionButton = hasRewards ? claimButton : contuniueButton;
    SetShown(rewardParent, hasRewards);

    Ref<CanvasGroup> group = Get<CanvasGroup>();
    group->interactable = false;
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), 1, kPanelGrowTime).SetEase(Ease::OutBack).OnComplete(this, [group] {
        if (group) group->interactable = true;
    });
    co_await Seconds(kPanelGrowTime);

    for (const DailyFreeRewardData& reward : dailyFreeRewardDatas) {
        SceneObject& object = Instantiate(dailyFreeRewardFramePrefab, *rewardContentParent);
        Ref<DailyFreeRewardFrame> frame = object.Get<DailyFreeRewardFrame>();
        frame->Init(reward, true);
        // Claim pays out from this list, so the button is wired only after the last frame is in
        // it.
        instantiatedRewardFrames.push_back(frame);
        object.SetLocalScale(0);
        Tweens::Scale(object, 1, kFrameGrowTime).SetEase(Ease::OutBack);
        co_await Seconds(kBetweenFrames);
    }
    co_await Seconds(kAfterFrames);

    SetShown(actionButton, true);
    if (hasRewards) {
        actionButton->OnClick.Add(this, [this, onClaimed, action] { Claim(onClaimed, action); });
    } else {
        actionButton->OnClick.Add(this, [this, action] { Continue(action); });
    }
}

// The payment, the granted cards and the claimed flag all belong to the frame of the press, so no quit can part them.
void VovazuvProtocolEndPanel::Claim(Action onClaimed, Action action) {
    // Comes first, so a second press during the wait that follows cannot pay again.
    actionButton->OnClick.RemoveAll(this);
    for (const Ref<DailyFreeRewardFrame>& frame : instantiatedRewardFrames) {
        const DailyFreeRewardData& reward = frame->dailyFreeRewardData;
        // A reward without an amount skips the currency and still reaches GrantCards.
        if (reward.amount > 0) {
            const Vec2 from = frame->icon->Get<UiRect>()->WorldBounds().Center();
            CurrencyDropManager::Instance()->SpawnCurrency(Vec3(from.x, from.y), reward.itemType, reward.amount, false,
                                                           true, TransactionPlacement::vovazuv_protocol_reward);
        }
        GrantCards(reward.Cards());
    }
    if (onClaimed) onClaimed();
    // The claim is complete by now; only the closing action waits, for 2.5 seconds.
    AfterRealtime(kRestartAfterClaim, [action] {
        if (action) action();
    });
}

void VovazuvProtocolEndPanel::Continue(Action action) {
    // With nothing to pay, the action runs at once, and a second press finds no handler.
    actionButton->OnClick.RemoveAll(this);
    if (action) action();
}
