#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/menu/panel_type.h"
#include "core/singleton.h"
#include "engine/time/date_time.h"

class Text;
namespace GameEvents {
struct OnChromePromotionRewardClaimedEvent;
}

// The gate that every advertisement goes through, and the keeper of the entitlements that spare the player them.
// A callback is dropped when its owner is gone.
class AdsControlManager : public Singleton<AdsControlManager> {
public:
    static constexpr char kNoRvKey[] = "NoRVEnabled";
    static constexpr char kNoForcedAdsKey[] = "NoForcedADSEnabled";
    static constexpr char NO_RV_END_TIME_KEY[] = "AdsControlManager_NoRvEndTime";

    std::vector<Ref<Text>> noRvRemainingTimeTexts;  // the shop's countdowns of the timed pass

    Signal<> OnRewardedReadyChanged;
    Signal<> OnRewardedClosed;
    Signal<> OnInterstitialClosed;

    // Calls back exactly once, with whether one was shown.
    void ShowInterstitial(const Tracked* owner, std::function<void(bool)> callback);
    // False if nothing could be shown; `onFailed` has then run. Either callback may be empty.
    bool ShowRewarded(const Tracked* owner, Action onRewardClaim, Action onFailed, const std::string& rewardedType);
    bool IsRewardedReady() const;
    void RewardedVideoButtonShown(const std::string& rewardedType);

    bool IsOwnedNoRV() const;
    bool IsOwnedNoForcedAds() const;
    bool AreRewardsFree() const { return IsOwnedNoRV() || IsNoRVStillValid(); }
    // Whether offers should also advertise the removal of interstitials.
    static bool HasForcedAds();

    // The timed pass.
    void AddNoRvHours(int hours);
    bool IsNoRVStillValid() const;
    DateTime NoRvEndTime() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsInterstitialAllowed();
    void PlayInterstitial(std::function<void(bool)> callback);
    Routine InterstitialAfterOffer(std::function<void(bool)> callback);
    Routine GrantWhenFocused(Action onRewardClaim, std::string rewardedType);
    void OnRewardedVideoLoaded();
    DateTime FirstOpenedTime();  // stores it at the first call
    void OnChromePromotionRewardClaimed(const GameEvents::OnChromePromotionRewardClaimedEvent&);

    void OnPanelActivated(PanelType panel);
    Routine RefreshCountdown();
    void UpdateRemaningText();

    void OnApplicationFocus(bool focused) override { hasFocus = focused; }

    bool hasFocus = true;
    bool _lastRewardedReadyState = false;
    RoutineHandle timerRoutine;
};
