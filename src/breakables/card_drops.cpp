/*
 * Decides which skill cards balls may carry and what a ball drops when it is shot down. Cards are
 * compared by pointer, so the lists must share the same card objects: a copy with equal contents
 * would count as another card.
 */
#include "breakables/card_drops.h"

#include <algorithm>

#include "core/run/level_manager.h"
#include "engine/math/random.h"

namespace {

bool Holds(const SkillCards& cards, const std::shared_ptr<SkillCard>& card) {
    return std::ranges::find(cards, card) != cards.end();
}

}  // namespace

SkillCards AvailableCards(const SkillCards& all, const SkillCards& handedOut) {
    const int levelIndex = LevelManager::Level();
    SkillCards available;
    for (const std::shared_ptr<SkillCard>& card : all) {
        // A card without prerequisites is ready at once, since all_of holds for an empty list.
        const bool ready =
            std::ranges::all_of(card->neededSkillCards, [&](const auto& needed) { return Holds(handedOut, needed); });
        if (!Holds(handedOut, card) && card->neededLevel <= levelIndex && ready) available.push_back(card);
    }
    return available;
}

std::shared_ptr<SkillCard> RandomAvailableCard(const SkillCards& all, const SkillCards& handedOut) {
    const SkillCards available = AvailableCards(all, handedOut);
    return available.empty() ? nullptr : Random().Pick(available);
}

std::shared_ptr<SkillCard> CardWithPrerequisites(std::shared_ptr<SkillCard> card, const SkillCards& gained) {
    if (!card) return card;
    const bool ready =
        std::ranges::all_of(card->neededSkillCards, [&](const auto& needed) { return Holds(gained, needed); });
    // Pick never gets an empty list here, because a card that needs nothing is already ready.
    return ready ? card : Random().Pick(card->neededSkillCards);
}
