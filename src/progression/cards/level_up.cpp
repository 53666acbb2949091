/*
 * Pays for one level of a feature in cards and gems, then reports the gems spent.
 */
#include "progression/cards/level_up.h"

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "progression/cards/feature.h"

void BuyNextLevel(Feature& feature, TransactionPlacement placement) {
    // Read before SpendCardsOnLevel raises the level, since the price belongs to the level being
    // bought.
    float gems = feature.GetGemCountForLevelUp();
    feature.SpendCardsOnLevel();

    EconomyManager& economy = *EconomyManager::Instance();
    economy.GetItem(ItemType::Gem).Change(-gems, true);
    economy.SpendGemEvent(TruncateToInt(gems), placement, EconomyManager::kCurrentBalance,
                          EventManager::ToEventId(feature.OriginalName(), "."));
}
