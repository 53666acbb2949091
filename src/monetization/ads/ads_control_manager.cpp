/*
 * Decides whether forced and rewarded advertisements may play, plays them and answers the caller
 * through callbacks. A forced one must pass the purchase, level and grace period checks, and may
 * first wait for an offer to close. A rewarded one pays at once while rewards are free, otherwise
 * after the video has closed and the game has focus. Purchases and the end of the time without
 * rewarded videos are kept in the save, and a routine refreshes the countdown labels while the
 * shop is the active panel.
 */
#include "monetization/ads/ads_control_manager.h"

#include "core/analytics/event_manager.h"
#include "core/events/event_bus.h"
#include "core/localization/localization.h"
#include "core/menu/menu_button_controller.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/startup/network_time.h"
#include "core/startup/remote_records.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/ui/text.h"
#include "monetization/store/offers/pop_up_manager.h"

namespace {

// An advertisement can outlast the screen that asked for it, so the callback is dropped if its
// owner is gone by then. An empty callback is allowed and does nothing.
template <class... Args>
std::function<void(Args...)> WhileAlive(const Tracked* owner, std::function<void(Args...)> callback) {
    return [owner = Handle(owner), callback = std::move(callback)](Args... args) {
        if (callback && owner.Alive()) callback(args...);
    };
}

void ReportRewarded(const std::string& eventName, const std::string& rewardedType) {
    EventManager::Instance()->TrackEvent(eventName, LevelManager::Level(),
                                         Json::Object({{"RewardedType", rewardedType}}));
}

// Seconds show only below one day: 49 and a half hours give "2d 1h 30m", five hours give "5h 0m
// 0s".
std::string CountdownText(TimeSpan left) {
    if (left.Days() <= 0) return fmt::format("{}h {}m {}s", left.Hours(), left.Minutes(), left.Seconds());
    return fmt::format("{}d {}h {}m", left.Days(), left.Hours(), left.Minutes());
}

}  // namespace

void AdsControlManager::OnCreated() {
    MenuButtonController::Instance()->OnPanelActivated.Add(this, &AdsControlManager::OnPanelActivated);
    EventBus::Subscribe<GameEvents::OnChromePromotionRewardClaimedEvent>(
        this, &AdsControlManager::OnChromePromotionRewardClaimed);
}

void AdsControlManager::OnEnabled() {
    // Called for its side effect: the first call stores the date from which the grace period
    // counts.
    FirstOpenedTime();
    Pellory::SubscribeOnRewardedVideoLoaded(this, [this](bool) { OnRewardedVideoLoaded(); });
}

void AdsControlManager::OnDisabled() {
    Pellory::UnSubscribeOnRewardedVideoLoaded(this);
}

bool AdsControlManager::IsOwnedNoRV() const {
    return Save::GetFlag(kNoRvKey);
}

bool AdsControlManager::IsOwnedNoForcedAds() const {
    return Save::GetFlag(kNoForcedAdsKey);
}

bool AdsControlManager::HasForcedAds() {
    return Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials() &&
           Save::GetInt(kNoForcedAdsKey) == 0;
}

void AdsControlManager::OnChromePromotionRewardClaimed(const GameEvents::OnChromePromotionRewardClaimedEvent&) {
    Save::SetFlag(kNoForcedAdsKey, true);
}

DateTime AdsControlManager::FirstOpenedTime() {
    // The object's name is part of the key, so renaming the object starts a new grace period.
    const std::string key = "FirstOpenedTime" + Object().name;
    if (!Save::GetDate(key)) Save::SetDate(key, DateTime::UtcNow());
    return *Save::GetDate(key);
}

bool AdsControlManager::IsInterstitialAllowed() {
    if (GameManager::Instance()->gameType == GameType::PVP || IsOwnedNoRV() || IsOwnedNoForcedAds()) return false;
    const auto start = Pellory::GetItemOrDefault<ForcedAdsEnableLevelAndGracePeriod>();
    // The grace period is compared in hours: 2 days must reach 48 full hours, whatever the
    // calendar day.
    return LevelManager::Level() >= start.level &&
           (DateTime::UtcNow() - FirstOpenedTime()).TotalHours() >= start.gracePeriodDay * 24.0 &&
           Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials();
}

// The callback gets false when nothing may play. The offer stands last in the condition because
// asking for it can open it, which should happen only when an advertisement is ready to follow.
void AdsControlManager::ShowInterstitial(const Tracked* owner, std::function<void(bool)> callback) {
    callback = WhileAlive(owner, std::move(callback));
    if (!IsInterstitialAllowed()) return callback(false);
    // Before the advertisement, now and then, the offer to be rid of them.
    if (Pellory::AreInterstitialDisplayConditionsMet() && Pellory::IsInterstitialAvailable() &&
        PopUpManager::Instance()->ShowFsOfferPopup()) {
        Start(InterstitialAfterOffer(callback));
        return;
    }
    PlayInterstitial(callback);
}

