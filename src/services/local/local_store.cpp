/*
 * Sells the products of the catalogue and keeps two id lists in the save: purchases still to be
 * granted and products owned for good. Purchase opens a checkout, Settle records the outcome, and
 * DeliverPending offers the waiting ids to the listener until it accepts them. Purchase results
 * reach the listener through queued calls, never from inside Purchase itself.
 */
#include "services/local/local_store.h"

#include <algorithm>

#include "engine/storage/assets.h"
#include "engine/storage/save.h"
#include "engine/time/time.h"

namespace {

constexpr char kPendingKey[] = "LocalStore_Pending";
constexpr char kOwnedKey[] = "LocalStore_Owned";
// Those who grant a product may only subscribe when they are started, in the frame after the listener registered.
constexpr int kFramesUntilStarted = 2;

// A missing or unreadable list counts as empty.
std::vector<std::string> LoadIds(const char* key) {
    const Json stored = Json::TryParse(Save::GetString(key)).value_or(Json());
    std::vector<std::string> ids;
    for (const Json& id : stored.Items()) ids.push_back(id.String(""));
    return ids;
}

void SaveIds(const char* key, const std::vector<std::string>& ids) {
    Save::SetString(key, Json::Array({ids.begin(), ids.end()}).Dump());
}

void AddId(const char* key, const std::string& id) {
    std::vector<std::string> ids = LoadIds(key);
    ids.push_back(id);
    SaveIds(key, ids);
}

// Removes a single entry, because two purchases of one consumable stand in the list twice and each
// needs its own grant: two equal ids leave one behind.
void RemoveOneId(const char* key, const std::string& id) {
    std::vector<std::string> ids = LoadIds(key);
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    SaveIds(key, ids);
}

ProductInfo InfoOf(const StoreProduct& product) {
    return {product.id, product.consumable ? ProductType::Consumable : ProductType::NonConsumable};
}

}  // namespace

// The list is filled here and not changed again, so pointers from Find stay valid, which the
// checkout callback relies on. A consumable named "coins" gets the prefix followed by
// "consumable.coins" as its id and "Checkout.coins" as its title key.
LocalStore::LocalStore(std::shared_ptr<StandInScreens> screens, std::function<void(const StoreProduct&)> onConfirmed)
    : screens(std::move(screens)), onConfirmed(std::move(onConfirmed)) {
    const Json& catalogue = Assets::Data("store_catalogue");
    for (const std::string kind : {"consumable", "nonconsumable"}) {
        for (const auto& [name, price] : catalogue.At(kind).Members()) {
            const std::string id = catalogue.At("idPrefix").String() + kind + "." + name;
            products.push_back({id, "Checkout." + name, price.String(), kind == "consumable"});
        }
    }
}

const StoreProduct* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(products, productId, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

void LocalStore::RegisterListener(Ref<PurchaseListener> newListener) {
    listener = newListener;
    listeningSinceFrame = Time::Frame();
    // Purchases left over from an earlier run are delivered this way too.
    later.Add([this] { DeliverPending(); });
    listener->OnInitializationStateChanged({.state = PurchaseServiceState::Initialized, .failureReason = {}});
}

void LocalStore::UnregisterListener(Ref<PurchaseListener> oldListener) {
    // A listener that leaves after another has registered must not remove its successor.
    if (listener == oldListener) listener = {};
}

std::string LocalStore::GetLocalizedPrice(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    return product ? product->price : std::string();
}

void LocalStore::Purchase(const std::string& productId) {
    const StoreProduct* product = Find(productId);
    if (!product) return Fail("ProductUnavailable", std::nullopt, "The store does not sell " + productId);
    if (checkingOut) return Fail("ExistingPurchasePending", InfoOf(*product), "Another checkout is open");

    // Set before the screen opens, as a screen may answer before ShowCheckout returns.
    checkingOut = true;
    screens->ShowCheckout(*product, [this, product](CheckoutOutcome outcome) { Settle(*product, outcome); });
}

void LocalStore::Settle(const StoreProduct& product, CheckoutOutcome outcome) {
    checkingOut = false;
    switch (outcome) {
        case CheckoutOutcome::Confirmed:
            if (onConfirmed) onConfirmed(product);
            // Saved before any delivery is tried, so the purchase survives if the game ends first.
            AddId(kPendingKey, product.id);
            // The owned list holds each product once, however often it is bought.
            if (!product.consumable && std::ranges::count(LoadIds(kOwnedKey), product.id) == 0)
                AddId(kOwnedKey, product.id);
            later.Add([this] { DeliverPending(); });
            break;
        case CheckoutOutcome::Cancelled: Fail("UserCancelled", InfoOf(product), "The checkout was cancelled"); break;
        case CheckoutOutcome::Deferred:
            later.Add([this, info = InfoOf(product)] {
                if (listener) listener->OnPurchaseDeferred(info);
            });
            break;
    }
}

void LocalStore::Fail(const std::string& reason, std::optional<ProductInfo> info, const std::string& description) {
    // Copies the texts, since the references would no longer be valid when the call runs. The
    // listener is looked up only then.
    later.Add([=, this] {
        if (listener) listener->OnPurchaseFailure(reason, info, description);
    });
}

bool LocalStore::IsListenerReady() const {
    // Registered in frame 10, a listener is ready from frame 13.
    return Time::Frame() > listeningSinceFrame + kFramesUntilStarted;
}

void LocalStore::DeliverPending() {
    // Queues itself again until the listener is ready. With no listener it stops, and the next
    // registration starts it again.
    if (listener && !IsListenerReady()) return later.Add([this] { DeliverPending(); });
    // Walks a copy of the list, so removing ids from the save does not disturb the loop. A
    // purchase the listener does not accept stays for the next delivery.
    for (const std::string& id : LoadIds(kPendingKey)) {
        const StoreProduct* product = Find(id);
        if (product && listener && listener->OnPurchaseComplete(InfoOf(*product))) RemoveOneId(kPendingKey, id);
    }
}

void LocalStore::RestorePurchases(const Tracked* owner, std::function<void(bool)> done) {
    later.Add([this, owner = Handle(owner), done] {
        for (const std::string& id : LoadIds(kOwnedKey)) {
            const StoreProduct* product = Find(id);
            if (product && listener) listener->OnPurchaseComplete(InfoOf(*product));
        }
        // The answer says whether a listener was there, not whether anything was restored. An
        // owner that has gone by then is not called.
        if (owner.Alive()) done(static_cast<bool>(listener));
    });
}
