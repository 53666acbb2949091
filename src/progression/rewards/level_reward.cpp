/*
 * Divides what a level pays into a share for its end and one for each stage. SplitReward folds
 * repeated keys, then cuts the gems and each card count with Distribute, part 0 being the end and
 * the later parts the stages. If no stage gets anything, the end takes the whole reward. The other
 * public functions total, merge and grant card lists.
 */
#include "progression/rewards/level_reward.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "progression/rewards/stage.h"

namespace {

// One entry for each key, with its amounts folded by `combine`.
template <class Combine>
CardRewards OnePerKey(const CardRewards& cards, Combine combine) {
    CardRewards result;
    for (const CardRewardInformation& card : cards) {
        auto known = std::ranges::find(result, card.key, &CardRewardInformation::key);
        if (known == result.end()) {
            result.push_back(card);
        } else {
            known->amount = combine(known->amount, card.amount);
        }
    }
    return result;
}

LevelReward PartOf(const LevelReward& whole, int parts, int part) {
    LevelReward share{.level = whole.level, .gemAmount = Distribute(whole.gemAmount, parts, part)};
    for (const CardRewardInformation& card : whole.cardRewardInformations) {
        int amount = Distribute(card.amount, parts, part);
        // Zero shares are left out, so that IsEmpty can recognise a part that gets nothing.
        if (amount > 0) share.cardRewardInformations.push_back({card.key, amount});
    }
    return share;
}

int AmountOf(const LevelReward& reward, const std::string& key) {
    auto card = std::ranges::find(reward.cardRewardInformations, key, &CardRewardInformation::key);
    return card == reward.cardRewardInformations.end() ? 0 : card->amount;
}

// The gems always add up; cards do not when a row names a feature twice with different amounts.
void ReportLostCards(const LevelReward& whole, const SplitLevelReward& split) {
    for (const CardRewardInformation& card : whole.cardRewardInformations) {
        int total = AmountOf(split.eolReward, card.key);
        for (const LevelReward& stage : split.progressRewards) total += AmountOf(stage, card.key);
        if (total != card.amount)
            Log::Error("[Level {}] Card '{}' mismatch! Original={}, Split={}", whole.level, card.key, card.amount,
                       total);
    }
}

}  // namespace

int Distribute(int total, int parts, int part) {
    // A total of 7 in three parts gives 3, 2 and 2. The number of parts must not be zero.
    return total / parts + (part < total % parts ? 1 : 0);
}

int TotalCards(const CardRewards& cards) {
    int total = 0;
    for (const CardRewardInformation& card : cards) total = SaturatingAdd(total, card.amount);
    return total;
}

CardRewards MergedByKey(const CardRewards& cards) {
    return OnePerKey(cards, SaturatingAdd);
}

void GrantCards(const CardRewards& cards) {
    // Amounts are added to the saved counters, so a key listed twice is granted twice and needs no
    // merging first.
    for (const CardRewardInformation& card : cards) Save::AddInt(card.key, card.amount);
}

SplitLevelReward SplitReward(const LevelReward& whole) {
    // For a repeated key the later amount replaces the earlier: 3 and then 5 give 5, where
    // MergedByKey would give 8.
    auto keepLast = [](int, int later) { return later; };
    const LevelReward distinct{whole.level, OnePerKey(whole.cardRewardInformations, keepLast), whole.gemAmount};
    const int parts = Stage::CountIn(whole.level) + 1;

    SplitLevelReward split{.level = whole.level, .eolReward = PartOf(distinct, parts, 0)};
    for (int part = 1; part < parts; ++part) {
        LevelReward share = PartOf(distinct, parts, part);
        // Remainders go to the first parts, so empty shares can only come last and the list still
        // matches the stage order. Two gems in four parts give 1, 1, 0 and 0: the end and the
        // first stage get one each.
        if (share.IsEmpty()) {
            Log::Error("[Level {}] Progress stage {} is empty!", whole.level, part);
        } else {
            split.progressRewards.push_back(std::move(share));
        }
    }
    // Happens with a single gem and no cards, for example: part 0 takes it and the stages are left
    // with nothing.
    if (split.progressRewards.empty()) {
        Log::Error("[Level {}] No progress rewards could be given, transferring everything to EOL.", whole.level);
        split.eolReward = whole;
    }
    ReportLostCards(whole, split);
    return split;
}
