/*
 * Draws one offer and passes taps on it to the shop, and runs the pop-up around the shop.
 * Initialize stores a copy of the offer, so a purchase shows here only once currentItem is
 * replaced; UpdateUI alone redraws the old copy, though it asks for the gem balance anew.
 */
#include "progression/shop/boss_cell_shop_frame.h"

#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/ui/currency_counter.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"

namespace {
constexpr float kTestGems = 1000;
}  // namespace

void BossCellShopFrame::OnCreated() {
    if (purchaseButton) purchaseButton->OnClick.Add(this, &BossCellShopFrame::OnPurchase);
}

void BossCellShopFrame::Initialize(const BossCellShopItem& item, BossCellShop& shop) {
    currentItem = item;
    hasItem = true;
    shopController = shop;
    UpdateUI();
}

void BossCellShopFrame::UpdateUI() {
    // UpdateUI is public and may be called before an offer is set; there is nothing to draw then.
    if (!hasItem) return;
    bossCellAmountText->text = std::to_string(currentItem.bossCellAmount);
    gemCostText->text = std::to_string(currentItem.gemCost);
    SetShown(purchasedIcon, currentItem.isPurchased);
    SetShown(priceHolder, !currentItem.isPurchased);
    // A bought offer stays disabled however many gems there are, so the price check is skipped.
    if (currentItem.isPurchased) {
        purchaseButton->interactable = false;
        return;
    }
    bool affordable =
        EconomyManager::Instance()->GetItem(ItemType::Gem).CanIBuy(static_cast<float>(currentItem.gemCost));
    purchaseButton->interactable = affordable;
    gemCostText->color = affordable ? kWhite : Color{1, 0, 0, 1};
}

void BossCellShopFrame::OnPurchase() {
    if (hasItem && shopController) shopController->PurchaseItem(currentItem.itemIndex, *bossCellImage);
}

void BossCellShopUI::OnStarted() {
    if (closeButton) {
        closeButton->OnClick.Add(this, [this] { Transition::Hide(Object()); });
    }
    if (titleText) titleText->text = Localization::GetTranslation("BossCellShop_Title");
}

void BossCellShopUI::OnEnabled() {
    if (bossCellShop) bossCellShop->Object().SetActive(true);
    // Keeps the counter's former setting, so that closing the pop-up puts it back instead of
    // always hiding the gems.
    if (gemCounter) gemsShownBefore = std::exchange(gemCounter->shownOver.menu, true);
}

void BossCellShopUI::OnDisabled() {
    if (gemCounter) gemCounter->shownOver.menu = gemsShownBefore;
}

void BossCellShopUI::ForceRefreshShop() {
    Save::Delete(BossCellShop::kRefreshTimestampKey);
    // Off and on again, so that the shop goes through its enabling once more, now without the
    // stored time stamp.
    bossCellShop->Object().SetActive(false);
    bossCellShop->Object().SetActive(true);
}

void BossCellShopUI::AddTestGems() {
    EconomyManager::Instance()->GetItem(ItemType::Gem).Change(kTestGems, false);
}
