#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/item_type.h"
#include "liveops/daily/daily_free_reward_data.h"

// The duel's period: opened for a fee, an hour long, over at the tenth win or the third loss, then eight hours of
// cooldown. Times are the device's UTC clock in whole Unix seconds.
struct PVPModeData {
    static constexpr std::int64_t kDurationSeconds = 3600;
    static constexpr std::int64_t kCooldownSeconds = 28800;
    static constexpr int kMaxWinCount = 10;
    static constexpr int kMaxFailCount = 3;

    bool isActive = false;
    int winCount = 0;
    int failCount = 0;
    std::int64_t modeStartTime = 0;
    std::int64_t cooldownEndTime = 0;  // 0: none pending

    std::string ToText() const;
    static PVPModeData FromText(std::string_view text);  // a new record for an empty or unreadable text

    bool IsCooldownActive(std::int64_t now) const { return cooldownEndTime != 0 && now < cooldownEndTime; }
    bool IsModeExpired(std::int64_t now) const { return isActive && now - modeStartTime > kDurationSeconds - 1; }
    bool IsModeExpiredButInCooldown(std::int64_t now) const {
        return IsCooldownActive(now) && winCount <= kMaxWinCount - 1 && failCount < kMaxFailCount;
    }
    std::int64_t RemainingModeTime(std::int64_t now) const { return modeStartTime + kDurationSeconds - now; }
    std::string EndReason() const;  // "max_wins", "time_expired" or "max_fails"
};

// One slot of the period's reward track.
struct PVPRewardData {
    ItemType itemType = ItemType::Coin;
    int amount = 0;
    std::vector<std::string> cardKeys;
    std::vector<int> cardAmounts;

    DailyFreeRewardData ToDailyFreeRewardData(bool isClaimed) const;
    std::string ToText() const;
    static PVPRewardData FromText(std::string_view text);
};

// Coin slots are worth so many average upgrades; the others stand as they are.
std::vector<PVPRewardData> ScaleRewards(const std::vector<PVPRewardData>& authored, float averageUpgradeCost);

// Entry `winCount` of a per-win list of `count` entries, or its last one for higher counts.
int PerWinIndex(int winCount, int count);

// "{0:00}m:{1:00}s" and "{0:00}:{1:00}:{2:00}".
std::string ModeTimerText(std::int64_t remaining);
std::string CooldownTimerText(std::int64_t remaining);

// The player's flag, from the game's language and the device's region.
std::string CountryCodeOf(std::string_view gameLanguage, std::string_view region);
