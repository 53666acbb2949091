/*
 * Shows the selected node's stat, its present and next level and the price, and buys the next
 * level. SetNode picks the node and UpdateVisual redraws from its data. UpgradeButtonPressed
 * checks again, pays and upgrades through the tree manager, then holds back menu and pop-up input
 * until the page has had time to open the next nodes.
 */
#include "progression/tree/branch_skill_tree_upgrade_popup_ui.h"

#include "core/economy/economy_manager.h"
#include "core/localization/translator.h"
#include "core/menu/menu_button_controller.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tree/skill_node_component.h"

namespace {
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 0.85f;
// Same length as kUnlockDelay in BranchSkillTreeManager; change both together, or input may come
// back before the next nodes open.
constexpr float kUnlockDelay = 0.4f;
constexpr float kReleaseDelay = 0.15f;
}  // namespace

void BranchSkillTreeUpgradePopupUI::SetNode(SkillNodeComponent& node) {
    currentNode = node;
    UpdateVisual();
}

void BranchSkillTreeUpgradePopupUI::UpdateVisual() {
    if (!currentNode) return;
    const SkillNodeData& data = *currentNode->data;
    if (titleText) titleText->text = Stat::GetStatName(data.stats.at(0).statType);
    if (titleIcon) titleIcon->sprite = currentNode->iconImage->sprite;

    bool unlocked = data.IsUnlocked();
    // A locked node never counts as maxed, so just one of lock, maximum and upgrade is shown.
    bool maxed = unlocked && data.IsMaxed();
    SetShown(lockTransform, !unlocked);
    SetShown(maxTransform, maxed);
    SetShown(upgradeTransform, unlocked && !maxed);
    SetShown(nextStatLayout, unlocked && !maxed);
    SetShown(currentStatLayout, true);

    int level = data.CurrentLevel();
    if (currentStatCaption) {
        currentStatCaption->key = unlocked ? "SkillTree.Now" : "SkillTree.FirstLevel";
        currentStatCaption->Translate();
    }
    if (!unlocked) {
        // A locked node at level 0 previews level 1; the cap keeps the preview within the last
        // level.
        currentStatText->text = data.GetDescription(std::min(level + 1, data.maxUpgradeLevel()));
        return;
    }
    currentStatText->text = data.GetDescription(level);
    // At the last level there is no level + 1 to describe or price.
    if (maxed) return;

    nextStatLayoutTex->text = data.GetDescription(level + 1);
    int cost = data.NextLevelCost();
    bool affordable = EconomyManager::Instance()->GetItem(ItemType::BossCell).CanIBuy(static_cast<float>(cost));
    upgradeButton->interactable = affordable;
    costText->text = (affordable ? "<color=white>" : "<color=red>") + std::to_string(cost);
}

void BranchSkillTreeUpgradePopupUI::UpgradeButtonPressed() {
    if (!currentNode) return;
    const SkillNodeData& data = *currentNode->data;
    if (!data.IsUnlocked() || data.IsMaxed()) return;
    if (!EconomyManager::Instance()->GetItem(ItemType::BossCell).CanIBuy(static_cast<float>(data.NextLevelCost())))
        return;

    MenuButtonController::Instance()->lockMenuButtons = true;
    if (canvasGroup) canvasGroup->interactable = false;
    SceneObject& button = upgradeButton->Object();
    Tweens::Sequence(this)
        .Append(Tweens::Scale(button, kPulseScale, kPulseSeconds).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(button, 1, kPulseSeconds).SetEase(Ease::OutBack));

    BranchSkillTreeManager& tree = *BranchSkillTreeManager::Instance();
    tree.PayFor(*currentNode->data);
    tree.Upgrade(*currentNode);
    // The payment can redraw this pop-up through the amount change while the level is still the
    // old one, so it is drawn again after the upgrade.
    UpdateVisual();

    // Input returns after 0.4 + 0.15 = 0.55 seconds, past the end of the button's pulse of 0.2 +
    // 0.2.
    After(kUnlockDelay + kReleaseDelay, [this] {
        if (canvasGroup) canvasGroup->interactable = true;
        MenuButtonController::Instance()->lockMenuButtons = false;
    });
}
