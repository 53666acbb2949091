#pragma once

#include <map>

#include "core/singleton.h"
#include "monetization/store/iap_product.h"
#include "progression/rewards/level_reward.h"

class MenuButton;

using PackIAPRewards = CardRewards;

// The game's side of the store: it knows the prices, starts purchases, and grants each completed one.
class IAPManager : public Singleton<IAPManager>, public PurchaseListener {
public:
    static constexpr int kFirstGemPackFactor = 2;

    Ref<MenuButton> shopButton;
    PackIAPRewards starterPackCards;
    PackIAPRewards premiumPackCards;

    // The groups of the shop. Those "with FS" also advertise the end of forced ads.
    Ref<SceneObject> starterPack, premiumPack;
    Ref<SceneObject> gemPanel, gemWithNoFsPanel;
    Ref<SceneObject> packPanel, packWithNoFsPanel;
    Ref<SceneObject> dronePacks, dronePacksWithFs;
    Ref<SceneObject> noRvPanel, noRvHours, NoRvHoursWithFS, NoFsNoRvBundlePanel, NoFsPanel;

    Signal<> OnPricesUpdated;
    Signal<const std::string&> OnPurchaseCompleted;  // with the product's id, after its grant; never for a duplicate
    Signal<> OnPurchaseFailed;
    Signal<> OnPurchasePostponed;  // deferred by the store: it may still complete, in this scene or a later one

    bool IsInitialized() const { return initialized; }
    std::string GetPrice(const std::string& productId) const;  // empty while it is not known

    void Purchase(const std::string& productId);
    bool IsWaitingForStore() const { return waitingForStore; }  // false right after a Purchase that was refused
    void RestorePurchase();

    static bool IsNonConsumableOwned(const std::string& productId);
    static bool IsOwned(IAPProduct product);
    static bool HasBoughtGemPack();

    void ShowStarterPackCards();
    void ShowPremiumPackCards();
    void CalculateNoRvAndNoFsPanels();

    void OnInitializationStateChanged(const PurchaseServiceStatus& status) override;
    bool OnPurchaseComplete(const ProductInfo& info) override;
    void OnPurchaseFailure(const std::string& reason, const std::optional<ProductInfo>& info,
                           const std::string& description) override;
    void OnPurchaseDeferred(const ProductInfo& info) override;

private:
    void OnCreated() override;
    void OnDisabled() override;

    void CacheAllPrices();
    void ChooseShopLayout();
    void StopWaiting();
    void Deliver(IAPProduct product, const ProductInfo& info);
    void GrantProduct(IAPProduct product);

    std::map<std::string, std::string> _localizedPrices;
    bool initialized = false;
    bool waitingForStore = false;
};
