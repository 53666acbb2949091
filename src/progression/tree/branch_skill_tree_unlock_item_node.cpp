/*
 * Runs one item node on the page: draws its state, pops when it opens, claims its item after a
 * short wait and opens the skill nodes behind it. UpdateNodeStatus drives this, called at
 * creation, at start and after an upgrade on the page; it reads the open flag from the data but
 * relies on the node's own isClaimed. The status stays Locked through the wait, until ClaimReward
 * moves it on to Claimed and redraws.
 */
#include "progression/tree/branch_skill_tree_unlock_item_node.h"

#include "core/localization/localization.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/customization/unlockable_item_data.h"
#include "progression/tree/skill_node_component.h"

namespace {

// As long as the pop in AnimateUnlock: 0.3 + 0.2 seconds.
constexpr float kClaimDelay = 0.5f;  // unscaled
constexpr float kLongLineFrom = 1.5f;
constexpr float kUnclaimedGrey = 0.7f;
constexpr Color kClaimedGlow{0, 229 / 255.0f, 1, 0.044f};
constexpr Color kLockedGlow{1, 1, 1, 0.03f};
constexpr Color kDefaultLine{0.5f, 0.5f, 0.5f, 1};
constexpr Color kClaimedLine{1, 235 / 255.0f, 4 / 255.0f, 1};

struct ItemTexts {
    const char* unlock;
    const char* claimed;
};

ItemTexts TextsFor(UnlockableItemType type) {
    switch (type) {
        case UnlockableItemType::ColorPack: return {"UNLOCK_PLANE_COLOR", "PLANE_COLOR_CLAIMED"};
        case UnlockableItemType::Pattern: return {"UNLOCK_PLANE_SKIN", "PLANE_PATTERN_CLAIMED"};
        case UnlockableItemType::Trail: return {"UNLOCK_PLANE_TRAIL", "PLANE_TRAIL_CLAIMED"};
    }
    // Reached by a type without a case above, so that its node still gets general texts.
    return {"UNLOCK_ITEM", "ITEM_CLAIMED"};
}

}  // namespace

void BranchSkillTreeUnlockItemNode::OnCreated() {
    if (iconImage && data->unlockableItemData) iconImage->sprite = data->unlockableItemData->itemIcon;
    UpdateNodeStatus();
}

// The claim flag is read only now, so an item unlocked before this launch plays its unlock once more as the tree is
// built; its scheduled claim then finds it claimed already.
void BranchSkillTreeUnlockItemNode::OnStarted() {
    if (!data->unlockableItemData || data->unlockableItemData->itemId.empty()) {
        Log::Warning("Cannot load progress: unlockableItemData or itemId is null/empty on {}", Object().name);
    } else {
        isUnlocked = data->IsUnlocked();
        isClaimed = data->IsClaimed();
    }
    UpdateNodeStatus();
}

void BranchSkillTreeUnlockItemNode::SetUnlocked(bool unlocked) {
    data->SetUnlocked(unlocked);
}

void BranchSkillTreeUnlockItemNode::UpdateNodeStatus() {
    isUnlocked = data->IsUnlocked();
    UnlockItemNodeStatus previous = currentStatus;
    currentStatus = isClaimed ? UnlockItemNodeStatus::Claimed : UnlockItemNodeStatus::Locked;
    if (isUnlocked) {
        // The status stays Locked until the claim, so another call within the half second pops
        // again and schedules a second claim, which ClaimReward then ignores.
        if (!isClaimed && previous == UnlockItemNodeStatus::Locked) {
            AnimateUnlock();
            AfterRealtime(kClaimDelay, [this] { ClaimReward(); });
        }
        // The nodes behind open at once, without waiting for the claim. Those open already are
        // passed over, so repeated calls do not redraw them.
        for (const Ref<SkillNodeComponent>& next : nextSkillNodes) {
            if (!next || next->data->IsUnlocked()) continue;
            next->data->SetUnlocked(true);
            next->CalculateNodeStatus(false, false);
        }
    }
    UpdateVisuals();
}

