/*
 * Equips the opponent's plane for a duel, and each component finds that plane through
 * PlaneLocator, which must already hold it when they are called. Strength, drone and looks are
 * rolled from Random at the moment of the call and remember nothing here. The card chooser alone
 * carries state: each card it takes joins takenSkillCards, which drops that card from later offers
 * and opens the cards that need it. A choice runs from the available cards through the panel's
 * filters to a drawn offer, then to scores, and the best card is executed on the plane.
 */
#include "modes/duel/ai_opponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "loadout/drones/drone_manager.h"
#include "plane/control/plane_locator.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "progression/customization/plane_customization_controller.h"
#include "skills/cards/skill_offer.h"
#include "skills/skill_manager.h"

namespace {

constexpr float kLeastDamageShare = 0.1f;
constexpr float kMostDamageShare = 0.9f;
constexpr float kLuckyCardChance = 0.25f;
constexpr float kLuckyCardBonus = 0.25f;
constexpr int kLowestDroneLevel = 1;
constexpr int kHighestDroneLevel = 3;
constexpr int kSkinBelow = -2;
constexpr int kSkinAbove = 2;  // excluded
// The share of fights left without customizations: they are picked when the roll is at or above
// this.
constexpr float kCustomizedChance = 0.25f;
// The chance that a kind is skipped, so each one is tried seven times in ten.
constexpr float kEachKindChance = 0.3f;

SceneObject& OpponentPlane() {
    return *PlaneLocator::Instance()->enemyPlaneTransform;
}

}  // namespace

// Damage and fire rate get powers of the factor whose exponents add up to 1, so their product is
// the whole factor. With 4 and a share of 0.5 each is doubled, passed as 1 because the call is
// given the change over 1.
void AIStatModifier::SetEnemyStats(float dpsMultiplier, int extraHealth) {
    PlaneStatController& stats = *PlaneLocator::Instance()->enemyStatController;
    const float damageShare = Random().Range(kLeastDamageShare, kMostDamageShare);
    const float health = stats.GetStat(StatType::HEALTH);
    // The floor applies to the total, which is then turned back into a difference for AddStat:
    // health 3 with -2 extra would be 1, is raised to 2, and -1 is added.
    const float wanted =
        std::clamp(health + static_cast<float>(extraHealth), kLeastHealth, std::numeric_limits<float>::max());
    stats.AddStat(StatType::HEALTH, wanted - health);
    stats.MultiplierChangeStat(StatType::DAMAGE, std::pow(dpsMultiplier, damageShare) - 1);
    stats.MultiplierChangeStat(StatType::FIRERATE, std::pow(dpsMultiplier, 1 - damageShare) - 1);
}

void AISkillController::OnCreated() {
    skillCards = SkillManager::Instance()->allSkillCards;
}

bool AISkillController::IsTaken(const std::shared_ptr<SkillCard>& card) const {
    return std::ranges::count(takenSkillCards, card) > 0;
}

SkillCards AISkillController::GetAllAvailableSkillCards() const {
    SkillCards available;
    for (const auto& card : skillCards) {
        if (IsTaken(card) || card->neededLevel > enemyLevel) continue;
        // A card that needs no others passes, since all_of holds for an empty list.
        if (std::ranges::all_of(card->neededSkillCards, [this](const auto& needed) { return IsTaken(needed); }))
            available.push_back(card);
    }
    return available;
}

SkillCards AISkillController::GetThreeRandomDifferentFamilyCards(const SkillPanelConfig& config) const {
    SkillCards cards = GetAllAvailableSkillCards();
    if (!config.filters.empty()) {
        std::erase_if(cards, [&](const auto& card) { return config.ShouldExclude(*card, card->Level()); });
    }
    // Too few families give an empty offer, on which ChooseSkill returns without taking a card.
    if (CountFamilies(cards) < kOfferSize) {
        Log::Warning("3 farklı family bulunamadı!");
        return {};
    }
    return DrawOffer(cards);
}

