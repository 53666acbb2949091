/*
 * Plain records that tell listeners what has happened; the bus finds the handlers by a record's
 * type alone. So two facts with the same fields, such as UseRerollEvent and UseTakeAllEvent, need
 * a type each. Every handler gets its own copy, so a field that one handler changes doesn't reach
 * the next.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/run/game_type.h"

class AbilitySO;
class DroneSO;
class PlaneModule;
class UltimateSO;
// A scoped enum declared this way has int as its underlying type, so it can be a member without
// its list of values.
enum class BreakableSizeType;

// The facts that the EventBus carries.
namespace GameEvents {

struct BallDestroyedEvent {
    BreakableSizeType sizeType;
};

struct LevelCompletedEvent {
    int levelIndex = 0;
    bool isHit = false;
    // The pointers are shared: a copied record keeps the equipment alive but doesn't duplicate it.
    std::shared_ptr<UltimateSO> equippedUltimate;
    std::shared_ptr<DroneSO> equippedDrone;
    std::vector<std::shared_ptr<PlaneModule>> equippedModules;
    std::shared_ptr<AbilitySO> equippedAbility;
};

struct BossDefeatedEvent {
    int bossId;  // the level index at the kill
};

struct RewardedAdCompletedEvent {
    std::string adPlacement;
};

struct ReviveUsedEvent {
    std::string type;  // "Ads", "Gem" or "SuperRevive"
};

struct UseRerollEvent {
    GameType gameType;
};

struct UseTakeAllEvent {
    GameType gameType;
};

struct CollectDailyFreeRewardEvent {
    int rewardIndex;
};

struct UpgradeSkillTreeEvent {
    std::string skillKey;
};

struct PurchaseDroneEvent {
    int droneId;
};

struct ReachChampionsRushWaveEvent {
    int waveIndex;
};

struct EarnGemEvent {
    int amount;
};

struct EarnBossCellEvent {
    int amount;
};

struct ChampionRushEndedEvent {
    int order;  // the player's place; 0 is first
};

struct DroneUpgradeEvent {
    int droneId;
};

struct AbilityUpgradeEvent {
    std::string abilityKey;
};

struct UltimateUpgradeEvent {
    std::string ultimateKey;
};

struct OnChromePromotionRewardClaimedEvent {};

struct PlaneModuleUpgradeEvent {
    std::string moduleKey;
};

struct IAPCompletedEvent {
    std::string productId;
};

}  // namespace GameEvents
