/*
 * Drives the league panel's widgets: the pinned copy of the player's row, the two reward pop-ups
 * and the ladder of leagues. The strip compares the real row with the scroll view in LateUpdate
 * and slides in or out as needed. Each pop-up is filled by Init; a press on its button then pays
 * the slots, stores the claim, and after a delay tells LeaderboardManager to go on. On the ladder,
 * a tap on a reward button toggles its list of rewards and closes the others.
 */
#include "liveops/league/league_screens.h"

#include "core/economy/currency_drop_manager.h"
#include "core/localization/localization.h"
#include "core/numbers/format_number.h"
#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/scene/routine.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/leaderboard_manager.h"
#include "liveops/tasks/star_track.h"
#include "progression/rewards/level_reward.h"

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr float kSlideSeconds = 0.2f;
constexpr float kClaimShownSeconds = 2.5f;  // the claimed slots stay in sight while their pickups fly

// Every slot of a row of rewards: cards to their keys, currency as pickups that are kept in the save in flight.
void HandOut(const std::vector<DailyFreeRewardData>& slots, const std::vector<Ref<DailyFreeRewardFrame>>& frames,
             TransactionPlacement placement) {
    // Neither the slot's isClaimed nor the frame's state is checked here, so the callers must
    // prevent a second payment; they do it by disabling the button first.
    for (int index = 0; index < Count(slots) && index < Count(frames); ++index) {
        const DailyFreeRewardData& slot = slots[index];
        // Card amounts decide the kind of slot: one that has both cards and a currency amount pays
        // the cards alone.
        if (!slot.cardAmounts.empty()) {
            GrantCards(slot.Cards());
        } else {
            CurrencyDropManager::Instance()->SpawnCurrency(frames[index]->icon->Object().Position(), slot.itemType,
                                                           slot.amount, false, true, placement);
        }
        frames[index]->Claim();
    }
}

void ShowSlots(const std::vector<DailyFreeRewardData>& slots, const std::vector<Ref<DailyFreeRewardFrame>>& frames) {
    // Frames keep their state from an earlier Init, so all are hidden first. With five frames and
    // two slots, the last three stay hidden.
    for (const auto& frame : frames) SetShown(frame, false);
    for (int index = 0; index < Count(slots) && index < Count(frames); ++index) {
        SetShown(frames[index], true);
        frames[index]->Init(slots[index], true);
    }
}

}  // namespace

// --- The pinned row

void LeaderboardRealPlayerShowAlways::OnStarted() {
    Rebind();
    // Without animation this takes effect at once, so LateUpdate starts from a closed strip and
    // opens it if the real row is out of view.
    Close(false);
    if (!button) {
        button = Object().Get<Button>();
        if (button) {
            button->OnClick.Add(this, [this] {
                // Tested at the tap, as Rebind can change or clear the row after the handler is
                // added.
                if (realPlayerTransform)
                    LeaderboardHelper::Instance()->CenterToTarget(
                        *scrollRect, *realPlayerTransform->Object().Get<UiRect>(), 0.5f, {}, true);
            });
        }
    }
}

void LeaderboardRealPlayerShowAlways::Rebind() {
    // Cleared first, so that a list without the player leaves no stale row behind; LateUpdate then
    // does nothing.
    realPlayerTransform = {};
    for (const auto& row : rows) {
        if (row->leaderboardPlayerInfo.IsRealPlayer()) realPlayerTransform = row;
    }
    if (realPlayerTransform) leaderboardPlayerInfo->Initiliaze(realPlayerTransform->leaderboardPlayerInfo);
}

// Any overlap counts as visible, while edges that merely touch do not. With a view from y 0 to
// 500, a row from 480 to 560 is visible and one from 500 to 580 is not. World bounds are used
// because the row and the viewport need not share a parent.
bool LeaderboardRealPlayerShowAlways::IsVisibleInScrollRect(const UiRect& item) const {
    const Bounds row = item.WorldBounds();
    const Bounds view = scrollRect->Viewport().WorldBounds();
    return row.min.y < view.max.y && view.min.y < row.max.y && row.min.x < view.max.x && view.min.x < row.max.x;
}

