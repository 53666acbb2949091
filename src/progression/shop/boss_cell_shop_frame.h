#pragma once

#include "engine/scene/component.h"
#include "progression/shop/boss_cell_shop.h"

class Button;
class CurrencyCounter;
class Text;

// One offer of the boss-cell shop: its cells, its price, or the mark that it has been bought.
class BossCellShopFrame : public Component {
public:
    Ref<Text> bossCellAmountText;
    Ref<Text> gemCostText;
    Ref<Button> purchaseButton;
    Ref<SceneObject> purchasedIcon;
    Ref<SceneObject> priceHolder;
    Ref<SceneObject> bossCellImage;  // where the bought cells fly from
    BossCellShopItem currentItem;
    bool hasItem = false;
    Ref<BossCellShop> shopController;

    void Initialize(const BossCellShopItem& item, BossCellShop& shop);
    void RefreshUI() { UpdateUI(); }
    void UpdateUI();

private:
    void OnCreated() override;
    void OnPurchase();
};

// The pop-up around the shop. Whenever it opens, the shop is switched on.
class BossCellShopUI : public Component {
public:
    Ref<BossCellShop> bossCellShop;
    Ref<Text> titleText;
    Ref<Text> refreshTimerText;
    Ref<Button> closeButton;
    Ref<CurrencyCounter> gemCounter;  // shown while the shop is open, which sells for gems

    void ForceRefreshShop();  // developer controls
    void AddTestGems();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    bool gemsShownBefore = false;
};
