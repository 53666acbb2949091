#pragma once

#include "publisher_sdk/pellory.h"

// The game's records of the remote configuration. Read one afresh at every use:
//
//     if (Pellory::GetItemOrDefault<SpaceVaultEnabled>().isEnabled) ...

struct RemoteSwitch {
    bool isEnabled = false;

    void Read(const Json& fields) { isEnabled = fields["isEnabled"].Bool(isEnabled); }
};

template <int DefaultType>
struct RemoteVariant : RemoteSwitch {
    int type = DefaultType;

    void Read(const Json& fields) {
        RemoteSwitch::Read(fields);
        type = fields["type"].Int(type);
    }
};

struct HardCurrencyUpgrade : RemoteVariant<0> {};     // plane upgrades cost gems; `type` picks the price table
struct EaseLevelOnUpgrade : RemoteVariant<-1> {};     // upgrades bought during a level ease it; `type` picks the curve
struct EndlessRewardEnabled : RemoteSwitch {};        // the paid reward chain
struct PurchaseStoreEnabled : RemoteSwitch {};        // the token shop
struct SpaceVaultEnabled : RemoteSwitch {};           // the space vault
struct FirstPurchaseBonusGem : RemoteSwitch {};       // gem packs show the first purchase's bonus
struct LimitedTimeRVOffersEnabled : RemoteSwitch {};  // the hourly no-ads passes

// No interstitials below this level index, nor in the first days.
struct ForcedAdsEnableLevelAndGracePeriod {
    int level = 0;
    int gracePeriodDay = 0;

    void Read(const Json& fields) {
        level = fields["level"].Int(level);
        gracePeriodDay = fields["gracePeriodDay"].Int(gracePeriodDay);
    }
};
