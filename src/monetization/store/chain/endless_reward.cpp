/*
 * Builds the reward chain frame by frame and turns its record into text and back.
 * GenerateNextFrameData reads the counters in the record to decide what the next frame is, then
 * moves them on, so each call changes the record and the order of calls is the order of the chain.
 * The caller adds the returned frame to frameStates itself.
 */
#include "monetization/store/chain/endless_reward.h"

#include <stdexcept>

#include "engine/math/numbers.h"
#include "engine/storage/json.h"

namespace {

constexpr int MAX_TIER = 8;
constexpr int kRepeatedEntries = 4;  // once the chain has run through, it repeats its last four entries
constexpr int kFallbackCoins = 100;

}  // namespace

const FrameRewards* EndlessRewardData::GetFrameRewards(int frameIndex) const {
    // The negative check must come before the cast, which would turn -1 into a huge index. The
    // returned pointer leads into the vector and is valid only while the vector is unchanged.
    if (frameIndex < 0 || frameIndex >= static_cast<int>(frameRewards.size())) return nullptr;
    return &frameRewards[static_cast<std::size_t>(frameIndex)];
}

// The key names here have to match those in FromText, or a field falls back to its default on
// loading.
std::string EndlessRewardSaveData::ToText() const {
    std::vector<Json> frames;
    for (const EndlessRewardFrameData& frame : frameStates) {
        std::vector<Json> rewards;
        for (const EndlessReward& reward : frame.endlessRewards) rewards.push_back(reward.ToJson());
        frames.push_back(Json::Object(
            {{"isPaid", frame.isPaid}, {"tier", frame.tier}, {"endlessRewards", Json::Array(std::move(rewards))}}));
    }
    return Json::Object({{"totalClaimedCount", totalClaimedCount},
                         {"currentGroupIndex", currentGroupIndex},
                         {"freeRewardsSincePaid", freeRewardsSincePaid},
                         {"currentPaidTier", currentPaidTier},
                         {"cycleEndTimeBinary", cycleEndTimeBinary},
                         {"currentFrameIndex", currentFrameIndex},
                         {"frameStates", Json::Array(std::move(frames))}})
        .Dump();
}

EndlessRewardSaveData EndlessRewardSaveData::FromText(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) throw std::invalid_argument("not a record of the reward chain");
    EndlessRewardSaveData record;
    record.totalClaimedCount = (*json)["totalClaimedCount"].Int(0);
    record.currentGroupIndex = (*json)["currentGroupIndex"].Int(0);
    record.freeRewardsSincePaid = (*json)["freeRewardsSincePaid"].Int(0);
    // The tier starts at 1, as in the struct, because 0 marks a free frame.
    record.currentPaidTier = (*json)["currentPaidTier"].Int(1);
    record.cycleEndTimeBinary = (*json)["cycleEndTimeBinary"].Int64(0);
    record.currentFrameIndex = (*json)["currentFrameIndex"].Int(0);
    for (const Json& frame : (*json)["frameStates"].Items()) {
        EndlessRewardFrameData state{.isPaid = frame["isPaid"].Bool(false), .tier = frame["tier"].Int(0)};
        for (const Json& reward : frame["endlessRewards"].Items())
            state.endlessRewards.push_back(EndlessReward::FromJson(reward));
        record.frameStates.push_back(std::move(state));
    }
    return record;
}

EndlessRewardFrameData GenerateNextFrameData(EndlessRewardSaveData& record, const EndlessRewardData* data,
                                             int freeRewardsBeforePaid) {
    EndlessRewardFrameData frame;
    // Decided before the counters move. With three free rewards before a paid one, the count runs
    // 0, 1, 2, 3: three free frames, then a paid one that sets it back to 0.
    frame.isPaid = record.freeRewardsSincePaid >= freeRewardsBeforePaid;
    frame.tier = frame.isPaid ? record.currentPaidTier : 0;
    const FrameRewards* source = data ? data->GetFrameRewards(record.currentFrameIndex) : nullptr;
    // An entry without rewards is treated like a missing one, so the frame gets the fallback coins
    // instead of nothing.
    if (source && source->rewards.empty()) source = nullptr;

    if (frame.isPaid) {
        record.freeRewardsSincePaid = 0;
        // Paid frames go through tiers 1 to 8 and then stay at 8.
        record.currentPaidTier = std::min(record.currentPaidTier + 1, MAX_TIER);
    } else {
        ++record.freeRewardsSincePaid;
    }
    frame.endlessRewards = source ? source->rewards : std::vector<EndlessReward>{{ItemType::Coin, kFallbackCoins}};

    ++record.currentFrameIndex;
    if (data) {
        const int count = static_cast<int>(data->frameRewards.size());
        if (record.currentFrameIndex >= count) {
            const int past = record.currentFrameIndex - count;
            // With ten entries the index after 9 is 10, so past is 0 and the chain goes on at 6,
            // then 7, 8, 9 and 6 again. The remainder also brings back an index saved when the
            // list was longer: 15 gives 6 + 5 % 4 = 7.
            record.currentFrameIndex = count - kRepeatedEntries + past % kRepeatedEntries;
        }
    }
    return frame;
}

int ScaledAmount(const EndlessReward& reward, float averageUpgradeCost) {
    // Coin amounts are multiples of the average upgrade cost: 3 at a cost of 250.4 pays 751.
    // Amounts below 1 and other currencies pass through unchanged.
    if (reward.itemType == ItemType::Coin && reward.amount >= 1)
        return RoundToInt(averageUpgradeCost * static_cast<float>(reward.amount));
    return reward.amount;
}
