/*
 * Turns a list of card amounts into cards for features picked at random, adds them to those
 * features and shows the result. The candidates are gathered afresh on each call from the drone,
 * ultimate, ability and module managers, so these must exist by then.
 */
#include "monetization/store/random_cards.h"

#include <numeric>

#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/drone_so.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/module_manager.h"
#include "progression/cards/card_information_panel.h"

namespace {

using Candidates = std::vector<std::shared_ptr<Feature>>;

Candidates Drones(bool bought) {
    Candidates drones;
    for (const auto& drone : DroneManager::Instance()->droneSOs) {
        if (drone->IsPurchased() == bought) drones.push_back(drone);
    }
    return drones;
}

template <class Features>
void AddUnlocked(Candidates& candidates, const Features& features, int level) {
    // A feature that unlocks at exactly the current level is included.
    for (const auto& feature : features) {
        if (feature->unlockedLevel <= level) candidates.push_back(feature);
    }
}

Candidates FindCandidates() {
    Candidates candidates = Drones(true);
    const int level = LevelManager::Level();
    AddUnlocked(candidates, UltimateManager::Instance()->allUltimates, level);
    AddUnlocked(candidates, AbilityManager::Instance()->allAbilities, level);
    AddUnlocked(candidates, ModuleManager::Instance()->allPlaneModules, level);
    // Drones not yet bought are a last resort, used only when nothing else qualifies.
    return candidates.empty() ? Drones(false) : candidates;
}

}  // namespace

CardRewards GiveRandomCards(const std::vector<int>& cardAmounts) {
    Candidates candidates = FindCandidates();
    if (candidates.empty()) {
        Log::Error("No feature can take the cards of this reward");
        return {};
    }
    // Mixes all sources together, so owned drones get no precedence over the rest.
    Random().Shuffle(candidates);

    CardRewards given;
    if (candidates.size() == 1) {
        given.push_back({candidates.front()->CardKey(), std::accumulate(cardAmounts.begin(), cardAmounts.end(), 0)});
    } else {
        // With three candidates and the amounts 5, 5, 10 and 20, index 3 wraps to the first
        // candidate, which gets 5 + 20 = 25.
        for (std::size_t index = 0; index < cardAmounts.size(); ++index)
            given.push_back({candidates.at(index % candidates.size())->CardKey(), cardAmounts[index]});
    }
    // Merged before granting, so a feature that was dealt several amounts gets them in one AddCard
    // and one panel entry.
    given = MergedByKey(given);
    for (const CardRewardInformation& cards : given) FindFeature(cards.key)->AddCard(cards.amount);
    if (!given.empty()) CardInformationPanel::Instance()->Initiliaze(given, "REWARDS");
    return given;
}