Routine AdsControlManager::InterstitialAfterOffer(std::function<void(bool)> callback) {
    co_await Until([] { return !PopUpManager::Instance()->IsFsOfferOpen(); });
    // Checked again because the player may have bought the removal in the offer that just closed.
    if (IsOwnedNoRV() || IsOwnedNoForcedAds()) {
        callback(false);
    } else {
        PlayInterstitial(callback);
    }
}

void AdsControlManager::PlayInterstitial(std::function<void(bool)> callback) {
    Pellory::ShowInterstitial(this, [this, callback](bool shown) {
        OnInterstitialClosed();
        callback(shown);
    });
}

bool AdsControlManager::IsRewardedReady() const {
    return IsOwnedNoRV() || Pellory::IsRewardedVideoAvailable();
}

void AdsControlManager::OnRewardedVideoLoaded() {
    // Listeners hear only of changes. Past this line the stored state differs from the present
    // one, so flipping it brings it up to date.
    if (IsRewardedReady() == _lastRewardedReadyState) return;
    _lastRewardedReadyState = !_lastRewardedReadyState;
    OnRewardedReadyChanged();
}

void AdsControlManager::RewardedVideoButtonShown(const std::string& rewardedType) {
    if (!IsOwnedNoRV()) Pellory::OnRewardedVideoButtonShown(rewardedType);
}

// True means that the reward was paid or a video was requested, not that it was earned: onFailed
// can still come later. False comes after onFailed has already been called.
bool AdsControlManager::ShowRewarded(const Tracked* owner, Action onRewardClaim, Action onFailed,
                                     const std::string& rewardedType) {
    onRewardClaim = WhileAlive(owner, std::move(onRewardClaim));
    onFailed = WhileAlive(owner, std::move(onFailed));
    if (AreRewardsFree()) {
        onRewardClaim();
        return true;
    }
    if (!IsRewardedReady()) {
        onFailed();
        return false;
    }
    Save::SetInt("NoRvPopUpCanDisplay", 1);
    auto onClosed = [=, this](bool rewardEarned) {
        ReportRewarded("RewardedShow", rewardedType);
        if (rewardEarned) {
            Start(GrantWhenFocused(onRewardClaim, rewardedType));
        } else {
            onFailed();
            ReportRewarded("RewardedFailed", rewardedType);
        }
    };
    Pellory::ShowRewardedVideo(this, onClosed, rewardedType);
    return true;
}

// The type is taken by value because the routine outlives the callback that starts it, and a
// reference could dangle across the wait. The event goes out last, so its listeners run after the
// claim.
Routine AdsControlManager::GrantWhenFocused(Action onRewardClaim, std::string rewardedType) {
    while (!hasFocus) co_await NextFrame();
    OnRewardedClosed();
    onRewardClaim();
    ReportRewarded("RewardedCompleted", rewardedType);
    EventBus::Publish(GameEvents::RewardedAdCompletedEvent{rewardedType});
}

DateTime AdsControlManager::NoRvEndTime() const {
    return Save::GetDate(NO_RV_END_TIME_KEY).value_or(DateTime());
}

bool AdsControlManager::IsNoRVStillValid() const {
    return TrustedNow() < NoRvEndTime();
}

void AdsControlManager::AddNoRvHours(int hours) {
    // Time left is extended, and time that has run out restarts from now: with 3 hours left,
    // adding 24 gives 27; if it ended yesterday, it gives 24.
    const DateTime end = std::max(TrustedNow(), NoRvEndTime()).AddHours(hours);
    Save::SetDate(NO_RV_END_TIME_KEY, end);
    Log::Error("Update NoRV End Time: {}", end.ToIsoText());
}

void AdsControlManager::OnPanelActivated(PanelType panel) {
    if (panel != PanelType::SHOP) {
        // Leaving the shop stops the refresh, and a repeated opening finds the routine running and
        // starts no second one.
        timerRoutine.Stop();
    } else if (!timerRoutine) {
        timerRoutine = Start(RefreshCountdown());
    }
}

Routine AdsControlManager::RefreshCountdown() {
    while (true) {
        UpdateRemaningText();
        co_await Seconds(1);
    }
}

void AdsControlManager::UpdateRemaningText() {
    // Worked out anew at each tick, so the labels hide within about a second of the end, or of a
    // permanent purchase.
    const bool counting = IsNoRVStillValid() && !IsOwnedNoRV();
    for (const auto& label : noRvRemainingTimeTexts) {
        SetShown(label, counting);
        if (!counting) continue;
        label->text =
            Localization::GetTranslation("No_Rv_Remaning_Time") + " " + CountdownText(NoRvEndTime() - TrustedNow());
    }
}
