/*
 * Takes shop offers off the screen when they have nothing left to sell or do not apply. Each
 * component tests its condition when it is enabled and deactivates its own object; two of them
 * also listen to the store's completed purchases and test again at once. Nothing here activates an
 * object again.
 */
#include "monetization/store/offer_visibility.h"

#include <algorithm>

#include "core/startup/remote_records.h"
#include "engine/platform/log.h"
#include "engine/ui/transition.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_frame.h"
#include "monetization/store/iap_manager.h"

void PackController::OnEnabled() {
    // An empty product list counts as fully owned, so such a group is hidden as well.
    if (std::ranges::all_of(IAPProducts, IAPManager::IsOwned)) Object().SetActive(false);
}

void DronePackController::OnEnabled() {
    // Subscribed before the check, because the check may deactivate this very object.
    IAPManager::Instance()->OnPurchaseCompleted.Add(this, &DronePackController::OnAnyPurchaseCompleted);
    CheckVisibility();
}

void DronePackController::OnDisabled() {
    // Looks the store up and tests the result, so a scene without one is no problem here.
    if (auto store = Scenes::Find<IAPManager>()) store->OnPurchaseCompleted.RemoveAll(this);
}

void DronePackController::OnAnyPurchaseCompleted(const std::string& productId) {
    Log::Info("DronePackController: Purchase completed for {}. Rechecking pack visibility.", productId);
    CheckVisibility();
}

void DronePackController::CheckVisibility() {
    // Inactive frames count too: a hidden frame that is not owned keeps the pack visible.
    auto frames = Object().GetAllInChildren<IAPFrame>(Include::Inactive);
    Log::Info("DronePackController: Found {} IAP frames in children", frames.size());
    if (frames.empty()) return Log::Warning("DronePackController: No child IAP frames found!");

    // Consumables have no lasting ownership, so they must not keep the pack visible.
    std::erase_if(frames, [](const auto& frame) { return frame->productType != ProductType::NonConsumable; });
    if (frames.empty()) return Log::Info("DronePackController: No non-consumable IAP frames found in children");

    Log::Info("DronePackController: Checking {} non-consumable IAP frames", frames.size());
    for (const Ref<IAPFrame>& frame : frames) {
        const bool owned = frame->IsOwned();
        Log::Info("DronePackController: {} - Owned: {}", IAPProductExtensions::NameOf(frame->productId),
                  owned ? "True" : "False");
        // One unowned frame settles it, so the frames after it are neither tested nor logged.
        if (!owned) return Log::Info("DronePackController: Some IAPs are not purchased yet. Pack remains visible.");
    }
    Log::Info("DronePackController: All non-consumable IAPs are purchased. Hiding pack.");
    Object().SetActive(false);
}

void NoAdsMainMenuButton::OnCreated() {
    // Added once at creation, not at each enabling, so the handler does not pile up. It ignores
    // the id and asks for ownership again.
    IAPManager::Instance()->OnPurchaseCompleted.Add(this, [this](const std::string&) { HideIfOwned(); });
}

void NoAdsMainMenuButton::HideIfOwned() {
    if (IAPManager::IsOwned(IAPProduct::NoRewardedVideo)) Object().SetActive(false);
}

void NoAdsMainMenuButton::OpenPanel() {
    Transition::Show(AdsControlManager::HasForcedAds() ? *rvPopUpWithFS : *rvPopUp);
}

void NOFsIcon::OnEnabled() {
    // Asks the ad configuration, not what the player owns.
    if (!Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials()) Object().SetActive(false);
}
