#pragma once

#include "core/singleton.h"

namespace GameEvents {
struct IAPCompletedEvent;
}

// Counts the purchase tokens: one for every completed store purchase, spent in the token shop.
class IAPTokenManager : public Singleton<IAPTokenManager> {
public:
    static constexpr char TOKEN_COUNT_KEY[] = "IAPTokenManager_TokenCount";

    Signal<int> OnTokenCountChanged;

    int TokenCount() const;
    void SetTokenCount(int value);
    bool SpendTokens(int amount);
    bool HasTokens(int amount) const { return TokenCount() >= amount; }
    void AddTokens(int amount);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnIAPCompleted(const GameEvents::IAPCompletedEvent& purchase);
};
