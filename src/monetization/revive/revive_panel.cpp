/*
 * Runs the revive offer from the moment the plane falls until the player declines or is back in
 * the run. ShowOffer opens it and starts the timer that delays the decline button. Video, gems and
 * purchase all end in Grant, which closes the offer and starts the countdown that revives the
 * plane. isOfferOpen is the shared guard: CloseOffer clears it, so one offer has one outcome even
 * if several callbacks arrive. stopTimer holds the decline delay while a video or the store is
 * busy.
 */
#include "monetization/revive/revive_panel.h"

#include "breakables/brekable_effect_controller.h"
#include "core/economy/economy_manager.h"
#include "core/events/event_bus.h"
#include "core/events/game_events.h"
#include "core/localization/localization.h"
#include "core/menu/background_controller.h"
#include "core/pool/object_pooler.h"
#include "core/pool/pool_timers.h"
#include "core/run/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_frame.h"
#include "monetization/store/iap_manager.h"
#include "plane/health/plane_health_controller.h"
#include "progression/rewards/level_reward_loader_manager.h"

namespace {

constexpr float kDeclineDelay = 1.5f;
constexpr int kCountFrom = 3;
constexpr float kGoTime = 0.5f;
constexpr int kSuperReviveHearts = 3;
// Indexed by the value of Way, so the order has to match that enum.
constexpr std::array kWayNames{"Ads", "Gem", "SuperRevive"};

// The offer stops the world, and what the last hits left in mid-air would hang there behind it: it ends now.
void ClearShortLivedEffects() {
    BrekableEffectController::Instance()->EndFlights();
    for (const Ref<ParticleDestroy>& effect : Scenes::FindAll<ParticleDestroy>())
        ObjectPooler::Instance()->ReturnToPool(effect->particleName, effect->Object());
}

void ShowOneOf(const Ref<IAPFrame>& plain, const Ref<IAPFrame>& withForcedAds, bool offered) {
    const bool hasForcedAds = AdsControlManager::HasForcedAds();
    // Both frames are set on each call, so the one that does not fit the player is hidden even if
    // it was showing before.
    SetShown(plain, offered && !hasForcedAds);
    SetShown(withForcedAds, offered && hasForcedAds);
}

}  // namespace

int RevivePrice(int levelGems) {
    // Dividing by 10.0 keeps the fraction for the rounding: 47 gems become 4.7, then 5, then a
    // price of 50, while 44 gives 40.
    return RoundToInt(levelGems / 10.0) * 10;
}

void RevivePanel::OnCreated() {
    reviveButton->OnClick.Add(this, &RevivePanel::WatchAd);
    skipItGemButon->OnClick.Add(this, &RevivePanel::PayGems);
    tapToContunieButton->OnClick.Add(this, &RevivePanel::ContuniePressed);
    // The timer is held only if the store is really waiting after the click. Completion, failure
    // and postponement each let it run again.
    for (const auto& frame : {iapFrameGem, iapFrameGemWithFS, iapFrameWithSuperRevive, iapFrameWithSuperReviveWithNoFs})
        frame->OnPurchaseButtonClicked.Add(this, [this] { stopTimer = IAPManager::Instance()->IsWaitingForStore(); });

    IAPManager& store = *IAPManager::Instance();
    store.OnPurchaseCompleted.Add(this, &RevivePanel::OnPurchaseCompleted);
    store.OnPurchaseFailed.Add(this, &RevivePanel::ResumeTimer);
    store.OnPurchasePostponed.Add(this, &RevivePanel::ResumeTimer);
}

void RevivePanel::Initiliaze(Action declineAction, Ref<PlaneHealthController> planeHealthController) {
    decline = std::move(declineAction);
    plane = planeHealthController;
    ShowOffer();
}

void RevivePanel::ShowOffer() {
    const int level = LevelManager::Level();
    price = RevivePrice(LevelRewardLoaderManager::Instance()->GetTotalProgressRewards(level).gemAmount);
    skipItGemCostText->text = std::to_string(price);

    // ShowOffer also runs again after a gem purchase, when the offer is still open and the effects
    // are already gone.
    if (!isOfferOpen) ClearShortLivedEffects();
    isOfferOpen = true;
    stopTimer = false;
    SetShown(reviveParent, true);
    SetShown(returnParent, false);
    BackgroundController::Instance()->EnableBackground(true);

    // A player with enough gems sees the gem button, any other sees a gem pack in its place. This
    // is why a finished gem purchase calls ShowOffer again: the new balance may now cover the
    // price.
    const bool canPay = Gems().CanIBuy(price);
    SetShown(skipItGemButon, canPay);
    ShowOneOf(iapFrameGem, iapFrameGemWithFS, !canPay);
    ShowOneOf(iapFrameWithSuperRevive, iapFrameWithSuperReviveWithNoFs, IAPManager::Instance()->IsInitialized());

    // Ends a decline timer left from an earlier call, so that two of them don't drive the same
    // button.
    StopAllRoutines();
    Start(DeclineTimer());
}

