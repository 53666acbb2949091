/*
 * Pays one calendar day per claim and moves the calendar on. A start launches CheckRoutine, which
 * opens the panel in the menu once the saved time is reached; the opening sets the next time and
 * fills one frame for each day. A click on today's frame runs Claim, which redraws the frame as
 * taken and calls GetReward; that pays, advances the saved day and schedules ClosePanel. The saved
 * day is not reset after a week but folded into the calendar with a remainder where it is used.
 */
#include "liveops/daily/daily_reward_system.h"

#include "core/economy/currency_drop_manager.h"
#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/startup/network_time.h"
#include "engine/scene/routine.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/tutorials/tutorial_controller.h"

namespace {

// CheckRoutine looks one second after a start, so a reward that is still these minutes away is met
// at a later start, not at the first one.
constexpr float kFirstRewardMinutes = 4;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kCloseDelay = 0.5f;

}  // namespace

// --- A day

void DailyRewardFrame::CloseAll() {
    // Hides what the statuses show in turn, so that Init, drawing a frame again, has to switch on
    // just the parts of the new status.
    SetShown(imageEffectTransform, false);
    SetShown(claimText, false);
    SetShown(claimedText, false);
    SetShown(lockImage, false);
    button->interactable = false;
}

std::string DailyRewardFrame::GetHeaderText(DailyRewardFrameStatus status, int day) {
    if (status == DailyRewardFrameStatus::TAKEABLE) return Localization::GetTranslation("DailyReward_Today");
    return Localization::GetTranslation("DailyReward_Day") + std::to_string(day);
}

void DailyRewardFrame::Init(DailyRewardFrameStatus status, const DailyReward& reward, int day) {
    using enum DailyRewardFrameStatus;
    shownStatus = status;
    shownReward = reward;
    shownDay = day;
    CloseAll();
    itemImage->sprite = reward.rewardSprite;
    itemImage->color = kWhite;
    headerText->text = GetHeaderText(status, day);
    amountText->text = "x" + std::to_string(reward.amount);
    amountText->color = kWhite.WithAlpha(status == TAKEN ? 0.25f : 1);
    switch (status) {
        case TAKEN:
            SetShown(claimedText, true);
            itemImage->color.a = 0.35f;
            borderImage->sprite = takenBorderSprite;
            dayDividerImage->sprite = takenOrNotAvaibleDayDividerSprite;
            dayDividerImage->color = kWhite.WithAlpha(0.65f);
            break;
        case NOTAVAIBLE:
            SetShown(lockImage, true);
            borderImage->sprite = notAvailableBorderSprite;
            dayDividerImage->sprite = takenOrNotAvaibleDayDividerSprite;
            break;
        case TAKEABLE:
            SetShown(claimText, true);
            SetShown(imageEffectTransform, true);
            borderImage->sprite = takeableBorderSprite;
            dayDividerImage->sprite = takeableDayDividerSprite;
            // The seventh frame lives on from one opening to the next, so its old handler goes
            // first; otherwise one click would call Claim twice.
            button->OnClick.RemoveAll(this);
            button->OnClick.Add(this, &DailyRewardFrame::Claim);
            break;
    }
    button->interactable = status == TAKEABLE;
}

void DailyRewardFrame::Claim() {
    if (shownStatus != DailyRewardFrameStatus::TAKEABLE) return;
    const int day = shownDay;
    // Redrawing as TAKEN also sets shownStatus, so a second click stops at the check above, and
    // the button is off before the payment starts.
    Init(DailyRewardFrameStatus::TAKEN, shownReward, day);
    Tweens::Scale(Object(), 1.2f, 0.2f).SetEase(Ease::InOutSine).SetLoops(2, Loop::Yoyo);
    DailyRewardSystem::Instance()->GetReward(day, itemImage->Object().Position());
}

// --- The calendar

DateTime DailyRewardSystem::NextRewardTime() const {
    // A missing date reads as long past, so the calendar opens at the next check instead of
    // staying shut.
    return Save::GetDate(kNextRewardKey).value_or(DateTime());
}

void DailyRewardSystem::SetNextRewardTime(DateTime time) const {
    Save::SetDate(kNextRewardKey, time);
}

