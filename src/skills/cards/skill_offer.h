#pragma once

#include <span>

#include "skills/cards/skill_card.h"

inline constexpr int kOfferSize = 3;

// One card from each of three families, or from as many as `cards` has. Each of `fixedFamilies` that still has a card
// takes the slot of its index; the other slots are drawn at random.
SkillCards DrawOffer(const SkillCards& cards, std::span<const std::string_view> fixedFamilies = {});

// Empty if no card has a level from 1 to 4.
std::shared_ptr<SkillCard> GetRandomCardByLevelWeight(const SkillCards& cards);

// With the given chance, an offer of nothing but basic cards gets an advanced one of `cards` in place of one of them.
void TryForHighSkill(SkillCards& offer, const SkillCards& cards, float chance);

// How many families the cards come from.
int CountFamilies(const SkillCards& cards);
