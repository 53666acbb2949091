#pragma once

#include "engine/scene/component.h"
#include "monetization/store/iap_product.h"

// Hides a group of offers, when it is next shown, once all its products are owned.
class PackController : public Component {
public:
    std::vector<IAPProduct> IAPProducts;

private:
    void OnEnabled() override;
};

// Hides a group of offers as soon as every non-consumable frame below it is owned.
class DronePackController : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnAnyPurchaseCompleted(const std::string& productId);
    void CheckVisibility();
};

// The menu's button for the no-ads offer. It goes once rewarded videos are bought off.
class NoAdsMainMenuButton : public Component {
public:
    Ref<SceneObject> rvPopUp;
    Ref<SceneObject> rvPopUpWithFS;

    void OpenPanel();

private:
    void OnCreated() override;
    void OnEnabled() override { HideIfOwned(); }

    void HideIfOwned();
};

// Marks an offer as also ending forced ads, in a game that has them.
class NOFsIcon : public Component {
private:
    void OnEnabled() override;
};
