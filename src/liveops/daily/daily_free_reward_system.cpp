/*
 * Draws, stores and pays out a row of four rewards. At start the stored row is loaded or a new one
 * drawn, the frames are filled from it, and UpdateLogic sets the button, icon and timer. A press
 * leads to GetReward, directly for a free claim or through an advertisement otherwise, which pays
 * the first unclaimed slot, saves the row and then unlocks the next. The slots' isClaimed flags
 * are the shared state: the current slot is always worked out from them, never stored.
 */
#include "liveops/daily/daily_free_reward_system.h"

#include <algorithm>
#include <array>

#include "core/economy/currency_drop_manager.h"
#include "core/events/event_bus.h"
#include "core/events/game_events.h"
#include "core/localization/localization.h"
#include "core/localization/placeholders.h"
#include "core/menu/menu_button_controller.h"
#include "core/run/level_manager.h"
#include "core/startup/network_time.h"
#include "engine/math/random.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "monetization/ads/ads_control_manager.h"
#include "progression/rewards/level_reward_loader_manager.h"

namespace {

// One factor per slot, so later slots pay more: a gemAmount of 20 gives 20, 30, 50 or 85 depending
// on where the gem slot lands. The length also sets kSlots, and a stored row of another length is
// discarded.
constexpr std::array kMultipliers{1.0f, 1.5f, 2.5f, 4.25f};
constexpr int kSlots = static_cast<int>(kMultipliers.size());
// Boss cells do not depend on the level reward: the first slot pays 3, the last 4.25 times that,
// 12.75 rounded to 13.
constexpr float kBossCellBase = 3;
constexpr float kStepSeconds = 0.2f;

// Returns -1 once the whole row is claimed; callers use that both as a test and as an index that
// matches no slot.
int FirstUnclaimed(const std::vector<DailyFreeRewardData>& row) {
    const auto found = std::ranges::find(row, false, &DailyFreeRewardData::isClaimed);
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

// Twice by fresh random keys, as the rows have always been shuffled.
std::vector<DailyFreeRewardType> Shuffled(std::vector<DailyFreeRewardType> kinds) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::pair<float, DailyFreeRewardType>> keyed;
        for (DailyFreeRewardType kind : kinds) keyed.emplace_back(Random().Value(), kind);
        std::ranges::stable_sort(keyed, {}, &std::pair<float, DailyFreeRewardType>::first);
        for (int index = 0; index < Count(kinds); ++index) kinds[index] = keyed[index].second;
    }
    return kinds;
}

}  // namespace

DateTime DailyFreeRewardSystem::NextRewardTime() const {
    return Save::GetDate(key).value_or(DateTime());
}

void DailyFreeRewardSystem::SetNextRewardTime(DateTime time) const {
    Save::SetDate(key, time);
}

void DailyFreeRewardSystem::OnStarted() {
    // Allows one button report from ReportButtonShown per start.
    showFlag = false;
    const bool open = LevelManager::Level() >= kFirstLevel;
    SetShown(dailyFreeRewardPanelTransform, open);
    if (open) {
        // The row must exist before the frames, which are filled from it. Below kFirstLevel
        // neither step runs and the panel stays hidden.
        CalculateRewardData();
        UpdateFrames();
    }
    MenuButtonController::Instance()->Entry(PanelType::SHOP).OnPanelEnabled.Add(this, [this](bool enabled) {
        if (enabled) ReportButtonShown();
    });
}

void DailyFreeRewardSystem::ReportButtonShown() {
    // Reports only while both the button and its advertisement icon are visible, so a free claim,
    // which hides the icon, is not counted as an offered advertisement. The flag is set only after
    // a real report, so an early call leaves a later one possible.
    if (showFlag || !claimButton || !claimButton->Object().ActiveInHierarchy() || !claimAdIcon ||
        !claimAdIcon->ActiveInHierarchy())
        return;
    AdsControlManager::Instance()->RewardedVideoButtonShown(kPlacement);
    showFlag = true;
}

