// What the bot does between runs. A feature that pays or strengthens the player adds a function and a line to kChores.
#include <algorithm>
#include <array>

#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "engine/ui/button.h"
#include "plane/upgrades/plane_upgrade_button.h"
#include "plane/upgrades/plane_upgrade_data.h"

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

// Claims come before what they pay for.
constexpr std::array kChores{
    UpgradePlane,
};

}  // namespace

void Bot::DoChores() {
    for (const auto chore : kChores) {
        ClearTheWay();
        if (GameManager::Instance()->gameStatus == GameStatus::MENU) chore(*this);
    }
}
