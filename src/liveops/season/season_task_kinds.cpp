/*
 * Defines the kinds of season task and builds them by name. Each kind says when it may be drawn,
 * may set up a target and parameters for a new instance, and between Activate and Deactivate
 * counts one type of record from the EventBus. CountingTask underlies them: it keeps a weak link
 * to the instance and hands each record to Count, which adds 1 unless a kind overrides it. What a
 * kind rolls is written into the instance, not the asset. Callers reach the classes through the
 * table of names behind MakeSeasonTask.
 */
#include "liveops/season/season_task_kinds.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/events/event_bus.h"
#include "core/localization/localization.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/drone_so.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "loadout/ultimates/ultimate_so.h"
#include "monetization/ads/ads_control_manager.h"
#include "plane/modules/module_manager.h"
#include "plane/modules/plane_module.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tree/skill_node_data.h"

namespace SeasonPass::Tasks {

namespace {

using namespace GameEvents;
using Instance = std::shared_ptr<SeasonTaskInstance>;

constexpr int kChampionsRushFromLevel = 7;  // a level index above 6
constexpr int kLowUpgradeLevel = 3;         // drones and modules up to this level still have room
// These two limits lie one above the highest rolls of UpgradeSkillTreeTaskSO, 4 daily and 44 for
// the season, so enough upgrades are left to finish whatever is rolled.
constexpr int kDailyTreeLevelsLeft = 5;
constexpr int kSeasonTreeLevelsLeft = 45;

int CampaignLevel() {
    return LevelManager::Level();
}

// Passing top + 1 lets top itself come up: RollInclusive(4, 7) gives 4, 5, 6 or 7.
int RollInclusive(int bottom, int top) {
    return Random().Int(bottom, top + 1);
}

// Without an AdsControlManager in the scene the answer is false, so the tasks that depend on ads
// are not available then.
bool RewardedAdsShown() {
    auto ads = Scenes::Find<AdsControlManager>();
    return ads && !ads->IsOwnedNoRV();
}

// Builds a new list and leaves the manager's own alone. The unlocking level itself counts: at
// campaign level 5 a feature with unlockedLevel 5 is in and one with 6 is out.
template <class List>
auto Unlocked(const List& features) {
    List unlocked;
    for (const auto& feature : features) {
        if (feature->unlockedLevel <= CampaignLevel()) unlocked.push_back(feature);
    }
    return unlocked;
}

// What the manager's list holds up to the current level; nothing while there is no such manager.
template <class Manager, class List>
List UnlockedIn(List Manager::*list) {
    // The member pointer gives both the manager type and the list type, so a call such as
    // UnlockedIn(&AbilityManager::allAbilities) needs no template arguments.
    auto manager = Scenes::Find<Manager>();
    return manager ? Unlocked((*manager).*list) : List{};
}

// Ownership decides here, not the campaign level; without a DroneManager the list is empty.
std::vector<std::shared_ptr<DroneSO>> PurchasedDrones() {
    std::vector<std::shared_ptr<DroneSO>> owned;
    if (auto drones = Scenes::Find<DroneManager>()) {
        for (const auto& drone : drones->droneSOs) {
            if (drone->IsPurchased()) owned.push_back(drone);
        }
    }
    return owned;
}

// Listens for one kind of record while it has an instance.
template <class Record>
class CountingTask : public SeasonTaskBaseSO {
public:
    void Activate(const Instance& instance) override {
        // The link is overwritten, so an instance that was listening before has to be deactivated
        // first.
        currentInstance = instance;
        EventBus::Subscribe<Record>(this, &CountingTask::Heard);
    }
    void Deactivate(SeasonTaskInstance&) override {
        EventBus::Unsubscribe<Record>(this, &CountingTask::Heard);
        currentInstance.reset();
    }

protected:
    // Kinds override this to filter records or to add more than 1. AddProgress clamps at the
    // target, so an override need not check for overshoot.
    virtual void Count(const Instance& instance, const Record&) { AddProgress(instance, 1); }

    // The target rolled anew for each instance, in whole steps of `factor`.
    struct Roll {
        // Both ends are included, and they count steps, not units: the factor is multiplied in
        // after the roll.
        int dailyLow, dailyHigh, seasonLow, seasonHigh;
        int dailyFactor = 1, seasonFactor = 1;
    };
    // Replaces the target that the instance came with. The {4, 7, 30, 44, 3, 4} of
    // DefeatBossTaskSO makes a daily target of 3 * 4..7, so 12, 15, 18 or 21, and a season target
    // of 4 * 30..44, from 120 to 176.
    void RollTarget(SeasonTaskInstance& instance, const Roll& roll) const {
        instance.TargetAmount = taskType == SeasonTaskType::Daily
                                    ? roll.dailyFactor * RollInclusive(roll.dailyLow, roll.dailyHigh)
                                    : roll.seasonFactor * RollInclusive(roll.seasonLow, roll.seasonHigh);
    }

