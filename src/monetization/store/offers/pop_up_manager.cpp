/*
 * Decides which offer the menu pushes at the player. A check runs a few frames after the start,
 * passes a row of gates (menu state, league panel, tutorial, level) and then tries the offers in a
 * fixed order. Due times and one-time flags live in the save, so pacing carries over between
 * launches. The functions that open an offer also store what the next check will read.
 */
#include "monetization/store/offers/pop_up_manager.h"

#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/ui/transition.h"
#include "loadout/drones/drone_manager.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_manager.h"
#include "progression/tutorials/tutorial_controller.h"

namespace {

constexpr char kNextPopUpKey[] = "NextPopUpShownTime";
constexpr char kNextDroneKey[] = "NextDroneShownTime";
constexpr char kNextFsKey[] = "NextFSPopUpShownTime";
constexpr char kShowPremiumKey[] = "showPremiumOfferPopUp";
constexpr char kFirstStartKey[] = "FirstStartForPopUp";
constexpr char kChampionsRushShownKey[] = "ChampionsRushOfferShown";

constexpr double kNoRvPacingMinutes = 6;
constexpr double kDronePacingMinutes = 6;
constexpr double kFsPacingDays = 5;
// Together with kQuietLevels this lets offers through at levels 3, 5 and from 7 on.
constexpr int kFirstLevel = 3;  // 0-based level indices
// The level must be above this. As 6 is a quiet level, the reminder first comes at 7.
constexpr int kDroneReminderAfter = 5;
constexpr int kChampionsRushLevel = 7;
constexpr int kQuietLevels[] = {4, 6};
constexpr int kFramesBeforeCheck = 3;

DateTime Now() {
    return DateTime::LocalNow();
}

// A missing or unreadable time is due: a second ago is stored and used.
DateTime ReadDue(const char* key) {
    if (const auto stored = Save::GetDate(key)) return *stored;
    const DateTime due = Now().AddSeconds(-1);
    Save::SetDate(key, due);
    return due;
}

// True from the due moment itself onwards.
bool Reached(DateTime due) {
    return (Now() - due).TotalSeconds() >= 0;
}

bool IsOwned(IAPProduct product) {
    return IAPManager::IsOwned(product);
}

// An unassigned pop-up is skipped, so callers need no check of their own.
void Open(const Ref<SceneObject>& popUp) {
    if (popUp) Transition::Show(*popUp);
}

}  // namespace

DateTime PopUpManager::NextPopUpShownTime() const {
    return ReadDue(kNextPopUpKey);
}
void PopUpManager::SetNextPopUpShownTime(DateTime time) const {
    Save::SetDate(kNextPopUpKey, time);
}
DateTime PopUpManager::NextDroneRememberTime() const {
    return ReadDue(kNextDroneKey);
}
void PopUpManager::SetNextDroneRememberTime(DateTime time) const {
    Save::SetDate(kNextDroneKey, time);
}
DateTime PopUpManager::NextFsRememberTime() const {
    return ReadDue(kNextFsKey);
}
void PopUpManager::SetNextFsRememberTime(DateTime time) const {
    Save::SetDate(kNextFsKey, time);
}

void PopUpManager::OnEnabled() {
    // Makes the premium pack the first in turn, without resetting a turn that is already stored.
    if (!Save::Has(kShowPremiumKey)) Save::SetInt(kShowPremiumKey, 1);
}

void PopUpManager::OnStarted() {
    Start(CheckSoon());
}

Routine PopUpManager::CheckSoon() {
    co_await Frames(kFramesBeforeCheck);
    CheckPopUps();
}

