/*
 * Declares one offer as a plain record, and the shop component that keeps the current offers, the
 * time stamp of their window and the restock button. A frame draws from its own copy of an offer
 * and, when tapped, sends the offer's index back to PurchaseItem; it does not change the shop's
 * list itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class BossCellShopFrame;
class Button;
class Text;

// One offer of the boss-cell shop.
struct BossCellShopItem {
    int bossCellAmount = 0;
    int gemCost = 0;
    bool isPurchased = false;
    // A frame hands this back to PurchaseItem to say which offer was tapped.
    int itemIndex = 0;

    std::string GetSaveKey(std::int64_t windowStart) const;
};

// Sells boss cells for gems: three offers for each window of a day on the trusted clock, each once, and one restock of
// them for an advertisement.
class BossCellShop : public Component {
public:
    // Public because ForceRefreshShop in the pop-up deletes this key before it switches the shop
    // off and on.
    static constexpr char kRefreshTimestampKey[] = "BossCellShop_RefreshTimestamp";
    static constexpr char kRefreshUsedKey[] = "BossCellShop_RefreshUsed";
    static constexpr char kRefreshPlacement[] = "BossCellShopRefresh";
    static constexpr int kOfferCount = 3;

    std::vector<Ref<BossCellShopFrame>> shopFrames;
    Ref<Text> timerText;
    int refreshHours = 24;
    Ref<Button> refreshButton;
    std::vector<int> bossCellAmounts{5, 10, 15};
    std::vector<int> gemCosts{100, 180, 250};
    std::vector<BossCellShopItem> currentItems;
    std::int64_t currentRefreshTimestamp = 0;

    void PurchaseItem(int itemIndex, const SceneObject& iconTransform);
    // Returns the live list, so copy it if it must outlast a change of the offers.
    const std::vector<BossCellShopItem>& GetCurrentItems() const { return currentItems; }
    std::int64_t GetTimeUntilRefresh() const;
    bool ShouldRefreshShop() const;
    bool CanUseRefreshButton() const;
    void OnRefreshButtonClicked();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static std::int64_t Now();
    void LoadTimestamp();
    void LoadExistingItems();
    void RefreshShop();
    void GenerateNewItems();
    void ClearPurchaseFlags();
    void RedrawFrames();
    void UpdateTimer();
    void UpdateRefreshButtonState();
    Routine RunTimer();

    bool _rewardedButtonShownTracked = false;
};