void BranchSkillTreeUnlockItemNode::ClaimReward() {
    // Stops a second scheduled claim, or one for an item claimed in an earlier launch, before the
    // reward is given twice.
    if (isClaimed || data->IsClaimed()) {
        isClaimed = true;
        return;
    }
    // Set before the item is checked, so a node without an item or id is not claimed again after
    // the warning; nothing is stored for it.
    isClaimed = true;
    const UnlockableItemData* item = data->unlockableItemData.get();
    if (!item || item->itemId.empty()) {
        Log::Warning("Cannot save progress: unlockableItemData or itemId is null/empty on {}", Object().name);
        return;
    }
    data->ClaimReward();
    Log::Info("Player unlocked: {} ({})", UnlockText(), item->itemId);
    for (const Ref<SkillNodeComponent>& next : nextSkillNodes) {
        if (next) next->CalculateNodeStatus(true, false);
    }
    currentStatus = UnlockItemNodeStatus::Claimed;
    UpdateVisuals();
}

void BranchSkillTreeUnlockItemNode::SetItemSelected() {
    data->SetItemSelected();
    UpdateVisuals();
}

// Needs unlockableItemData; ClaimReward and UpdateVisuals test it before they call this.
std::string BranchSkillTreeUnlockItemNode::UnlockText() const {
    return Localization::GetTranslation(TextsFor(data->unlockableItemData->itemType).unlock);
}

std::string BranchSkillTreeUnlockItemNode::ClaimedText() const {
    return Localization::GetTranslation(TextsFor(data->unlockableItemData->itemType).claimed);
}

void BranchSkillTreeUnlockItemNode::UpdateVisuals() {
    bool claimed = currentStatus == UnlockItemNodeStatus::Claimed;
    int status = static_cast<int>(currentStatus);
    if (outlineImage) {
        if (outlineImage->Object().ChildCount() > 0) {
            if (auto glow = outlineImage->Object().Child(0).Get<Image>())
                glow->color = claimed ? kClaimedGlow : kLockedGlow;
        }
        // Locked is 0 and Claimed is 1. With a single entry in the list, a claimed node keeps the
        // sprite it has.
        if (status < Count(outlineSprites)) outlineImage->sprite = outlineSprites[status];
        if (status < Count(materialList)) outlineImage->material = materialList[status];
    }
    if (iconImage) iconImage->color = claimed ? kWhite : Color{kUnclaimedGrey, kUnclaimedGrey, kUnclaimedGrey, 1};
    if (statusText && data->unlockableItemData) statusText->text = claimed ? ClaimedText() : UnlockText();
    for (const Ref<SceneObject>& shine : shineParticles) SetShown(shine, claimed);
    SetShown(selectedMark, claimed && data->unlockableItemData && data->unlockableItemData->IsSelected());
    HandleLines(false);
}

void BranchSkillTreeUnlockItemNode::AnimateUnlock() {
    if (!visualParent) return;
    // A pop still running would fight over the same scale.
    Tweens::Kill(*visualParent);
    scaleTween = Tweens::Sequence(this)
                     .Append(Tweens::Scale(*visualParent, 1.3f, 0.3f).SetEase(Ease::OutBack))
                     .Append(Tweens::Scale(*visualParent, 1, 0.2f).SetEase(Ease::InSine));
}

void BranchSkillTreeUnlockItemNode::HandleLines(bool withAnimation) {
    // Each redraw draws the lines afresh, so the former ones must go first.
    lines.HideAll();
    bool claimed = currentStatus == UnlockItemNodeStatus::Claimed;
    Color color = colorList.empty() ? kDefaultLine : colorList[0];
    // With one colour in the list, locked lines take it and claimed ones fall back to
    // kClaimedLine; it takes two entries to set both.
    if (claimed) color = Count(colorList) < 2 ? kClaimedLine : colorList[1];
    for (const Ref<SkillNodeComponent>& next : nextSkillNodes) {
        if (!next) continue;
        LineShape shape = ShapeTowards(next->Position().x - Position().x, kLongLineFrom);
        lines.Draw(shape, color, claimed ? &lines.fillYellow : nullptr, withAnimation);
    }
}