    // Without a translation the bare key is returned as it is, with no search for the marker.
    std::string TitleWith(std::string_view marker, std::string_view value) const {
        const std::string translated = TranslatedTitle();
        return translated == titleKey ? translated : ReplaceAll(translated, marker, value);
    }
    std::string TitleWithTarget(const SeasonTaskInstance& instance) const {
        return TitleWith("(x)", std::to_string(instance.TargetAmount));
    }
    std::string TitleWithAssetTarget() const { return TitleWith("(x)", std::to_string(targetAmount)); }

private:
    void Heard(Record record) {
        // lock yields nothing once the instance is gone. Otherwise it keeps the instance alive
        // until Count returns, even if that progress leads to Deactivate.
        if (auto instance = currentInstance.lock()) Count(instance, record);
    }

    // Weak because the instance already owns its asset through TaskSO; a strong link back would
    // form a cycle and keep both alive.
    std::weak_ptr<SeasonTaskInstance> currentInstance;
};

// Counts each record, with a fixed target named in its title.
template <class Record>
class FixedCountTask : public CountingTask<Record> {
public:
    // The number comes from the asset's targetAmount, not from the instance, as these kinds do not
    // roll a target.
    std::string GetFormattedTitle(const SeasonTaskInstance&) const override { return this->TitleWithAssetTarget(); }
};

template <class Record>
class RolledCountTask : public CountingTask<Record> {
public:
    // Written with this-> because the base depends on the template parameter, so its members are
    // not found by their plain names.
    void SetupRuntimeParameters(SeasonTaskInstance& instance) override { this->RollTarget(instance, Rolled()); }
    std::string GetFormattedTitle(const SeasonTaskInstance& instance) const override {
        return this->TitleWithTarget(instance);
    }

protected:
    virtual typename CountingTask<Record>::Roll Rolled() const = 0;
};

// One upgrade of any kind, while something is left to upgrade.
template <class Record>
class OneUpgradeTask : public CountingTask<Record> {
public:
    // Fixes the target at 1 whatever the asset's targetAmount says, so a single upgrade completes
    // the task.
    void SetupRuntimeParameters(SeasonTaskInstance& instance) override { instance.TargetAmount = 1; }
};

// The overrides are private here and in many kinds below, yet still reachable, since access is
// checked on SeasonTaskBaseSO, where these virtuals are public.
class CollectDailyRewardsTaskSO : public FixedCountTask<CollectDailyFreeRewardEvent> {
    bool IsAvailable() override { return true; }
};

class CompleteLevelNoHitTaskSO : public CountingTask<LevelCompletedEvent> {
    bool IsAvailable() override { return true; }
    void Count(const Instance& instance, const LevelCompletedEvent& won) override {
        // A win with a hit is passed over but does not reset the count, so the wins need not be
        // consecutive.
        if (!won.isHit) AddProgress(instance, 1);
    }
};

class CompleteLevelTaskSO : public RolledCountTask<LevelCompletedEvent> {
    bool IsAvailable() override { return true; }
    Roll Rolled() const override { return {4, 7, 30, 44}; }
};

class DefeatBossTaskSO : public RolledCountTask<BossDefeatedEvent> {
    bool IsAvailable() override { return true; }
    Roll Rolled() const override { return {4, 7, 30, 44, 3, 4}; }
};

class DestroyStoneTaskSO : public RolledCountTask<BallDestroyedEvent> {
    bool IsAvailable() override { return true; }
    // Rolled in thousands: 2000, 3000 or 4000 for a daily task, 25000 to 44000 for a season one.
    Roll Rolled() const override { return {2, 4, 25, 44, 1000, 1000}; }
    std::string GetFormattedTitle(const SeasonTaskInstance& instance) const override {
        // The marker in this title is {x} with braces, unlike the (x) that TitleWithTarget fills.
        return TitleWith("{x}", std::to_string(instance.TargetAmount));
    }
};

class DronePurchaseTaskSO : public FixedCountTask<PurchaseDroneEvent> {
    bool IsAvailable() override {
        auto drones = Scenes::Find<DroneManager>();
        if (!drones) return false;
        // Asks for at least as many unowned drones as the target, since the task could not be
        // finished otherwise: with a target of 2, one drone left to buy is too few.
        return std::ranges::count_if(drones->droneSOs, [](const auto& drone) { return !drone->IsPurchased(); }) >=
               targetAmount;
    }
};

class EarnBossCellTaskSO : public RolledCountTask<EarnBossCellEvent> {
    bool IsAvailable() override { return true; }
    Roll Rolled() const override { return {3, 6, 20, 30}; }
    void Count(const Instance& instance, const EarnBossCellEvent& earned) override {
        // Adds the amount in the record, not 1 per record: earning 3 and then 2 makes 5.
        AddProgress(instance, earned.amount);
    }
};

class EarnGemTaskSO : public RolledCountTask<EarnGemEvent> {
    bool IsAvailable() override { return true; }
    // A daily target is 5 * 15..25, so 75 to 125 in steps of 5; a season one is 100 * 5..10, so
    // 500 to 1000 in steps of 100.
    Roll Rolled() const override { return {15, 25, 5, 10, 5, 100}; }
    void Count(const Instance& instance, const EarnGemEvent& earned) override { AddProgress(instance, earned.amount); }
};

class FinishChampionRushTop3TaskSO : public CountingTask<ChampionRushEndedEvent> {
    // Places count from 0, so orders 0, 1 and 2 pass and 3 does not.
    static constexpr int kLastPodiumPlace = 2;
    bool IsAvailable() override { return CampaignLevel() >= kChampionsRushFromLevel; }
    void SetupRuntimeParameters(SeasonTaskInstance& instance) override { instance.TargetAmount = 1; }
    void Count(const Instance& instance, const ChampionRushEndedEvent& ended) override {
        if (ended.order <= kLastPodiumPlace) AddProgress(instance, 1);
    }
};

class ReachWaveInChampionsRush : public RolledCountTask<ReachChampionsRushWaveEvent> {
    bool IsAvailable() override { return CampaignLevel() >= kChampionsRushFromLevel; }
    Roll Rolled() const override { return {6, 8, 10, 13}; }
    void Count(const Instance& instance, const ReachChampionsRushWaveEvent& reached) override {
        // Keeps the best wave instead of a sum. waveIndex counts from 0, so index 5 sets the count
        // to 6, and reaching index 2 in a later run leaves it at 6.
        if (reached.waveIndex + 1 > instance->CurrentAmount) SetProgress(instance, reached.waveIndex + 1);
    }
};

class UpgradeAbilityTaskSO : public OneUpgradeTask<AbilityUpgradeEvent> {
    bool IsAvailable() override {
        // One unlocked ability below its maximum is enough, as the target is 1.
        return std::ranges::any_of(UnlockedIn(&AbilityManager::allAbilities),
                                   [](const auto& ability) { return !ability->IsMaxed(); });
    }
};

class UpgradeDroneTaskSO : public OneUpgradeTask<DroneUpgradeEvent> {
    bool IsAvailable() override {
        // An owned drone at level 3 still qualifies, one at level 4 does not.
        return std::ranges::any_of(PurchasedDrones(),
                                   [](const auto& drone) { return drone->DroneLevel() <= kLowUpgradeLevel; });
    }
};

class UpgradePlaneModuleTaskSO : public OneUpgradeTask<PlaneModuleUpgradeEvent> {
    bool IsAvailable() override {
        return std::ranges::any_of(UnlockedIn(&ModuleManager::allPlaneModules),
                                   [](const auto& module) { return module->GetLevel() <= kLowUpgradeLevel; });
    }
};

class UpgradeSkillTreeTaskSO : public RolledCountTask<UpgradeSkillTreeEvent> {
    bool IsAvailable() override {
        auto tree = Scenes::Find<BranchSkillTreeManager>();
        if (!tree) return false;
        int left = 0;
        // Adds up the upgrades left over the whole tree. Two nodes at 1 of 3 and 0 of 2 leave 2 +
        // 2 = 4, too few for a daily task, which asks for 5.
        for (const auto& node : tree->GetAllNodes()) left += node->maxUpgradeLevel() - node->CurrentLevel();
        return left >= (taskType == SeasonTaskType::Daily ? kDailyTreeLevelsLeft : kSeasonTreeLevelsLeft);
    }
    Roll Rolled() const override { return {2, 4, 25, 44}; }
};

class UpgradeUltimateTaskSO : public OneUpgradeTask<UltimateUpgradeEvent> {
    bool IsAvailable() override { return !UnlockedIn(&UltimateManager::allUltimates).empty(); }
};

template <class Record>
class AdTask : public FixedCountTask<Record> {
    bool IsAvailable() override { return RewardedAdsShown(); }
};

class UseRerollTaskSO : public AdTask<UseRerollEvent> {};
class UseReviveTaskSO : public AdTask<ReviveUsedEvent> {};
class WatchRewardedAdTaskSO : public AdTask<RewardedAdCompletedEvent> {};

// Needs a rolled target, while AdTask brings a fixed one, so the ad check is repeated here.
class UseTakeAllTaskSO : public RolledCountTask<UseTakeAllEvent> {
    bool IsAvailable() override { return RewardedAdsShown(); }
    Roll Rolled() const override { return {3, 7, 30, 44}; }
};

// Wins with one feature, chosen when the task is drawn.
class WinWithTask : public CountingTask<LevelCompletedEvent> {
protected:
    // The factors stay 1, so the roll is the number of wins itself: 2 to 4 for a daily task, 8 to
    // 15 for a season one.
    static constexpr Roll kWins{2, 4, 8, 15};
    // Here (x) is filled with the feature's translated name, not with the target as in the
    // counting titles.
    std::string Named(const std::string& nameKey) const {
        return TitleWith("(x)", Localization::GetTranslation(nameKey, {}, false));
    }
};

class WinWithAbilityTaskSO : public WinWithTask {
    bool IsAvailable() override { return !UnlockedIn(&AbilityManager::allAbilities).empty(); }
    void SetupRuntimeParameters(SeasonTaskInstance& instance) override {
        RollTarget(instance, kWins);
        auto candidates = UnlockedIn(&AbilityManager::allAbilities);
        // Without a candidate no target is stored, and Count then ignores each win.
        if (candidates.empty()) return;
        const auto& chosen = Random().Pick(candidates);
        // The name is what Count compares with the equipped ability, while the id builds the key
        // for the title. Both go into the instance, so the choice stays with it.
        instance.SetParameter("targetAbilityName", chosen->abilityName);
        instance.SetParameterInt("targetAbilityId", chosen->abilityId);
    }
    void Count(const Instance& instance, const LevelCompletedEvent& won) override {
        const std::string target = instance->GetParameter("targetAbilityName");
        if (!target.empty() && won.equippedAbility && won.equippedAbility->abilityName == target)
            AddProgress(instance, 1);
    }
    std::string GetFormattedTitle(const SeasonTaskInstance& instance) const override {
        return Named("Ability_" + instance.GetParameter("targetAbilityId"));
    }
};

class WinWithDroneTaskSO : public WinWithTask {
    bool IsAvailable() override { return !PurchasedDrones().empty(); }
    void SetupRuntimeParameters(SeasonTaskInstance& instance) override {
        RollTarget(instance, kWins);
        auto owned = PurchasedDrones();
        if (!owned.empty()) instance.SetParameterInt("targetDroneId", Random().Pick(owned)->droneId);
    }
    void Count(const Instance& instance, const LevelCompletedEvent& won) override {
        // -1 means that no drone was chosen, so a win is not matched against a missing parameter.
        const int target = instance->GetParameterInt("targetDroneId", -1);
        if (target != -1 && won.equippedDrone && won.equippedDrone->droneId == target) AddProgress(instance, 1);
    }
    std::string GetFormattedTitle(const SeasonTaskInstance& instance) const override {
        // Id 3 asks for the key Drone_3_Name.
        return Named("Drone_" + std::to_string(instance.GetParameterInt("targetDroneId", 0)) + "_Name");
    }
};

class WinWithPlaneModuleTaskSO : public WinWithTask {
    bool IsAvailable() override { return !UnlockedIn(&ModuleManager::allPlaneModules).empty(); }
    void SetupRuntimeParameters(SeasonTaskInstance& instance) override {
        RollTarget(instance, kWins);
        auto candidates = UnlockedIn(&ModuleManager::allPlaneModules);
        if (candidates.empty()) return;
        const auto& chosen = Random().Pick(candidates);
        instance.SetParameter("targetModuleName", chosen->moduleName);
        instance.SetParameterInt("targetModuleId", chosen->moduleID);
    }
    void Count(const Instance& instance, const LevelCompletedEvent& won) override {
        const std::string target = instance->GetParameter("targetModuleName");
        if (target.empty()) return;
        // any_of stops at the first match, so one win adds 1 however many equipped modules share
        // the name; null entries are passed over.
        if (std::ranges::any_of(won.equippedModules,
                                [&](const auto& module) { return module && module->moduleName == target; }))
            AddProgress(instance, 1);
    }
    std::string GetFormattedTitle(const SeasonTaskInstance& instance) const override {
        return Named("Module_" + instance.GetParameter("targetModuleId"));
    }
};

class WinWithUltimateTaskSO : public WinWithTask {
    bool IsAvailable() override { return !UnlockedIn(&UltimateManager::allUltimates).empty(); }
    void SetupRuntimeParameters(SeasonTaskInstance& instance) override {
        RollTarget(instance, kWins);
        auto candidates = UnlockedIn(&UltimateManager::allUltimates);
        if (!candidates.empty()) instance.SetParameterInt("targetUltimateId", Random().Pick(candidates)->ultimateId);
    }
    void Count(const Instance& instance, const LevelCompletedEvent& won) override {
        // The id is compared as text: SetParameterInt stored it through std::to_string, and the
        // equipped one is converted the same way. An empty text means that none was chosen.
        const std::string target = instance->GetParameter("targetUltimateId");
        if (!target.empty() && won.equippedUltimate && std::to_string(won.equippedUltimate->ultimateId) == target)
            AddProgress(instance, 1);
    }
    std::string GetFormattedTitle(const SeasonTaskInstance& instance) const override {
        return Named("Ultimate_" + instance.GetParameter("targetUltimateId", "0"));
    }
};

using Maker = std::function<std::shared_ptr<SeasonTaskBaseSO>()>;

template <class Kind>
std::pair<std::string_view, Maker> Entry(std::string_view name) {
    return {name, [] { return std::make_shared<Kind>(); }};
}

// Built on the first call and kept from then on. A new kind needs an entry here, or MakeSeasonTask
// returns null for it and SeasonTaskKindNames leaves it out. The names are string literals, so the
// views stay valid.
const std::vector<std::pair<std::string_view, Maker>>& Kinds() {
    static const std::vector<std::pair<std::string_view, Maker>> kinds{
        Entry<CollectDailyRewardsTaskSO>("CollectDailyRewardsTaskSO"),
        Entry<CompleteLevelNoHitTaskSO>("CompleteLevelNoHitTaskSO"),
        Entry<CompleteLevelTaskSO>("CompleteLevelTaskSO"),
        Entry<DefeatBossTaskSO>("DefeatBossTaskSO"),
        Entry<DestroyStoneTaskSO>("DestroyStoneTaskSO"),
        Entry<DronePurchaseTaskSO>("DronePurchaseTaskSO"),
        Entry<EarnBossCellTaskSO>("EarnBossCellTaskSO"),
        Entry<EarnGemTaskSO>("EarnGemTaskSO"),
        Entry<FinishChampionRushTop3TaskSO>("FinishChampionRushTop3TaskSO"),
        Entry<ReachWaveInChampionsRush>("ReachWaveInChampionsRush"),
        Entry<UpgradeAbilityTaskSO>("UpgradeAbilityTaskSO"),
        Entry<UpgradeDroneTaskSO>("UpgradeDroneTaskSO"),
        Entry<UpgradePlaneModuleTaskSO>("UpgradePlaneModuleTaskSO"),
        Entry<UpgradeSkillTreeTaskSO>("UpgradeSkillTreeTaskSO"),
        Entry<UpgradeUltimateTaskSO>("UpgradeUltimateTaskSO"),
        Entry<UseRerollTaskSO>("UseRerollTaskSO"),
        Entry<UseReviveTaskSO>("UseReviveTaskSO"),
        Entry<UseTakeAllTaskSO>("UseTakeAllTaskSO"),
        Entry<WatchRewardedAdTaskSO>("WatchRewardedAdTaskSO"),
        Entry<WinWithAbilityTaskSO>("WinWithAbilityTaskSO"),
        Entry<WinWithDroneTaskSO>("WinWithDroneTaskSO"),
        Entry<WinWithPlaneModuleTaskSO>("WinWithPlaneModuleTaskSO"),
        Entry<WinWithUltimateTaskSO>("WinWithUltimateTaskSO"),
    };
    return kinds;
}

}  // namespace

// Lists the names in the order of the table, copied once on the first call.
const std::vector<std::string_view>& SeasonTaskKindNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const auto& [name, make] : Kinds()) list.push_back(name);
        return list;
    }();
    return names;
}

// Each call makes a new asset whose fields still have their defaults, so id, type, title and
// target are left to the caller. The name must match exactly, case included; an unknown one gives
// null.
std::shared_ptr<SeasonTaskBaseSO> MakeSeasonTask(std::string_view kind) {
    for (const auto& [name, make] : Kinds()) {
        if (name == kind) return make();
    }
    return {};
}

}  // namespace SeasonPass::Tasks