int DailyRewardSystem::Day() const {
    return std::max(0, Save::GetInt(kDayKey));
}

void DailyRewardSystem::SetDay(int day) const {
    Save::SetInt(kDayKey, day);
}

void DailyRewardSystem::OnStarted() {
    // A calendar under way goes on, even if the mark of the first opening is lost.
    if (!Save::Has(kFirstOpenKey)) {
        Save::SetInt(kFirstOpenKey, 1);
        if (!Save::Has(kNextRewardKey)) SetNextRewardTime(TrustedNow().AddMinutes(kFirstRewardMinutes));
        if (!Save::Has(kDayKey)) SetDay(0);
    }
    Start(CheckRoutine());
}

Routine DailyRewardSystem::CheckRoutine() {
    co_await Seconds(1);
    // Giving up here leaves the saved time untouched, so the reward stays due for a later start.
    if (GameManager::Instance()->gameStatus != GameStatus::MENU || TutorialController::Instance()->tutorialActive)
        co_return;
    if (TrustedNow() >= NextRewardTime()) OpenRewardPanel();
}

void DailyRewardSystem::Update() {
    remaningTime = static_cast<float>((NextRewardTime() - TrustedNow()).TotalSeconds());
}

void DailyRewardSystem::OpenRewardPanel() {
    if (rewardList.empty() || !dailyRewardPanel) return;
    // The next reward counts from this opening, not from the claim.
    SetNextRewardTime(TrustedNow().AddHours(dailyRewardHour));
    claimed = false;
    SceneObject& panel = dailyRewardPanel->Object();
    panel.SetActive(true);
    dailyRewardPanel->alpha = 0;
    dailyRewardPanel->interactable = false;

    // With Day() at 9, today is 2: indexes 0 and 1 are taken, 2 is takeable and 3 to 6 are locked.
    const int today = Day() % kDays;
    for (int index = 0; index < kDays; ++index) {
        Ref<DailyRewardFrame> frame =
            index == kDays - 1
                ? sevenRewardFrame
                : Instantiate(dailyRewardFramePrefab, rewardFrameParentTransform).Get<DailyRewardFrame>();
        currentDailyRewardFrames.push_back(frame);
        using enum DailyRewardFrameStatus;
        const DailyRewardFrameStatus status = index > today ? NOTAVAIBLE : index == today ? TAKEABLE : TAKEN;
        // A list shorter than the week repeats: with 5 rewards, index 6 shows the reward at index
        // 1.
        frame->Init(status, rewardList.at(index % Count(rewardList)), index + 1);
    }
    Tweens::Fade(*dailyRewardPanel, 1, kFadeInSeconds).OnComplete(this, [this] {
        dailyRewardPanel->interactable = true;
        SetShown(confettiParticle, true);
    });
}

void DailyRewardSystem::GetReward(int day, Vec3 from) {
    if (claimed) return;
    claimed = true;
    // `day` is the frame's number, counted from 1, so this finds the same entry that the opening
    // showed.
    const DailyReward& reward = rewardList.at((day - 1) % Count(rewardList));
    // The day moves on in the frame that pays, so a quit right after the claim can neither lose it nor pay it again.
    if (reward.rewardType == Zolvane::RewardType::CURRENCY) {
        CurrencyDropManager::Instance()->SpawnCurrency(from, ItemType::Gem, static_cast<float>(reward.amount), false,
                                                       true, TransactionPlacement::daily_login_reward);
    }
    SetDay(Day() + 1);
    After(kCloseDelay, [this] { ClosePanel(); });
}

void DailyRewardSystem::ClosePanel() {
    SetShown(confettiParticle, false);
    Tweens::Fade(*dailyRewardPanel, 0, kFadeOutSeconds).OnComplete(this, [this] {
        for (const Ref<DailyRewardFrame>& frame : currentDailyRewardFrames) {
            // The seventh frame belongs to the scene and is reused; the others were instantiated
            // for this opening.
            if (frame != sevenRewardFrame) frame->Object().Destroy();
        }
        currentDailyRewardFrames.clear();
        dailyRewardPanel->Object().SetActive(false);
    });
}
