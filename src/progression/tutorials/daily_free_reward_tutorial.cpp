/*
 * Leads the player from the menu to the shop's free rewards in one routine, which waits for the
 * shop panel to open and then for a claim. The done key is written near the end, so a run broken
 * off earlier leaves it unset.
 */
#include "progression/tutorials/daily_free_reward_tutorial.h"

#include <algorithm>

#include "engine/storage/save.h"
#include "engine/ui/scroll_view.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "liveops/league/leaderboard_helper.h"

namespace {

bool AnyFreeRewardClaimed() {
    return std::ranges::any_of(DailyFreeRewardSystem::Instance()->currentDailyFreeRewardDatas,
                               &DailyFreeRewardData::isClaimed);
}

}  // namespace

bool DailyFreeRewardTutorial::IsDue() {
    return !Save::Has(kDoneKey) && DailyFreeRewardSystem::Instance()->ClaimsAreFree();
}

Routine DailyFreeRewardTutorial::ExecuteTutorial() {
    if (Save::Has(kDoneKey)) co_return;
    co_await Frames(1);

    SetTutorialActive(true);
    LockBar(bottomShopButton);
    co_await Seconds(kSettleSeconds);

    Point(menuShopButtonArrow);
    co_await Until([this] { return shopPanel->ActiveSelf(); });

    StopPointing();
    co_await Frames(1);
    // Centres the list while it is still enabled, and leaves a frame before it is frozen and the
    // arrow placed.
    LeaderboardHelper::Instance()->CenterToTarget(*scrollRect, *targetTransform, 0, {}, false);
    co_await Frames(1);

    // The list stands still, so that the claim button stays where the hand points.
    scrollRect->SetEnabled(false);
    Point(claimButtonArrow);
    // One claimed reward is enough, whichever it is.
    co_await Until(AnyFreeRewardClaimed);

    scrollRect->SetEnabled(true);
    StopPointing();
    UnlockBar();
    Save::SetInt(kDoneKey, 1);
    SetTutorialActive(false);
}