void DailyFreeRewardSystem::CalculateRewardData() {
    // An unreadable row, or one without its four slots, is drawn anew.
    const std::vector<DailyFreeRewardData> stored =
        DailyFreeRewardSerialized::FromText(Save::GetString(kDataKey)).dailyFreeRewardDatas;
    // The stored row is kept only if text, slot count and date are all present and the deadline
    // has not passed. The date is tested on its own because NextRewardTime turns a missing one
    // into a default DateTime.
    if (Save::Has(kDataKey) && Count(stored) == kSlots && Save::GetDate(key) && TrustedNow() <= NextRewardTime()) {
        currentDailyFreeRewardDatas = stored;
    } else {
        CalculateNewRewardDatas();
    }
}

void DailyFreeRewardSystem::CalculateNewRewardDatas() {
    currentLevelReward = LevelRewardLoaderManager::Instance()->GetTotalProgressRewards(LevelManager::Level());
    using enum DailyFreeRewardType;
    // With cards available the row holds two gems, a card and a boss cell; without them a third
    // gem takes the card's place. Card is added only for a non-empty list, which the random pick
    // further down relies on.
    std::vector<DailyFreeRewardType> kinds{Gem, Gem};
    if (!currentLevelReward.cardRewardInformations.empty()) kinds.push_back(Card);
    kinds.push_back(BossCell);
    while (Count(kinds) < kSlots) kinds.push_back(Gem);
    kinds = Shuffled(kinds);

    currentDailyFreeRewardDatas.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        const float multiplier = kMultipliers[slot];
        DailyFreeRewardData& data = currentDailyFreeRewardDatas.emplace_back();
        switch (kinds[slot]) {
            case Gem:
                data = DailyFreeRewardData::Of(ItemType::Gem,
                                               Round(multiplier * static_cast<float>(currentLevelReward.gemAmount)));
                break;
            case BossCell: data = DailyFreeRewardData::Of(ItemType::BossCell, Round(multiplier * kBossCellBase)); break;
            case Card: {
                const CardRewardInformation& grant = Random().Pick(currentLevelReward.cardRewardInformations);
                // At least one card is granted, even if the product rounds to 0; a grant of 4 in
                // the third slot gives 10.
                const int amount = std::max(1, RoundToInt(multiplier * static_cast<float>(grant.amount)));
                data = DailyFreeRewardData::Of(CardRewards{{grant.key, amount}});
                break;
            }
        }
    }
    // Row and deadline are written together, since CalculateRewardData needs both to accept the
    // row at the next start.
    Save::SetString(kDataKey, DailyFreeRewardSerialized{currentDailyFreeRewardDatas}.ToText());
    SetNextRewardTime(TrustedNow().AddHours(24));
}

void DailyFreeRewardSystem::UpdateFrames() {
    // When everything is claimed this is -1, so no frame is shown as current.
    const int current = FirstUnclaimed(currentDailyFreeRewardDatas);
    for (int index = 0; index < Count(dailyFreeRewardFrames) && index < Count(currentDailyFreeRewardDatas); ++index)
        dailyFreeRewardFrames[index]->Init(currentDailyFreeRewardDatas[index], index == current);
    UpdateLogic();
}

bool DailyFreeRewardSystem::ClaimsAreFree() const {
    // The key is written after the first free claim and not removed here, so a new row does not
    // bring the free claim back.
    return !Save::Has(kFirstTimeKey);
}

void DailyFreeRewardSystem::UpdateLogic() {
    SetShown(adsNotAvaibleTransform, false);
    AdsControlManager& ads = *AdsControlManager::Instance();
    if (FirstUnclaimed(currentDailyFreeRewardDatas) >= 0) {
        allRewardsClaimed = false;
        SetShown(remaningTimeText, false);
        SetShown(claimButton, true);
        // Either a loaded advertisement or the waiver of advertisements is enough to enable the
        // button.
        const bool ready = ads.IsRewardedReady() || ads.AreRewardsFree();
        claimButton->interactable = ready;
        SetShown(shopExc, ready);
        SetShown(adsNotAvaibleTransform, !ready);
        SetShown(claimAdIcon, true);
    } else {
        allRewardsClaimed = true;
        SetShown(remaningTimeText, true);
        SetShown(claimButton, false);
        SetShown(shopExc, false);
    }
    // Must come after the branch above, because it overrides the advertisement state: the free
    // claim needs no icon and no loaded video.
    if (ClaimsAreFree() && !allRewardsClaimed) {
        SetShown(claimAdIcon, false);
        claimButton->interactable = true;
        SetShown(shopExc, true);
        SetShown(adsNotAvaibleTransform, false);
    }
}

