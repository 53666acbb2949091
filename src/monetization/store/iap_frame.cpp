/*
 * Keeps the price, bonus amount and owned state of one product up to date. Each enabling refreshes
 * all three, and between those the signals of IAPManager do. Ownership is read from the save every
 * time rather than kept in a field.
 */
#include "monetization/store/iap_frame.h"

#include "core/startup/remote_records.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "monetization/store/iap_manager.h"

using IAPProductExtensions::GetId;

void IAPFrame::OnEnabled() {
    // The handlers stay while the frame is hidden, since a purchase may complete long after its pop-up was closed.
    IAPManager& store = *IAPManager::Instance();
    // The three handlers are added together, so finding this one proves that the others are there
    // too.
    if (!store.OnPricesUpdated.Contains(this, &IAPFrame::UpdatePrice)) {
        store.OnPricesUpdated.Add(this, &IAPFrame::UpdatePrice);
        store.OnPurchaseCompleted.Add(this, &IAPFrame::OnPurchaseCompleted);
        purchaseButton->OnClick.Add(this, &IAPFrame::OnPurchaseClicked);
    }
    UpdatePrice();
    UpdateAmountDisplay();
    UpdateNonConsumable();
}

// Consumables never count as owned. Owning the product without rewarded videos also counts as
// owning the one without forced ads.
bool IAPFrame::IsOwned() const {
    if (productType != ProductType::NonConsumable) return false;
    return IAPManager::IsOwned(productId) || (!overrideOwnedKey.empty() && Save::GetFlag(overrideOwnedKey)) ||
           (productId == IAPProduct::NoForcedAds && IAPManager::IsOwned(IAPProduct::NoRewardedVideo));
}

void IAPFrame::OnPurchaseClicked() {
    if (IsOwned()) return;
    IAPManager::Instance()->Purchase(GetId(productId));
    OnPurchaseButtonClicked();
}

void IAPFrame::OnPurchaseCompleted(const std::string& completedId) {
    UpdateNonConsumable();  // also for another product, which may have brought this one with it
    if (isPopUp && completedId == GetId(productId)) Transition::Hide(Object());
    UpdateAmountDisplay();
}

void IAPFrame::UpdatePrice() {
    const std::string price = IAPManager::Instance()->GetPrice(GetId(productId));
    priceText->text = price.empty() ? "—" : price;
    // Without a price the store is not ready or does not know the product, so buying is off.
    purchaseButton->interactable = !price.empty();
}

void IAPFrame::UpdateAmountDisplay() {
    if (!firstPurchaseAmount || !defaultPurchaseAmount) return;
    // The bonus amount is shown until the first gem pack is bought.
    const bool showBonus =
        !IAPManager::HasBoughtGemPack() && Pellory::GetItemOrDefault<FirstPurchaseBonusGem>().isEnabled;
    firstPurchaseAmount->SetActive(showBonus);
    defaultPurchaseAmount->SetActive(!showBonus);
}

void IAPFrame::UpdateNonConsumable() {
    // Changes go one way: nothing here brings the price back.
    if (!IsOwned()) return;
    SetShown(priceHolder, false);
    SetShown(isOwnedTransform, true);
    SetShown(closeAnotherTransform, false);
    if (canCloseAfterPurchase) Object().SetActive(false);
}
