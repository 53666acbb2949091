#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/ref.h"

enum class ProductType { Consumable, NonConsumable };

struct ProductInfo {
    std::string ProductId;
    ::ProductType ProductType = ::ProductType::Consumable;
};

enum class PurchaseServiceState {
    Disabled,
    NotInitialized,
    InitializationInProgress,
    InitializationFailed,
    Initialized
};

struct PurchaseServiceStatus {
    PurchaseServiceState state = PurchaseServiceState::NotInitialized;
    std::string failureReason;
};

// The game's side of the purchase service. The implementer must be a component.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void OnInitializationStateChanged(const PurchaseServiceStatus& status) = 0;
    // True acknowledges the purchase. Until then the service keeps it, and delivers it again to the next listener.
    virtual bool OnPurchaseComplete(const ProductInfo& info) = 0;
    virtual void OnPurchaseFailure(const std::string& reason, const std::optional<ProductInfo>& info,
                                   const std::string& description) = 0;
    virtual void OnPurchaseDeferred(const ProductInfo& info) = 0;
};

// The platform's store, reached through `Services::Store()`. Outcomes arrive in a later frame, also at time scale 0.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // There is one listener. A new one is told the state at once.
    virtual void RegisterListener(Ref<PurchaseListener> listener) = 0;
    virtual void UnregisterListener(Ref<PurchaseListener> listener) = 0;

    virtual bool ArePurchasesEnabled() const = 0;
    virtual std::string GetLocalizedPrice(const std::string& productId) const = 0;  // empty for an unknown id
    virtual void Purchase(const std::string& productId) = 0;
    // Delivers the owned non-consumables again, and then calls `done` with whether that worked, if `owner` still
    // exists.
    virtual void RestorePurchases(const Tracked* owner, std::function<void(bool)> done) = 0;
};
