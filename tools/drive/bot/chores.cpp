// What the bot does between runs. A feature that pays or strengthens the player adds a function and a line to kChores.
#include <algorithm>
#include <array>

#include "core/economy/economy_manager.h"
#include "core/menu/menu_button_controller.h"
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/pass/session_pass_ui_controller.h"
#include "liveops/season/season_task_manager.h"
#include "liveops/season/season_task_panel.h"
#include "liveops/tasks/star_track.h"
#include "liveops/tasks/task_pages.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/drone_menu.h"
#include "loadout/menu/ability_frame.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "modes/duel/pvp_mode_manager.h"
#include "modes/race/endless_wave_manager.h"
#include "monetization/store/chain/endless_reward_controller.h"
#include "monetization/store/chain/endless_reward_frame.h"
#include "plane/modules/module_manager.h"
#include "plane/modules/module_slot.h"
#include "plane/upgrades/plane_upgrade_button.h"
#include "plane/upgrades/plane_upgrade_data.h"
#include "progression/menu_rewards/reward_page.h"
#include "progression/shop/boss_cell_shop.h"
#include "progression/shop/boss_cell_shop_frame.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tree/skill_node_component.h"

namespace {

constexpr float kTapInterval = 0.25f;
constexpr int kMostPurchases = 300;
constexpr float kIncomeReluctance = 2;  // income wins no fight, so it has to be this much cheaper

Ref<PlaneUpgradeButton> BestAffordableUpgrade() {
    const auto weightedCost = [](const Ref<PlaneUpgradeButton>& button) {
        const PlaneUpgradeData& upgrade = *button->upgradeData;
        return upgrade.GetCurrentCost() * (upgrade.upgradeType == PlaneUpgradeType::Income ? kIncomeReluctance : 1);
    };
    const auto best = std::ranges::min(Scenes::FindAll<PlaneUpgradeButton>(Include::Inactive), {}, weightedCost);
    const Item& coins = EconomyManager::Instance()->GetItem(ItemType::Coin);
    return coins.CanIBuy(best->upgradeData->GetCurrentCost()) ? best : nullptr;
}

void UpgradePlane(Bot& bot) {
    for (int bought = 0; bought < kMostPurchases; ++bought) {
        Ref<PlaneUpgradeButton> best = BestAffordableUpgrade();
        if (!best) return;
        if (const auto point = Screen::ExposedPoint(*best->upgradeButton)) {
            bot.game.TapAt(*point);
            bot.game.Step(kTapInterval);
        } else if (!bot.Visit("Buttons/Upgrade")) {
            return;
        }
    }
}

// The page's pop-up is passed by claiming what it offers, and then closed.
void ClaimLevelRewards(Bot& bot) {
    Ref<RewardPage> page = RewardPage::Instance();
    if (page->exclamationTransform->ActiveSelf()) bot.Visit("LevelRewards");
}

constexpr float kTreeSettleTime = 0.7f;  // the page holds its buttons for a moment after a purchase

// The cheapest open level first, so that the tree opens up before it deepens.
Ref<SkillNodeComponent> CheapestAffordableNode() {
    const Item& cells = EconomyManager::Instance()->GetItem(ItemType::BossCell);
    Ref<SkillNodeComponent> cheapest;
    for (const Ref<SkillNodeComponent>& node : BranchSkillTreeManager::Instance()->nodeViews) {
        const SkillNodeData& data = *node->data;
        if (!data.IsUnlocked() || data.IsMaxed() || !cells.CanIBuy(static_cast<float>(data.NextLevelCost()))) continue;
        if (!cheapest || data.NextLevelCost() < cheapest->data->NextLevelCost()) cheapest = node;
    }
    return cheapest;
}

void BuyTreeNodes(Bot& bot) {
    for (int bought = 0; bought < kMostPurchases; ++bought) {
        Ref<SkillNodeComponent> node = CheapestAffordableNode();
        if (!node) return;
        if (!MenuButtonController::Instance()->IsActive(PanelType::SKILLTREE) && !bot.Visit("Buttons/SkillTree"))
            return;
        bot.game.TapControl(node->Get<PointerTarget>());
        bot.game.Tap("UpgradeNode");
        bot.game.Step(kTreeSettleTime);
    }
}

// The first drone is worth more than a few levels: until it is bought, gems are kept for it.
bool SavingForADrone() {
    const DroneManager& drones = *DroneManager::Instance();
    if (std::ranges::any_of(drones.droneSOs, [](const auto& drone) { return drone->IsPurchased(); })) return false;
    return std::ranges::any_of(drones.droneSOs, [](const auto& drone) { return drone->IsUnlocked(); });
}

// In an open pop-up: every level that the cards and gems pay for, then equip when asked, else close.
void TendPopUp(Bot& bot, const Feature& feature, const std::string& popUp, bool equip) {
    const std::string actions = popUp + "/Window/Body/Actions/";
    bool saving = feature.Type() != CardType::DRONE && SavingForADrone();
    for (int level = 0; !saving && level < Feature::kMaxLevel && feature.CanLevelUp(); ++level) {
        if (!bot.game.CanTap(actions + "LevelUp")) break;
        bot.game.Tap(actions + "LevelUp");
        bot.game.Step(kTapInterval);
    }
    if (equip && bot.game.CanTap(actions + "Equip")) {
        bot.game.Tap(actions + "Equip");
        bot.game.Step(kTapInterval * 2);
    }
    // Equipping a module closes its pop-up; the others stay open.
    if (bot.game.CanTap(popUp + "/Window/Close")) bot.game.Tap(popUp + "/Window/Close");
    bot.game.Step(kTapInterval * 2);
}

// Every unlocked card that is worth a visit: one that can be levelled, or equipped when `equip` says so.
template <class Frame, class Equip>
void TendCards(Bot& bot, const std::vector<Ref<Frame>>& frames, const std::string& popUp, Equip equip) {
    for (const Ref<Frame>& frame : frames) {
        const Feature& feature = frame->Shown();
        bool wanted = equip(feature);
        bool levels = feature.CanLevelUp() && !SavingForADrone();
        if (!feature.IsUnlocked() || (!wanted && !levels)) continue;
        bot.game.TapControl(frame->Object().template Get<Button>());
        bot.game.Step(kTapInterval * 2);
        TendPopUp(bot, feature, popUp, wanted);
    }
}

void TendModules(Bot& bot) {
    if (!ModuleManager::Instance()->ModulePanelActive() || !bot.Visit("Buttons/Inventory")) return;
    bot.Visit("ModulesTab");  // the page keeps the tab that it was left on
    TendCards(bot, ModuleManager::Instance()->allModuleSlots, "ModulePopUp",
              [](const Feature& module) { return !module.IsEquipped() && ModuleManager::Instance()->HasEmptySlot(); });
}

void TendSpecialMoves(Bot& bot) {
    if (!AbilityManager::Instance()->anyAbilityOpened || !bot.Visit("Buttons/Inventory")) return;
    bot.Visit("AbilitiesTab");
    TendCards(bot, AbilityManager::Instance()->abilityFrames, "AbilityPopUp",
              [](const Feature&) { return !AbilityManager::Instance()->equippedAbility; });
    if (!bot.Visit("UltimatesTab")) return;
    TendCards(bot, UltimateManager::Instance()->ultFrames, "UltimatePopUp",
              [](const Feature&) { return !UltimateManager::Instance()->equippedUltimate; });
    bot.Visit("ModulesTab");
}

// Buys the first drone that the gems pay for while none flies, then levels and equips what is owned.
void TendDrones(Bot& bot) {
    DroneManager& drones = *DroneManager::Instance();
    const Item& gems = EconomyManager::Instance()->GetItem(ItemType::Gem);
    bot.Visit("Buttons/Fight");
    if (!bot.Visit("DroneButton")) return;
    for (const Ref<DroneFrame>& frame : drones.droneFrames) {
        const DroneSO& drone = *frame->droneSO;
        bool buys =
            !drones.currentDroneSO && !drone.IsPurchased() && gems.CanIBuy(static_cast<float>(drone.dronePurchaseCost));
        bool tends = drone.IsPurchased() && (drone.IsUpgradeable() || !drones.currentDroneSO);
        if (!buys && !tends) continue;
        bot.game.TapControl(frame->Object().Get<Button>());
        bot.game.Step(kTapInterval * 2);
        if (buys) {
            bot.game.TapWhenReady("DronePurchase/Window/Body/Purchase");
            bot.game.Step(kTapInterval * 2);
            bot.game.TapControl(frame->Object().Get<Button>());
            bot.game.Step(kTapInterval * 2);
        }
        TendPopUp(bot, drone, "DroneInformation", !drones.currentDroneSO);
    }
    bot.game.TapWhenReady("DronePanel/Window/Close");
    bot.game.Step(kTapInterval * 2);
}

// Every task that is done, on both pages, then every star chest that is ready.
void CollectTasks(Bot& bot) {
    bot.Visit("Buttons/Fight");
    if (!bot.Visit("TaskButton")) return;
    for (const char* page : {"DailyTab", "WeeklyTab"}) {
        bot.game.Tap(page);
        bot.game.Step(kTapInterval);
        for (const Ref<TaskFrame>& frame : Scenes::FindAll<TaskFrame>()) {
            if (!frame->collectButton->Object().ActiveInHierarchy()) continue;
            bot.game.TapControl(frame->collectButton);
            bot.game.Step(kTapInterval);
        }
    }
    for (const Ref<StarChest>& chest : Scenes::FindAll<StarChest>()) {
        if (!chest->IsReady()) continue;
        bot.game.TapControl(chest->chestButton);
        bot.game.TapWhenReady("ClaimChest");
        bot.game.TapWhenReady("ChestRewardPanel/Window/Body/Close");
        bot.game.Step(kTapInterval * 2);
    }
    bot.game.TapWhenReady("TaskPanel/Window/Close");
    bot.game.Step(kTapInterval * 2);
}

// Only the very first of the daily rewards is free; the others ask for a video.
void ClaimFreeReward(Bot& bot) {
    if (Save::Has(DailyFreeRewardSystem::kFirstTimeKey) || !bot.Visit("DailyButton")) return;
    if (bot.game.CanTap("ClaimFree")) {
        bot.game.Tap("ClaimFree");
        bot.game.Step(kTapInterval * 2);
    }
    bot.Visit("Buttons/Fight");
}

// A race that is over keeps its result on the race board until it is claimed.
void ClaimRaceResult(Bot& bot) {
    const Ref<EndlessWaveManager> race = Scenes::Find<EndlessWaveManager>();
    if (!race || race->status != EndlessWaveStatus::WaitForClaimReward || !bot.Visit("RaceButton")) return;
    bot.game.Step(kTapInterval * 8);
    for (const char* claim : {"RaceWinPopUp/Window/Body/Claim", "RaceFailPopUp/Window/Body/Claim"})
        if (bot.game.CanTap(claim)) bot.game.Tap(claim);
    bot.game.Step(kTapInterval * 12);
    if (bot.game.CanTap("RaceBoard/Window/Close")) bot.game.Tap("RaceBoard/Window/Close");
    bot.game.Step(kTapInterval * 2);
}

// The free frames at the top of the reward chain, one after another; a paid one ends it.
void ClaimRewardChain(Bot& bot) {
    const auto chain = Scenes::Find<EndlessRewardController>();
    if (!chain || !chain->openButton || !bot.Visit("RewardChainButton")) return;
    constexpr const char* kCardList = "CardPanel/Window/Body/OK";  // what a card reward shows
    for (int claimed = 0; claimed < kMostPurchases && chain->panelTransform->ActiveSelf(); ++claimed) {
        const auto& frames = chain->ActiveFrames();
        if (frames.empty() || !frames.front() || frames.front()->IsPaid()) break;
        bot.game.TapControl(frames.front()->claimButton);
        bot.game.StepUntil([&] { return !chain->IsAnimating(); });
        bot.game.Step(kTapInterval);
        if (bot.game.CanTap(kCardList)) bot.game.Tap(kCardList);
        bot.game.Step(kTapInterval);
    }
    if (chain->panelTransform->ActiveSelf()) bot.game.TapControl(chain->closeButton);
    bot.game.Step(kTapInterval);
}

// A card reward lists its cards, which the bot closes.
void TapIfShown(Bot& bot, const Ref<Button>& button) {
    if (!button || !button->Object().ActiveInHierarchy()) return;
    bot.game.TapControl(button);
    bot.game.Step(kTapInterval);
    constexpr const char* kCardList = "CardPanel/Window/Body/OK";
    if (bot.game.CanTap(kCardList)) bot.game.Tap(kCardList);
}

// Claims the season tasks that are done, then every pass reward that they have reached.
void ClaimPass(Bot& bot) {
    using SeasonPass::Tasks::SeasonTaskManager;
    auto board = SeasonTaskManager::Existing();
    const int tasks = board ? board->GetClaimableTaskCount() : 0;
    if (tasks == 0 && SessionPassController::Instance()->GetPendingRewardCount() == 0) return;
    bot.Visit("Buttons/Fight");
    if (!bot.Visit("PassButton")) return;
    if (tasks > 0 && bot.Visit("TasksTab")) {
        for (const Ref<SeasonTaskFrame>& row : SeasonTaskPanelController::Existing()->Frames())
            TapIfShown(bot, row->claimButton);
        bot.Visit("TrackTab");
    }
    for (const Ref<SessionPassLevelFrame>& frame : SessionPassUIController::Instance()->LevelFrames()) {
        TapIfShown(bot, frame->freeRewardButton);
        TapIfShown(bot, frame->premiumRewardButton);
    }
    bot.game.TapWhenReady("SessionPassPanel/Window/Close");
    bot.game.Step(kTapInterval * 2);
}

// A duel whenever its period allows one: the first period is free, a later one costs gems that no drone is waiting
// for. The bot fights it out, and its end panel is passed like any other, which pays the win's reward.
void FightDuel(Bot& bot) {
    constexpr const char* kPanel = "PVPModePanel/Window/";
    constexpr float kLongestShow = 15;  // from the tap on Fight, through the reel, to the first frame of the duel
    const Ref<PVPModeManager> duel = Scenes::Find<PVPModeManager>();
    if (!duel || !duel->IsModUnlocked()) return;
    bot.Visit("Buttons/Fight");
    if (!bot.Visit("DuelButton")) return;
    if (bot.game.CanTap("PVPOnboarding/Window/Body/Continue")) {
        bot.game.Tap("PVPOnboarding/Window/Body/Continue");
        bot.game.Step(kTapInterval * 2);
    }
    const std::string start = std::string(kPanel) + "Body/StartPeriod";
    const std::string fight = std::string(kPanel) + "Body/Fight";
    if (bot.game.CanTap(start) && (!Save::Has(PVPModeManager::kFirstTimeKey) || !SavingForADrone())) {
        bot.game.Tap(start);
        bot.game.Step(kTapInterval * 2);
    }
    if (!bot.game.CanTap(fight)) {
        if (bot.game.CanTap(std::string(kPanel) + "Close")) bot.game.Tap(std::string(kPanel) + "Close");
        bot.game.Step(kTapInterval * 2);
        return;
    }
    bot.game.Tap(fight);
    bot.game.StepUntil([] { return GameManager::Instance()->gameStatus == GameStatus::GAME; }, kLongestShow);
    bot.FinishRun();
}

// The gems that a card level may soon ask for: none are spent on boss cells while some level has its cards but not
// its gems, and the dearest next level is kept in reserve.
std::optional<float> GemsToKeep() {
    std::vector<const Feature*> features;
    auto add = [&features](const auto& list) {
        for (const auto& feature : list) features.push_back(feature.get());
    };
    add(ModuleManager::Instance()->allPlaneModules);
    add(AbilityManager::Instance()->allAbilities);
    add(UltimateManager::Instance()->allUltimates);
    for (const auto& drone : DroneManager::Instance()->droneSOs) {
        if (drone->IsPurchased()) features.push_back(drone.get());
    }
    float reserve = 0;
    for (const Feature* feature : features) {
        if (!feature->IsUnlocked() || feature->IsMaxed()) continue;
        if (feature->HasEnoughCards(0) && !feature->CanLevelUp()) return std::nullopt;
        reserve = std::max(reserve, feature->GetGemCountForLevelUp());
    }
    return reserve;
}

// Gems left over once the cards are levelled buy boss cells, which go into the tree at once.
void BuyBossCells(Bot& bot) {
    const std::optional<float> keep = GemsToKeep();
    if (!keep || SavingForADrone()) return;
    const Item& gems = EconomyManager::Instance()->GetItem(ItemType::Gem);
    const Ref<BossCellShop> shop = Scenes::Find<BossCellShop>(Include::Inactive);
    const auto spare = [&](int gemCost) { return gems.Amount() - static_cast<float>(gemCost) >= *keep; };
    const auto affordable = [&](const BossCellShopItem& offer) { return !offer.isPurchased && spare(offer.gemCost); };
    // The offers are loaded when the shop first opens.
    if (!shop || std::ranges::none_of(shop->gemCosts, spare)) return;
    if (!bot.Visit("Buttons/SkillTree") || !bot.Visit("BossCellShopButton")) return;
    for (int index = 0; index < Count(shop->shopFrames); ++index) {
        if (index >= Count(shop->GetCurrentItems()) || !affordable(shop->GetCurrentItems()[index])) continue;
        bot.game.TapControl(shop->shopFrames[index]->purchaseButton);
        bot.game.Step(kTapInterval * 8);  // the cells fly to their counter
    }
    bot.game.TapWhenReady("BossCellShopPanel/Window/Close");
    bot.game.Step(kTapInterval * 2);
    BuyTreeNodes(bot);
}

// Claims come before what they pay for.
constexpr std::array kChores{
    CollectTasks, ClaimFreeReward, ClaimRaceResult, ClaimRewardChain, ClaimLevelRewards, ClaimPass,    FightDuel,
    UpgradePlane, BuyTreeNodes,    TendDrones,      TendModules,      TendSpecialMoves,  BuyBossCells,
};

}  // namespace

void Bot::DoChores() {
    for (const auto chore : kChores) {
        ClearTheWay();
        if (GameManager::Instance()->gameStatus == GameStatus::MENU) chore(*this);
    }
}
