#pragma once

#include <memory>
#include <vector>

#include "services/local/later_calls.h"
#include "services/local/stand_in_screens.h"
#include "services/purchase_service.h"

// The stand-in for the platform's store: a test checkout that takes no money. A confirmed purchase waits in the save
// until the game acknowledges it, and leaves it in the frame of its grant, so it is neither lost nor granted twice.
class LocalStore : public PurchaseService {
public:
    // `onConfirmed` hears of every purchase that the player confirmed.
    explicit LocalStore(std::shared_ptr<StandInScreens> screens,
                        std::function<void(const StoreProduct&)> onConfirmed = {});

    void RegisterListener(Ref<PurchaseListener> newListener) override;
    void UnregisterListener(Ref<PurchaseListener> oldListener) override;

    bool ArePurchasesEnabled() const override { return true; }
    std::string GetLocalizedPrice(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void RestorePurchases(const Tracked* owner, std::function<void(bool)> done) override;

private:
    const StoreProduct* Find(const std::string& productId) const;
    void Settle(const StoreProduct& product, CheckoutOutcome outcome);
    void Fail(const std::string& reason, std::optional<ProductInfo> info, const std::string& description);
    void DeliverPending();
    bool IsListenerReady() const;

    std::shared_ptr<StandInScreens> screens;
    std::function<void(const StoreProduct&)> onConfirmed;
    std::vector<StoreProduct> products;
    LaterCalls later;
    Ref<PurchaseListener> listener;
    std::int64_t listeningSinceFrame = 0;
    bool checkingOut = false;
};