// A level without an entry in levelBonuses adds nothing.
float AISkillController::ScoreOf(const SkillCard& card) const {
    auto bonus = levelBonuses.find(SkillManager::GetLevelOfCard(card));
    return card.skillPoint + (bonus == levelBonuses.end() ? 0 : bonus->second);
}

void AISkillController::ChooseSkill(const SkillPanelConfig& config) {
    const SkillCards offer = GetThreeRandomDifferentFamilyCards(config);
    if (offer.empty()) return;

    std::vector<float> scores;
    for (const auto& card : offer) scores.push_back(ScoreOf(*card));
    // One roll in four lifts a random card of the offer, which can overturn a close ranking: 1.0
    // against 1.2 becomes 1.25 and wins.
    if (Random().Value() > 1 - kLuckyCardChance) scores.at(Random().Int(0, Count(scores))) += kLuckyCardBonus;

    const auto best = std::ranges::max_element(scores) - scores.begin();  // the first of equals
    const std::shared_ptr<SkillCard>& chosen = offer.at(best);
    Log::Info("Chosen Skill: {} with score: {}", chosen->name, scores.at(best));
    // Recorded before it runs, so IsTaken already holds for the card while its effect is applied.
    takenSkillCards.push_back(chosen);
    chosen->ExecuteSkillCard(OpponentPlane());
}

void AIDroneController::AddDroneToAI(int) {
    DroneManager& drones = *DroneManager::Instance();
    if (drones.droneSOs.empty()) return;
    const std::shared_ptr<DroneSO> drone = Random().Pick(drones.droneSOs);
    // Random's upper bound is excluded, hence the 1 added to reach level 3.
    drones.InstantiateDrone(OpponentPlane(), drone, Random().Int(kLowestDroneLevel, kHighestDroneLevel + 1));
}

void AIVisualController::SetEnemyVisual() {
    SceneObject& plane = OpponentPlane();
    // The offset is -2, -1, 0 or 1, so a selected index of 0 can ask for a negative one;
    // CustomPlaneIndex turns the wish into the index used below.
    const int wantedSkin = Save::GetInt("SelectedPlaneIndex") + Random().Int(kSkinBelow, kSkinAbove);
    const int skin = plane.Get<PlaneSkinController>()->CustomPlaneIndex(wantedSkin);

    UnlockableItems chosen;
    // The catalogue is read from the player's plane, while the picks are applied to the
    // opponent's.
    const UnlockableItems& all =
        PlaneLocator::Instance()->playerPlaneTransform->Get<PlaneCustomizationController>()->unlockableItemDatas;
    if (Random().Value() >= kCustomizedChance) {
        for (UnlockableItemType type :
             {UnlockableItemType::Pattern, UnlockableItemType::ColorPack, UnlockableItemType::Trail}) {
            if (Random().Value() < kEachKindChance) continue;
            UnlockableItems ofType;
            std::ranges::copy_if(all, std::back_inserter(ofType),
                                 [type](const auto& item) { return item->itemType == type; });
            // The order by itemId is what gives "furthest" its meaning: the unlocked item with the
            // highest id.
            std::ranges::stable_sort(ofType, {}, &UnlockableItemData::itemId);
            auto furthest = std::ranges::find_if(ofType.rbegin(), ofType.rend(),
                                                 [](const auto& item) { return item->IsUnlocked(); });
            if (furthest == ofType.rend()) continue;
            // Counts the items up to and including the furthest, plus one. If the third of six is
            // the furthest, indices 0 to 3 can be drawn; if the sixth is, min keeps the draw
            // inside the list.
            const int candidates = std::min(Count(ofType), static_cast<int>(ofType.rend() - furthest) + 1);
            chosen.push_back(ofType.at(Random().Int(0, candidates)));
        }
    }
    // Called even when nothing was chosen, because it also applies the skin.
    plane.Get<PlaneCustomizationController>()->RefreshCustomizations(chosen, skin);
}
