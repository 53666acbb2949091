#pragma once

#include "engine/scene/component.h"

// What the SDK's rewarded interstitials would ask of the game about its currencies. The game offers none, so nothing
// implements it.
class RewardedInterstitialCallbacks : public Component {
public:
    virtual void AddSoftCurrency(int amount) = 0;
    virtual void AddHardCurrency(int amount) = 0;
    virtual int GetSoftCurrency() = 0;
    virtual int GetHardCurrency() = 0;
};
