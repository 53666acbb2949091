/*
 * Draws the cards of an offer, at most one for each chosen family. DrawOffer lists the families
 * present, gives the fixed ones their slots, fills the rest from a shuffled list, and then picks a
 * card within each family by level weight. TryForHighSkill can afterwards swap one card of an
 * all-basic offer for an advanced one.
 */
#include "skills/cards/skill_offer.h"

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"

namespace {

constexpr std::array kLevelWeights{0.3f, 0.4f, 0.25f, 0.2f};

using Families = std::vector<std::string_view>;

float WeightOf(const SkillCard& card) {
    // A level beyond the table weighs nothing, so such a card is never drawn by weight.
    return card.Level() <= Count(kLevelWeights) ? kLevelWeights.at(card.Level() - 1) : 0;
}

bool IsAdvanced(const std::shared_ptr<SkillCard>& card) {
    return card->Level() > 1;
}

Families FamiliesOf(const SkillCards& cards) {
    Families families;
    for (const auto& card : cards) {
        if (std::ranges::count(families, card->family) == 0) families.push_back(card->family);
    }
    return families;
}

// The result holds views of the cards' own family strings, so the cards must outlive it.
Families ChooseFamilies(Families open, std::span<const std::string_view> fixed) {
    Random().Shuffle(open);
    Families slots(kOfferSize);
    for (int slot = 0; slot < Count(fixed); ++slot) {
        // Erasing the family from the open list keeps it from being drawn again for a spare slot.
        // A fixed family with no cards left erases nothing, and its slot goes to a random one.
        if (std::erase(open, fixed[slot]) > 0) slots.at(slot) = fixed[slot];
    }
    auto spare = open.begin();
    for (std::string_view& slot : slots) {
        if (slot.empty() && spare != open.end()) slot = *spare++;
    }
    return slots;
}

}  // namespace

SkillCards DrawOffer(const SkillCards& cards, std::span<const std::string_view> fixedFamilies) {
    const Families open = FamiliesOf(cards);
    if (Count(open) < kOfferSize) Log::Warning("3 farklı family bulunamadı!");

    SkillCards offer;
    for (std::string_view family : ChooseFamilies(open, fixedFamilies)) {
        SkillCards members = cards;
        std::erase_if(members, [&](const auto& card) { return card->family != family; });
        if (auto card = GetRandomCardByLevelWeight(members)) offer.push_back(card);
    }
    return offer;
}

std::shared_ptr<SkillCard> GetRandomCardByLevelWeight(const SkillCards& cards) {
    float total = 0;
    for (const auto& card : cards) total += WeightOf(*card);
    if (total <= 0) return {};

    // Walks along the weights until the random share is used up. With weights 0.3 and 0.4 and a
    // random value of 0.5, left starts at 0.35, falls to 0.05 after the first card and below zero
    // at the second, which is drawn.
    float left = total * Random().Value();
    std::shared_ptr<SkillCard> drawn;
    for (const auto& card : cards) {
        if (WeightOf(*card) <= 0) continue;
        // Remembered before the test, so if rounding leaves a trace above zero, the last weighted
        // card is still returned.
        drawn = card;
        left -= WeightOf(*card);
        if (left <= 0) break;
    }
    return drawn;
}

void TryForHighSkill(SkillCards& offer, const SkillCards& cards, float chance) {
    if (offer.empty() || std::ranges::any_of(offer, IsAdvanced) || Random().Value() >= chance) return;
    SkillCards advanced;
    std::ranges::copy_if(cards, std::back_inserter(advanced), IsAdvanced);
    if (advanced.empty()) return;
    auto card = Random().Pick(advanced);
    // Both picks ignore the level weights, and the new card may share a family with one that
    // stays.
    Random().Pick(offer) = card;
}

int CountFamilies(const SkillCards& cards) {
    return Count(FamiliesOf(cards));
}