Routine RevivePanel::DeclineTimer() {
    SetShown(tapToContunieButton, false);
    for (float waited = 0; waited <= kDeclineDelay;) {
        co_await NextFrame();
        // Frames spent in a video or the store are not counted, so the button appears after 1.5
        // seconds of the offer itself. Unscaled time is needed because the game stands still.
        if (!stopTimer) waited += Time::UnscaledDelta();
    }
    SetShown(tapToContunieButton, true);
}

void RevivePanel::ContuniePressed() {
    if (!CloseOffer()) return;
    Object().SetActive(false);
    // Time has to move again before the decline action takes over, as this panel no longer runs
    // the countdown that would lead back to play.
    Time::SetScale(1);
    decline();
}

void RevivePanel::WatchAd() {
    stopTimer = true;
    AdsControlManager::Instance()->ShowRewarded(
        this, [this] { Grant(Way::Ads); }, [this] { ResumeTimer(); }, "Revive");
}

void RevivePanel::PayGems() {
    // Gems are taken only after Grant has accepted. A second press, or one that comes after
    // another way was taken, gets false and costs nothing.
    if (!Grant(Way::Gem)) return;
    Gems().Change(-price, false);
    EconomyManager::Instance()->SpendGemEvent(price, TransactionPlacement::revive);
}

void RevivePanel::OnPurchaseCompleted(const std::string& productId) {
    // Purchases made elsewhere, or finished after the offer has closed, are not handled by this
    // panel.
    if (!isOfferOpen) return;
    ResumeTimer();
    const std::optional<IAPProduct> product = IAPProductExtensions::FindProduct(productId);
    if (product == iapFrameWithSuperRevive->productId) {
        Grant(Way::SuperRevive);
    } else if (product == iapFrameGem->productId || product == iapFrameGemWithFS->productId) {
        ShowOffer();
    }
}

bool RevivePanel::CloseOffer() {
    if (!std::exchange(isOfferOpen, false)) return false;
    // Stops the decline timer. Grant starts ReturnToRun after this call, since the other order
    // would stop the countdown too.
    StopAllRoutines();
    SetShown(reviveParent, false);
    BackgroundController::Instance()->EnableBackground(false);
    return true;
}

bool RevivePanel::Grant(Way way) {
    if (!CloseOffer()) return false;
    EventBus::Publish(GameEvents::ReviveUsedEvent{kWayNames.at(static_cast<int>(way))});
    Save::SetInt("ReviveSkipItPopUpCanDisplay", 1);
    SetShown(plane, true);
    Start(ReturnToRun(way));
    return true;
}

Routine RevivePanel::ReturnToRun(Way way) {
    SetShown(returnParent, true);
    // Each number takes 0.2 + 0.1 + 0.4 = 0.7 seconds, so 3, 2, 1 and the half second of the last
    // word add up to about 2.6 seconds.
    for (int number = kCountFrom; number > 0; --number) {
        const Tween flash = FlashNumber(number);
        co_await flash;
    }
    countDownText->text = Localization::GetTranslation("Revive_Go");
    // The last number faded to an alpha of 0, so without a fresh colour this word would be
    // invisible.
    countDownText->color = kWhite;
    co_await Realtime(kGoTime);

    // Exactly one of the three is true afterwards, which clears whatever an earlier revive had
    // set.
    reviveUsedByAds = way == Way::Ads;
    reviveUsedByGem = way == Way::Gem;
    reviveUsedByIAP = way == Way::SuperRevive;
    plane->Revive(reviveUsedByIAP ? kSuperReviveHearts : 1, reviveUsedByIAP);
    UIManager::Instance()->Revive();
    Object().SetActive(false);
}

Tween RevivePanel::FlashNumber(int number) {
    SceneObject& digit = countDownText->Object();
    countDownText->text = std::to_string(number);
    // The flash before this one left the text transparent; alpha and scale are reset so that each
    // number starts alike.
    countDownText->color.a = 1;
    digit.SetLocalScale(1);
    return Tweens::Sequence(this)
        .Unscaled()
        .Append(Tweens::Scale(digit, 1.5f, 0.2f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(digit, 1, 0.1f))
        .Append(Tweens::Fade(*countDownText, 0, 0.4f).SetEase(Ease::InQuad));
}