void LeaderboardRealPlayerShowAlways::LateUpdate() {
    // No new decision is made during a slide. If the row crosses the edge meanwhile, the first
    // LateUpdate after arrival starts the opposite slide.
    if (!realPlayerTransform || animationFlag) return;
    isVisible = IsVisibleInScrollRect(*realPlayerTransform->Object().Get<UiRect>());
    if (isVisible && !isClosed) Close(true);
    if (!isVisible && isClosed) Open(true);
}

void LeaderboardRealPlayerShowAlways::Open(bool withAnimation) {
    Slide(kOpenY, withAnimation, true);
}

void LeaderboardRealPlayerShowAlways::Close(bool withAnimation) {
    Slide(kClosedY, withAnimation, false);
}

// Both directions end in `arrive`, the one place that changes isClosed and lowers animationFlag.
// An animated slide therefore still reports its old state until it has finished.
void LeaderboardRealPlayerShowAlways::Slide(float y, bool withAnimation, bool open) {
    UiRect& strip = *Object().Get<UiRect>();
    animationFlag = true;
    auto arrive = [this, open] {
        isClosed = !open;
        animationFlag = false;
    };
    if (!withAnimation) {
        strip.SetAnchoredPosition({strip.AnchoredPosition().x, y});
        return arrive();
    }
    strip.MoveTo({strip.AnchoredPosition().x, y}, kSlideSeconds)
        .SetEase(open ? Ease::OutBounce : Ease::InSine)
        .OnComplete(this, arrive);
}

// --- The pop-ups

void LeaderboardPopUp::Init(const std::string& name, int order, std::vector<DailyFreeRewardData> rewards) {
    Log::Error("0 LeaderboardPopUp Init called!");
    nametext->text = name;
    orderText->text = GetOrdinalString(order);
    dailyFreeRewardDatas = std::move(rewards);
    ShowSlots(dailyFreeRewardDatas, dailyFreeRewardFrames);
    claimButton->interactable = true;
    // Init can run again on the same pop-up. Without the removal, handlers would pile up and one
    // press would pay several times.
    claimButton->OnClick.RemoveAll(this);
    claimButton->OnClick.Add(this, &LeaderboardPopUp::ClaimButtonPressed);
}

// `order` counts from 0, so order 0 is passed on as place 1.
std::string LeaderboardPopUp::GetOrdinalString(int order) {
    return FormatNumber::PlaceText(order + 1);
}

void LeaderboardPopUp::ClaimButtonPressed() {
    // Disabled before anything is paid, since the pop-up stays up for the whole delay and a second
    // press would pay again.
    claimButton->interactable = false;
    // With nothing to hand out there are no pickups to wait for, so the manager is told at once.
    if (dailyFreeRewardDatas.empty()) return LeaderboardManager::Instance()->LeagueRewardClamied();
    // The rank reward and the claim are stored in the one frame, so a quit can neither pay it twice nor lose the
    // step that the rank earned.
    HandOut(dailyFreeRewardDatas, dailyFreeRewardFrames, TransactionPlacement::leaderboard);
    LeaderboardManager::Instance()->StoreResultClaim();
    // The callback captures nothing from the pop-up and so does not depend on it still being
    // there.
    AfterRealtime(kClaimShownSeconds, [] { LeaderboardManager::Instance()->LeagueRewardClamied(); });
}

void LeaderboardWinLeagueRewardPopUp::Init(const std::string& name, std::vector<DailyFreeRewardData> rewards,
                                           int leagueIndex) {
    nametext->text = name;
    dailyFreeRewardDatas = std::move(rewards);
    ShowSlots(dailyFreeRewardDatas, dailyFreeRewardFrames);
    for (const auto& picture : newLeagueTransforms) SetShown(picture, false);
    // The clamp keeps the index inside the list: with six pictures, league -1 shows entry 0, and
    // league 5 or above shows entry 5.
    if (!newLeagueTransforms.empty())
        SetShown(newLeagueTransforms.at(std::clamp(leagueIndex + 1, 0, Count(newLeagueTransforms) - 1)), true);
    claimButton->interactable = true;
    claimButton->OnClick.RemoveAll(this);
    claimButton->OnClick.Add(this, &LeaderboardWinLeagueRewardPopUp::ClaimButtonPressed);
}

