/*
 * Turns the league's reward tables into lists of reward slots. Both public functions pick an
 * entry, by final rank or by league, and pass it to SlotsOf, which puts gems first, then cards,
 * then boss cells. Card kinds are drawn at random from the features unlocked at the player's
 * level, leaving out drones.
 */
#include "liveops/league/league_rewards.h"

#include <algorithm>

#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "progression/cards/feature.h"

namespace {

std::vector<std::string> GetDifferentCardKeys(int count) {
    std::vector<std::string> keys;
    for (const auto& feature : AllFeatures()) {
        if (feature->Type() != CardType::DRONE && feature->UnlockLevel() <= LevelManager::Level())
            keys.push_back(feature->CardKey());
    }
    Random().Shuffle(keys);
    // With fewer kinds than asked for, all are kept: 3 keys for a count of 5 stay 3, and no empty
    // key is added.
    keys.resize(std::min(Count(keys), count));
    return keys;
}

CardRewards DistributeCards(int total, const std::vector<std::string>& keys) {
    CardRewards cards;
    for (int index = 0; index < Count(keys); ++index)
        cards.push_back({keys[index], Distribute(total, Count(keys), index)});
    return cards;
}

std::vector<DailyFreeRewardData> SlotsOf(const Json& reward) {
    std::vector slots{DailyFreeRewardData::Of(ItemType::Gem, reward.At("gems").Float())};
    if (reward.Has("cards")) {
        const CardRewards cards =
            DistributeCards(reward.At("cards").Int(), GetDifferentCardKeys(reward.At("cardKinds").Int()));
        // With no card kind unlocked, the slot is left out.
        if (!cards.empty()) slots.push_back(DailyFreeRewardData::Of(cards));
    }
    if (reward.Has("bossCells"))
        slots.push_back(DailyFreeRewardData::Of(ItemType::BossCell, reward.At("bossCells").Float()));
    return slots;
}

}  // namespace

std::vector<DailyFreeRewardData> LeagueRewards::CalculateRewards(int order) {
    const Json& rewards = Assets::Data("league").At("rankRewards");
    // A rank past the table pays nothing; order must not be negative.
    if (order >= Count(rewards.Items())) return {};
    return SlotsOf(rewards.At(order));
}

std::vector<DailyFreeRewardData> LeagueRewards::CalculateLeagueRewards(League league) {
    // The league's enum value is the index, so the table needs an entry for each league, in enum
    // order.
    const int index = static_cast<int>(std::clamp(league, kLowestLeague, kHighestLeague));
    return SlotsOf(Assets::Data("league").At("promotionRewards").At(index));
}
