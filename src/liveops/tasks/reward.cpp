/*
 * Turns a reward and its amount into a change of the player's balance or of the saved star points.
 */
#include "liveops/tasks/reward.h"

#include <stdexcept>

#include "core/economy/economy_manager.h"
#include "engine/storage/save.h"

namespace {

void PayCurrency(ItemType type, int amount) {
    EconomyManager& economy = *EconomyManager::Instance();
    economy.GetItem(type).Change(static_cast<float>(amount), true);
    if (type == ItemType::Coin) economy.EarnCoinEvent(amount, TransactionPlacement::task_reward);
    if (type == ItemType::Gem) economy.EarnGemEvent(amount, TransactionPlacement::task_reward);
}

}  // namespace

void Zolvane::Reward::CollectReward(float rewardAmount) const {
    // Rounded once here, so the balance and the reported event get the same whole number: 840.6
    // coins pay 841.
    const int amount = RoundToInt(rewardAmount);
    switch (rewardType) {
        case RewardType::CURRENCY: PayCurrency(itemType, amount); break;
        case RewardType::STAR: Save::AddInt(kStarPointsKey, amount); break;
        case RewardType::CHEST:
        // Nothing is paid for these; whoever shows a card reward must grant the cards itself, as
        // the chest panel does.
        case RewardType::CARD: break;
        case RewardType::MODULE: throw std::out_of_range("A module cannot be paid as a reward");
    }
}
