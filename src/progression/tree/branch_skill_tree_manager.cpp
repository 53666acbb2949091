/*
 * Keeps the bought levels, the open nodes and the boss-cell balance in step. At creation it opens
 * the root, makes up missing cells, opens what the levels have reached and only then listens for
 * amount changes; OnStarted later selects a node. A purchase pays first and upgrades after, since
 * the price is read from the node's current level. Given a page node, the next nodes open after a
 * delay; given plain data, at once.
 */
#include "progression/tree/branch_skill_tree_manager.h"

#include <algorithm>

#include "core/economy/economy_manager.h"
#include "core/events/event_bus.h"
#include "core/menu/menu_button_controller.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/currency_counter.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "progression/tree/branch_skill_tree_unlock_item_node.h"
#include "progression/tree/branch_skill_tree_upgrade_popup_ui.h"
#include "progression/tree/item_node_data.h"
#include "progression/tree/skill_node_component.h"

namespace {

constexpr const char* kSetUpKey = "FirstTimeInitiliazeBranchSkillTree";
constexpr double kBossesPerLevel = 3;  // but one in the first level, and two in the second

Item& BossCells() {
    return EconomyManager::Instance()->GetItem(ItemType::BossCell);
}

}  // namespace

void BranchSkillTreeManager::OnCreated() {
    if (skillNodes.empty()) return;

    // The root is opened at every start, so that a lost key cannot leave the whole tree shut.
    skillNodes.front()->SetUnlocked(true);
    if (!Save::Has(kSetUpKey)) {
        Save::SetFlag(kSetUpKey, true);
        firstStart = true;
    } else if (LevelManager::Level() > 1) {
        RetroGrantBossCellsIfNeeded();
    }
    OpenReachedNodes();

    ShowCellsWhereTheyCount();
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &BranchSkillTreeManager::RefreshPage);
    // The grant above came before the subscription, so the mark is set here by hand.
    ExclamationControl();
}

// The page's nodes are created by now: the root on a first start, else the last node that is open, is selected.
void BranchSkillTreeManager::OnStarted() {
    if (nodeViews.empty()) return;
    if (!nodeViews.back()) {
        Log::Error("Skill Node component is missing in the list. Please check the BranchSkillTreeManager.");
        return;
    }
    if (firstStart) {
        nodeViews.front()->PressedNode();
        return;
    }
    // Goes backwards: if the first four of six nodes are open, the fourth is pressed.
    for (auto node = nodeViews.rbegin(); node != nodeViews.rend(); ++node) {
        if ((*node)->data->IsUnlocked()) return (*node)->PressedNode();
    }
}

void BranchSkillTreeManager::RefreshPage() {
    if (branchSkillTreeUpgradePopupUI) branchSkillTreeUpgradePopupUI->UpdateVisual();
    ExclamationControl();
}

void BranchSkillTreeManager::OnNodeClicked(SkillNodeComponent& node) {
    if (branchSkillTreeUpgradePopupUI) branchSkillTreeUpgradePopupUI->SetNode(node);
}

// Level 0 or less gives 0, level 1 gives 1, level 2 gives 3 and level 3 gives 6.
int BranchSkillTreeManager::ExpectedBossCellsUpToPreviousLevels(int level) {
    return level <= 1 ? std::max(level, 0) : TruncateToInt(kBossesPerLevel * (level - 1));
}

// Levels without bosses pay their cells through this too.
void BranchSkillTreeManager::RetroGrantBossCellsIfNeeded() {
    // Cells in hand plus cells spent on nodes stand for all that was earned, so buying a level
    // does not bring a new grant. The saturating sum stops at the limit instead of wrapping round.
    int earned = TruncateToInt(BossCells().Amount());
    for (const std::shared_ptr<SkillNodeData>& node : skillNodes) earned = SaturatingAdd(earned, node->SpentCells());

    int expected = ExpectedBossCellsUpToPreviousLevels(LevelManager::Level());
    // Subtracts as double, so that large counts cannot overflow. At level 3, with 2 cells held and
    // 3 spent, earned is 5 and expected 6, so 1 is granted; a surplus gives a negative number and
    // is left alone.
    int missing = TruncateToInt(static_cast<double>(expected) - earned);
    if (missing < 1) return;
    BossCells().Change(static_cast<float>(missing), false);
    EconomyManager::Instance()->EarnBossCellEvent(missing, TransactionPlacement::game_update_earning);
}

