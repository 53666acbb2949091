/*
 * Keeps the level and cards of a feature in the save and gathers the features of all four managers
 * into one list. The keys and prices come from the derived kinds, so the rules for levelling are
 * shared here. Nothing is cached: each question reads the save again.
 */
#include "progression/cards/feature.h"

#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/run/level_manager.h"
#include "engine/storage/save.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/module_manager.h"

std::string Feature::TranslatedName() const {
    return Localization::GetTranslation(NameKey());
}

bool Feature::IsUnlocked() const {
    return UnlockLevel() <= LevelManager::Level();
}

int Feature::GetLevel() const {
    return ClampInt(Save::GetInt(LevelKey()), 0, kMaxLevel);
}

int Feature::GetCardCount() const {
    return Save::GetInt(CardKey());
}

void Feature::SetCardCount(int newValue) {
    Save::SetInt(CardKey(), newValue);
}

void Feature::AddCard(int amount) {
    Save::AddInt(CardKey(), amount);
}

int Feature::GetTotalEarnCardCount() const {
    int total = GetCardCount();
    // Adds what each level already passed had cost. At level 2 that is the cards held plus the
    // needs of levels 0 and 1.
    for (int level = 0; level < GetLevel(); ++level) total = SaturatingAdd(total, CardsToLeave(level));
    return total;
}

bool Feature::HasEnoughCards(int deltaAmount) const {
    // With 12 cards held and a need of 20, a delta of 10 gives 22 and is enough. The saturating
    // sum keeps a huge count from wrapping to a negative one.
    return SaturatingAdd(GetCardCount(), deltaAmount) >= GetCardCountForLevelUp();
}

bool Feature::CanLevelUp() const {
    // The top level is ruled out first, as it has no next level to pay for.
    return !IsMaxed() && HasEnoughCards(0) &&
           EconomyManager::Instance()->GetItem(ItemType::Gem).CanIBuy(GetGemCountForLevelUp());
}

void Feature::SpendCardsOnLevel() {
    // The cards must go before the level rises, because the need is worked out from the current
    // level; the other order would charge the next level's price.
    AddCard(-GetCardCountForLevelUp());
    Save::SetInt(LevelKey(), GetLevel() + 1);
}

void Feature::ResetProgress() {
    SetCardCount(0);
    Save::SetInt(LevelKey(), 0);
}

std::vector<std::shared_ptr<Feature>> AllFeatures() {
    std::vector<std::shared_ptr<Feature>> features;
    auto append = [&](const auto& kind) { features.insert(features.end(), kind.begin(), kind.end()); };
    append(ModuleManager::Instance()->allPlaneModules);
    append(AbilityManager::Instance()->allAbilities);
    append(UltimateManager::Instance()->allUltimates);
    append(DroneManager::Instance()->droneSOs);
    return features;
}

std::shared_ptr<Feature> FindFeature(std::string_view cardKey) {
    // Builds the whole list and searches it in order on each call, so the first match wins if two
    // features share a key.
    for (const std::shared_ptr<Feature>& feature : AllFeatures()) {
        if (feature->CardKey() == cardKey) return feature;
    }
    return {};
}
