// What the bot does between runs. A feature that pays or strengthens the player adds a function and a line to kChores.
#include <algorithm>
#include <array>

#include "core/economy/economy_manager.h"
#include "core/menu/menu_button_controller.h"
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "engine/ui/button.h"
#include "plane/upgrades/plane_upgrade_button.h"
#include "plane/upgrades/plane_upgrade_data.h"
#include "progression/menu_rewards/reward_page.h"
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

// Claims come before what they pay for.
constexpr std::array kChores{
    ClaimLevelRewards,
    UpgradePlane,
    BuyTreeNodes,
};

}  // namespace

void Bot::DoChores() {
    for (const auto chore : kChores) {
        ClearTheWay();
        if (GameManager::Instance()->gameStatus == GameStatus::MENU) chore(*this);
    }
}