void BranchSkillTreeManager::OpenReachedNodes() {
    // Skill nodes go first, so an item node opened by one of them passes the opening on in the
    // same call.
    for (const std::shared_ptr<SkillNodeData>& node : skillNodes) {
        if (node->CurrentLevel() > 0) node->UnlockNextNodes();
    }
    for (const std::shared_ptr<ItemNodeData>& node : unlockItemNodes) {
        if (node->IsUnlocked()) node->UnlockNextNodes();
    }
}

void BranchSkillTreeManager::ShowCellsWhereTheyCount() {
    CurrencyCounter::ShownOver& shownOver = bossCellCurrencyTransform->shownOver;
    shownOver.menu = false;
    shownOver.run = true;
    for (PanelType page : {PanelType::SKILLTREE, PanelType::SHOP}) {
        MenuButtonController::Instance()->Entry(page).OnPanelEnabled.Add(
            this, [this](bool enabled) { bossCellCurrencyTransform->shownOver.menu = enabled; });
    }
}

void BranchSkillTreeManager::ExclamationControl() {
    SetShown(excalamiationTransform, std::ranges::any_of(skillNodes, [](const auto& node) {
                 return !node->IsMaxed() && BossCells().CanIBuy(static_cast<float>(node->NextLevelCost()));
             }));
}

// Call this before the upgrade: afterwards NextLevelCost would give the price of the level after.
// The balance is not checked here, so the caller must do that first.
void BranchSkillTreeManager::PayFor(const SkillNodeData& node) {
    int cost = node.NextLevelCost();
    BossCells().Change(static_cast<float>(-cost), false);
    EconomyManager::Instance()->SpendBossCellEvent(cost, TransactionPlacement::skill_tree_upgrade);
    EventBus::Publish(GameEvents::UpgradeSkillTreeEvent{node.Id});
}

void BranchSkillTreeManager::Purchase(SkillNodeData& node) {
    PayFor(node);
    Upgrade(node);
}

// The level rises at once and only the opening on the page waits. Payment is left to the caller,
// and the result is true in every case.
bool BranchSkillTreeManager::Upgrade(SkillNodeComponent& node) {
    node.Pop();
    node.data->Upgrade();
    node.CalculateNodeStatus(true, true);
    ExclamationControl();
    After(kUnlockDelay, [this, view = Ref(node)] {
        // The node may be gone after the delay. Its next nodes open before the redraw, so that the
        // views show them open.
        if (view) view->UnlockNextNodes();
        for (const Ref<SkillNodeComponent>& each : nodeViews) each->CalculateNodeStatus(true, false);
        for (const Ref<BranchSkillTreeUnlockItemNode>& each : itemNodeViews) each->UpdateNodeStatus();
    });
    return true;
}

void BranchSkillTreeManager::Upgrade(SkillNodeData& node) {
    node.Upgrade();
    OpenReachedNodes();
    ExclamationControl();
}

std::vector<Stat> BranchSkillTreeManager::BoughtStats() const {
    std::vector<Stat> bought;
    for (const std::shared_ptr<SkillNodeData>& node : skillNodes) {
        if (node->CurrentLevel() == 0) continue;
        // stats is indexed by level, and at() throws if a level has no entry. Two nodes with the
        // same stat give two entries, not a sum.
        const Stat& stat = node->stats.at(node->CurrentLevel());
        bought.push_back({stat.statType, stat.value * node->statMultiplier});
    }
    return bought;
}

int BranchSkillTreeManager::BoughtLevelCount() const {
    int levels = 0;
    for (const std::shared_ptr<SkillNodeData>& node : skillNodes) levels += node->CurrentLevel();
    return levels;
}
