#pragma once

#include <vector>

#include "progression/rewards/level_reward.h"

// Cards for features that the player can already use, dealt out in shuffled order: the owned drones first, then the
// unlocked ultimates, abilities and modules. Amounts beyond the count of features go round again. Returns what each
// card key received, and shows it on the card panel under "REWARDS"; empty when no feature can take cards.
CardRewards GiveRandomCards(const std::vector<int>& cardAmounts);
