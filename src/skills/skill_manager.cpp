// The run's cards. The panel that offers them is in skill_manager_panel.cpp.
#include "skills/skill_manager.h"

#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/platform/log.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/cards/skill_offer.h"

namespace {

constexpr std::array<std::string_view, kOfferSize> kFirstLevelFamilies{"Rocket", "DoubleShoot", "Power"};

// Copies the pointers, not the cards, and keeps their order.
template <class Test>
SkillCards Those(const SkillCards& cards, Test test) {
    SkillCards found;
    std::ranges::copy_if(cards, std::back_inserter(found), test);
    return found;
}

}  // namespace

std::shared_ptr<SkillCard> SkillManager::FindCard(std::string_view name) const {
    // The name must match exactly; an unknown one gives null.
    auto found = std::ranges::find(allSkillCards, name, &SkillCard::name);
    return found == allSkillCards.end() ? nullptr : *found;
}

bool SkillManager::IsTaken(const std::shared_ptr<SkillCard>& card) const {
    // Compares pointers, so another card with the same content does not count as taken.
    return std::ranges::count(takenSkillCards, card) > 0;
}

SkillCards SkillManager::GetAvailableSkillCards() const {
    const int levelIndex = LevelManager::Level();
    return Those(allSkillCards, [&](const auto& card) {
        // A card without needed cards passes the last test, since all_of is true for an empty
        // list.
        return card->neededLevel <= levelIndex && !IsTaken(card) &&
               std::ranges::count(tempTakenSkillCards, card) == 0 &&
               std::ranges::all_of(card->neededSkillCards, [this](const auto& needed) { return IsTaken(needed); });
    });
}

SkillCards SkillManager::GetThreeRandomDifferentFamilyCards(const SkillPanelConfig& config) const {
    // The draw and the high-skill try both work from this list, so the config's exclusions hold
    // for both.
    const SkillCards cards =
        Those(GetAvailableSkillCards(), [&](const auto& card) { return !config.ShouldExclude(*card, card->Level()); });
    // At level 0 the offer returns before the high-skill chance is looked at, and only LEVEL runs
    // pass on kFirstLevelFamilies.
    if (LevelManager::Level() == 0) {
        bool inCampaign = GameManager::Instance()->gameType == GameType::LEVEL;
        return inCampaign ? DrawOffer(cards, kFirstLevelFamilies) : DrawOffer(cards);
    }

    SkillCards offer = DrawOffer(cards);
    TryForHighSkill(offer, cards, PlaneLocator::Instance()->playerStatController->GetStat(StatType::HIGHSKILLCHANCE));
    return offer;
}

SkillCards SkillManager::GetFamilyHierarchy(const SkillCard& card) const {
    SkillCards chain = Those(allSkillCards, [&](const auto& other) { return other->family == card.family; });
    if (chain.empty()) Log::Warning("Family '{}' için kart bulunamadı!", card.family);
    // The level decides first and the name breaks ties, so a level 1 "B" comes before a level 2
    // "A".
    std::ranges::stable_sort(chain, {}, [](const auto& member) { return std::pair(member->Level(), member->name); });
    return chain;
}

SkillCards SkillManager::GetUnlockedeableSkillCards() const {
    // Cards with a neededLevel of 0 are open from the start, so they are not counted as something
    // to unlock.
    return Those(allSkillCards, [](const auto& card) { return card->Level() == 1 && card->neededLevel > 0; });
}

void SkillManager::TakeCard(std::shared_ptr<SkillCard> card) {
    // Recorded before it runs, so anything the card sets off already finds it taken.
    takenSkillCards.push_back(card);
    card->ExecuteSkillCard(*PlaneLocator::Instance()->playerPlaneTransform);
}

void SkillManager::SkillLevelIncreaseForVisualChanges(const SkillCard& skillCard) {
    // A family's first card enters it at 0 and each later one adds 1, so four cards make level 3,
    // where the rocket's look first changes.
    auto [record, isFirst] = skillLevelDatas.try_emplace(skillCard.family, 0);
    if (!isFirst) ++record->second;
}

int SkillManager::GetSkillLevel(std::string_view family) const {
    auto record = skillLevelDatas.find(family);
    // An untouched family and one with a single card both read as 0.
    return record == skillLevelDatas.end() ? 0 : record->second;
}
