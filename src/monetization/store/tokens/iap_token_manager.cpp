/*
 * Keeps the token balance directly in the save, with no copy in memory: each change here goes
 * through SetTokenCount, which stores the value and then signals it. While the store is switched
 * on, a completed purchase event adds one token.
 */
#include "monetization/store/tokens/iap_token_manager.h"

#include "core/events/event_bus.h"
#include "core/startup/remote_records.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"

namespace {

bool IsSwitchedOn() {
    return Pellory::GetItemOrDefault<PurchaseStoreEnabled>().isEnabled;
}

}  // namespace

void IAPTokenManager::OnCreated() {
    if (IsSwitchedOn()) EventBus::Subscribe<GameEvents::IAPCompletedEvent>(this, &IAPTokenManager::OnIAPCompleted);
}

void IAPTokenManager::OnDestroyed() {
    if (IsSwitchedOn()) EventBus::Unsubscribe<GameEvents::IAPCompletedEvent>(this, &IAPTokenManager::OnIAPCompleted);
}

int IAPTokenManager::TokenCount() const {
    return Save::GetInt(TOKEN_COUNT_KEY);
}

void IAPTokenManager::SetTokenCount(int value) {
    // Stored before the signal, so that a listener which asks TokenCount() gets the new balance.
    Save::SetInt(TOKEN_COUNT_KEY, value);
    OnTokenCountChanged(value);
}

bool IAPTokenManager::SpendTokens(int amount) {
    // A negative amount would otherwise raise the balance: with 3 tokens, spending -2 would leave
    // 5.
    if (amount <= 0 || TokenCount() < amount) return false;
    SetTokenCount(TokenCount() - amount);
    Log::Info("[IAPTokenManager] Spent {} tokens. Remaining: {}", amount, TokenCount());
    return true;
}

void IAPTokenManager::AddTokens(int amount) {
    if (amount > 0) SetTokenCount(TokenCount() + amount);
}

void IAPTokenManager::OnIAPCompleted(const GameEvents::IAPCompletedEvent& purchase) {
    SetTokenCount(TokenCount() + 1);
    Log::Info("[IAPTokenManager] IAP completed: {}, Token added! New total: {}", purchase.productId, TokenCount());
}
