#pragma once

#include <optional>

#include "core/singleton.h"
#include "liveops/pass/session_pass_data.h"

class DailyFreeRewardFrame;

// The rules of the session pass: XP and levels, the claims of each level's two rewards, premium, and the end of a
// season. Every property reads the save anew.
class SessionPassController : public Singleton<SessionPassController> {
public:
    std::shared_ptr<SessionPassDataSO> passData;

    Signal<int, int> OnXPChanged;       // total XP, level after the change
    Signal<int> OnLevelUp;              // once for each level crossed
    Signal<int, bool> OnRewardClaimed;  // level index, premium
    Signal<> OnPremiumPurchased;
    Signal<int> OnNewSeasonStarted;  // the new season's number

    static bool IsPremium();
    int CurrentXP() const;
    int CurrentSeason() const;
    int CurrentLevel() const;  // how many levels are reached
    int TotalLevels() const;
    const SessionPassDataSO& PassData() const { return *passData; }
    int RemainingDays() const;
    bool IsMaxLevel() const { return CurrentLevel() >= TotalLevels(); }

    int GetXPForNextLevel() const;
    int GetCurrentLevelXP() const;
    float GetLevelProgress(int level) const;
    float GetCurrentLevelProgress() const;

    void AddXP(int amount);
    bool CanClaimFreeReward(int level) const;
    bool CanClaimPremiumReward(int level) const;
    bool ClaimFreeReward(int level, Ref<DailyFreeRewardFrame> rewardFrame = {});
    bool ClaimPremiumReward(int level, Ref<DailyFreeRewardFrame> rewardFrame = {});
    int ClaimAllFreeRewards();
    int ClaimAllPremiumRewards();
    int GetPendingRewardCount() const;

    // Starts the new season first when the stored one has run out, so the purchase is never wiped by it.
    void CheckSeasonExpiry();
    void OnPremiumPurchaseComplete();

    const SessionPassLevel* GetLevelData(int level) const;
    std::optional<DailyFreeRewardData> GetFreeRewardData(int level) const;
    std::optional<DailyFreeRewardData> GetPremiumRewardData(int level) const;

private:
    void OnCreated() override;
    void OnDisabled() override;

    void Initialize();
    void OnStorePurchaseCompleted(const std::string& productId);
    bool ClaimSide(int level, bool premium, const Ref<DailyFreeRewardFrame>& rewardFrame);
    void GiveReward(const SessionPassReward& reward, const Ref<DailyFreeRewardFrame>& rewardFrame);
    static void GiveCardReward(const std::vector<int>& cardCounts);
};

// The shares of a card reward over the features that get it, in order: each count goes to the next feature, round
// and round, and counts that meet on one feature add up.
std::vector<int> CardShares(const std::vector<int>& cardCounts, int featureCount);
