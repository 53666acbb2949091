#pragma once

#include "engine/scene/component.h"
#include "monetization/store/iap_product.h"

class Button;
class Text;

// The price and the buy button of one product.
class IAPFrame : public Component {
public:
    IAPProduct productId{};
    ProductType productType = ProductType::Consumable;
    Ref<Text> priceText;
    Ref<Button> purchaseButton;
    bool isPopUp = false;  // hides when its product is bought

    // Once a non-consumable is owned.
    Ref<SceneObject> priceHolder;            // hidden
    Ref<SceneObject> isOwnedTransform;       // shown
    Ref<SceneObject> closeAnotherTransform;  // hidden
    bool canCloseAfterPurchase = false;
    std::string overrideOwnedKey;  // a flag of the save that also counts as owning it

    // A gem pack's doubled amount, and its usual one.
    Ref<SceneObject> firstPurchaseAmount;
    Ref<SceneObject> defaultPurchaseAmount;

    Signal<> OnPurchaseButtonClicked;  // after the purchase was requested

    bool IsOwned() const;
    void OnPurchaseClicked();

protected:
    void OnEnabled() override;

private:
    void OnPurchaseCompleted(const std::string& completedId);
    void UpdatePrice();
    void UpdateAmountDisplay();
    void UpdateNonConsumable();
};