void LeaderboardWinLeagueRewardPopUp::ClaimButtonPressed() {
    claimButton->interactable = false;
    // As in the other pop-up, an empty reward skips both the payout and the delay.
    if (dailyFreeRewardDatas.empty()) return LeaderboardManager::Instance()->PromotionRewardClaimed();
    HandOut(dailyFreeRewardDatas, dailyFreeRewardFrames, TransactionPlacement::leaderboard_promotion_reward);
    LeaderboardManager::Instance()->StorePromotion();  // with its reward, once
    AfterRealtime(kClaimShownSeconds, [] { LeaderboardManager::Instance()->PromotionRewardClaimed(); });
}

// --- The ladder

void LeagueRewardButton::OnCreated() {
    if (!button) button = Object().Get<Button>();
    if (button) {
        button->OnClick.Add(this, [this] {
            if (rewardFrame && rewardFrame->ActiveSelf()) {
                CloseRewardFrame();
            } else {
                OpenRewardFrame();
            }
        });
    }
}

// The other buttons are looked for under the grandparent, which covers the neighbouring entries of
// the ladder. That search can also find this button, so its own frame must be shown after the
// loop.
void LeagueRewardButton::OpenRewardFrame() {
    const Ref<SceneObject> parent = Object().Parent();
    if (const Ref<SceneObject> grandparent = parent ? parent->Parent() : Ref<SceneObject>()) {
        for (const auto& other : grandparent->GetAllInChildren<LeagueRewardButton>()) other->CloseRewardFrame();
    }
    SetShown(rewardFrame, true);
}

void LeagueRewardButton::CloseRewardFrame() {
    SetShown(rewardFrame, false);
}

void LeagueRewardButton::InitiliazeRewards(const std::vector<DailyFreeRewardData>& rewards, bool isCurrent) {
    for (int index = 0; index < Count(dailyFreeRewardFrames) && index < Count(rewards); ++index)
        dailyFreeRewardFrames[index]->Init(rewards[index], isCurrent);
}

// Also hides the arrow and the reward, so EnableArrow and EnableReward have to be called after
// this, or their effect is lost.
void LeagueVisualController::Enable(bool isEnabled) {
    SetShown(activeTransform, isEnabled);
    SetShown(deactiveTransform, !isEnabled);
    if (arrow) SetShown(arrow, false);
    if (reward) SetShown(reward, false);
}

void LeagueVisualController::EnableArrow(bool isDone) {
    if (!arrow) return;
    SetShown(arrow, true);
    arrow->color = isDone ? kGreen : Color{0.71f, 0.71f, 0.71f, 1};
}

void LeagueVisualController::EnableReward(bool isEnabled) {
    if (reward) SetShown(reward, isEnabled);
}

void LeagueVisualController::InitiliazeRewards(const std::vector<DailyFreeRewardData>& rewards, bool isCurrent) {
    if (reward) reward->InitiliazeRewards(rewards, isCurrent);
}

void LeaderBoardCloseButton::OnStarted() {
    Object().Get<Button>()->OnClick.Add(this, [] { LeaderboardManager::Instance()->ClosePanel(); });
}

void LeaguePromotionPanel::OnEnabled() {
    // Reset at each enabling, so the panel grows from nothing every time it is shown.
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), 1, 0.35f).SetEase(Ease::OutBack);
}

void LeaguePromotionPanel::ClaimBonus() {
    const Ref<ChestRewardPanel> chest = UIManager::Instance()->chestRewardPanel;
    if (chest) chest->Object().SetActive(true);
    Object().SetActive(false);
    Save::SetInt("LeaguePromotion", 0);
}