void DailyFreeRewardSystem::GetRewardButtonPressed() {
    Tweens::Sequence(this)
        .Append(Tweens::Scale(claimButton->Object(), 0.85f, 0.2f).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(claimButton->Object(), 1, 0.2f).SetEase(Ease::OutBack));
    // Checked after the tween starts, so the button still reacts to a press when nothing is left
    // to claim.
    if (FirstUnclaimed(currentDailyFreeRewardDatas) < 0) return;
    if (ClaimsAreFree()) {
        GetReward();
        // The icon must be visible before ReportButtonShown, which otherwise returns early. The
        // key is set before the delayed UpdateLogic runs, so that call already asks for an
        // advertisement for the next slot.
        SetShown(claimAdIcon, true);
        Save::SetInt(kFirstTimeKey, 1);
        ReportButtonShown();
        return;
    }
    AdsControlManager& ads = *AdsControlManager::Instance();
    if (!ads.IsRewardedReady() && !ads.AreRewardsFree()) return;
    ads.ShowRewarded(
        this,
        [this] {
            // The slot is looked up when the reward arrives, not when the button was pressed. If
            // one remains, the button counts as offered again, and this report does not go through
            // showFlag.
            GetReward();
            if (FirstUnclaimed(currentDailyFreeRewardDatas) >= 0)
                AdsControlManager::Instance()->RewardedVideoButtonShown(kPlacement);
        },
        [] {}, kPlacement);
}

void DailyFreeRewardSystem::GetReward() {
    const int index = FirstUnclaimed(currentDailyFreeRewardDatas);
    if (index < 0) return;
    DailyFreeRewardData& data = currentDailyFreeRewardDatas[index];
    // Published before payment, while the slot is still marked unclaimed.
    EventBus::Publish(GameEvents::CollectDailyFreeRewardEvent{index});
    if (!data.cardAmounts.empty()) {
        GrantCards(data.Cards());
    } else {
        const Vec3 from = dailyFreeRewardFrames.at(index)->icon->Object().Position();
        CurrencyDropManager::Instance()->SpawnCurrency(from, data.itemType, data.amount, false, true,
                                                       TransactionPlacement::daily_free_reward);
    }
    data.isClaimed = true;
    // Blocks further presses during the animation; UpdateLogic decides again after 0.2 seconds for
    // the last slot, or 0.4 for the others.
    claimButton->interactable = false;
    dailyFreeRewardFrames.at(index)->Claim();
    // Stored in the frame that pays it.
    SaveCurrentData();

    // In a row of four, index 3 is the last, and no following frame is looked up.
    const bool last = index + 1 >= Count(currentDailyFreeRewardDatas);
    After(kStepSeconds, [this, index, last] {
        if (last) return UpdateLogic();
        dailyFreeRewardFrames.at(index + 1)->Unlock();
        After(kStepSeconds, [this] { UpdateLogic(); });
    });
}

void DailyFreeRewardSystem::SaveCurrentData() const {
    if (currentDailyFreeRewardDatas.empty()) return;
    Save::SetString(kDataKey, DailyFreeRewardSerialized{currentDailyFreeRewardDatas}.ToText());
}

void DailyFreeRewardSystem::Update() {
    if (!allRewardsClaimed || !remaningTimeText) return;
    // Never below zero: the row is drawn again at the next start.
    const double seconds = std::max(0.0, (NextRewardTime() - TrustedNow()).TotalSeconds());
    // Whole seconds split into hours, minutes and seconds: 3725 becomes 1, 2 and 5.
    const int whole = static_cast<int>(seconds);
    remaningTimeText->text =
        FillIn(Localization::GetTranslation("REFRESHES_IN"), whole / 3600, whole % 3600 / 60, whole % 60);
}
