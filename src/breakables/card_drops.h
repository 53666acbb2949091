#pragma once

#include "skills/cards/skill_card.h"

// The cards that snake and wall balls carry for the player to win.

// The cards of `all`, in order, that were not handed out yet, that the campaign has reached, and whose prerequisites
// were all handed out.
SkillCards AvailableCards(const SkillCards& all, const SkillCards& handedOut);
// One of those at random; empty when there is none.
std::shared_ptr<SkillCard> RandomAvailableCard(const SkillCards& all, const SkillCards& handedOut);
// What a ball that is shot down drops in place of `card`: one of its missing prerequisites, if the player lacks any.
std::shared_ptr<SkillCard> CardWithPrerequisites(std::shared_ptr<SkillCard> card, const SkillCards& gained);