void PopUpManager::CheckPopUps() {
    if (GameManager::Instance()->gameStatus != GameStatus::MENU) return;
    if (leaguePanel && leaguePanel->ActiveInHierarchy()) return;
    if (TutorialController::Instance()->tutorialActive) return;  // no offer over a tutorial
    const int level = LevelManager::Level();
    if (level < kFirstLevel || std::ranges::find(kQuietLevels, level) != std::end(kQuietLevels)) return;

    // The level is tested first, so no due time is stored before the reminder can apply. With no
    // drone to upgrade the clock stays as it is, and the reminder comes at the first check that
    // finds one. There is no return after it, so another offer may open in the same check.
    if (level > kDroneReminderAfter && Reached(NextDroneRememberTime()) &&
        DroneManager::Instance()->AnyDroneUpgradeble()) {
        Open(droneRememberPopUp);
        SetNextDroneRememberTime(Now().AddMinutes(kDronePacingMinutes));
    }
    if (level >= kChampionsRushLevel && !Save::Has(kChampionsRushShownKey)) {
        Log::Error("ChampionsRushOfferShownLevel is{}", level);
        Open(championsRushOffer);
        Save::SetInt(kChampionsRushShownKey, 1);
        // Ends the check, leaving the first-visit flag and the no-ads clock untouched for the next
        // one.
        return;
    }
    // Stands before the first-visit offer so that an early check does not use up its flag. After a
    // no-ads offer at 12:00, a launch at 12:03 shows neither offer, and the flag still holds at
    // 12:07.
    if ((Now() - NextPopUpShownTime()).TotalSeconds() <= 0) return;
    // A pack offer does not move the no-ads clock, so the next check may already show the no-ads
    // offer.
    if (ShowFirstVisitOffer()) return;
    if (!IsOwned(IAPProduct::NoRewardedVideo)) ShowNoRvPopup();
}

// The first visit of a launch offers a pack, the premium and the starter one in turn from launch to launch.
bool PopUpManager::ShowFirstVisitOffer() {
    if (Save::GetInt(kFirstStartKey) != 1) return false;
    // Cleared even when both packs are owned; the check then goes on to the no-ads offer.
    Save::SetInt(kFirstStartKey, 0);
    showPremiumOfferPopUp = Save::GetInt(kShowPremiumKey, 1) == 1;
    const bool premiumOwned = IsOwned(IAPProduct::PremiumPack);
    const bool starterOwned = IsOwned(IAPProduct::StarterPack);
    if (showPremiumOfferPopUp) {
        // Showing a pack hands the turn to the other one. If premium is owned, starter steps in
        // and stores 1 again, so starter is offered at each launch until it is owned too.
        if (!premiumOwned) return ShowPremiumOfferPopup(), true;
        if (!starterOwned) return ShowStarterOfferPopup(), true;
    } else {
        if (!starterOwned) return ShowStarterOfferPopup(), true;
        if (!premiumOwned) return ShowPremiumOfferPopup(), true;
    }
    return false;
}

void PopUpManager::ShowNoRvPopup() {
    Open(noRvPopup);
    SetNextPopUpShownTime(Now().AddMinutes(kNoRvPacingMinutes));
}

void PopUpManager::ShowPremiumOfferPopup() {
    Open(AdsControlManager::HasForcedAds() ? premiumOfferPopUpWithFS : premiumOfferPopup);
    Save::SetInt(kShowPremiumKey, 0);
}

void PopUpManager::ShowStarterOfferPopup() {
    Open(AdsControlManager::HasForcedAds() ? starterOfferWithFS : starterOfferPopup);
    Save::SetInt(kShowPremiumKey, 1);
}

bool PopUpManager::ShowFsOfferPopup() {
    if (!Reached(NextFsRememberTime())) return false;
    // The first call finds no stored time, counts as due and opens the offer; shown on day 1, it
    // is next due on day 6.
    SetNextFsRememberTime(Now().AddDays(kFsPacingDays));
    Open(fsOfferPopup);
    return true;
}

void PopUpManager::OpenBuyPanel() {
    Open(rvPopUpsBuyPanel);
}

bool PopUpManager::IsFsOfferOpen() const {
    // The purchase panel counts as well, because OpenBuyPanel leads there from the offer.
    return (fsOfferPopup && fsOfferPopup->ActiveSelf()) || (rvPopUpsBuyPanel && rvPopUpsBuyPanel->ActiveSelf());
}

bool PopUpManager::CloseAllPopUps() {
    bool closed = false;
    // A new offer must be added to this list to be closed with the others. The purchase panel and
    // the league panel are not in it and stay as they are.
    for (const Ref<SceneObject>& popUp : {noRvPopup, championsRushOffer, premiumOfferPopup, premiumOfferPopUpWithFS,
                                          starterOfferPopup, starterOfferWithFS, droneRememberPopUp, fsOfferPopup}) {
        if (!popUp || !popUp->ActiveSelf()) continue;
        Transition::Hide(*popUp);
        closed = true;
    }
    return closed;
}
