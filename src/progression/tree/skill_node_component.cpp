/*
 * Draws a stat node from its saved data and reacts to presses. CalculateNodeStatus reads the
 * status from the data, caches it in nodeStatus and calls UpdateVisuals, which paints the bar,
 * text, outline and icon, and then the lines and wings. The painting goes by the cached status but
 * reads the level afresh, so a new status shows once CalculateNodeStatus has run. A node with a
 * level also opens the nodes after it.
 */
#include "progression/tree/skill_node_component.h"

#include <cmath>

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tree/branch_skill_tree_unlock_item_node.h"

namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kRedrawSeconds = 0.15f;
// 0.15 s for the bar and icon plus 0.25 s for the wings comes to 0.4 s, so the lock lasts about as
// long as an animated redraw.
constexpr float kAnimationLockSeconds = 0.4f;
constexpr float kWingSeconds = 0.25f;
constexpr float kLongLineFrom = 2;  // world units
constexpr float kLockedGrey = 0.8f;

}  // namespace

void SkillNodeComponent::OnCreated() {
    BranchSkillTreeManager& tree = *BranchSkillTreeManager::Instance();
    if (iconImage) iconImage->sprite = tree.statIcons.at(static_cast<int>(data->stats.at(0).statType));
    // Set before the first redraw, which clamps the level to it and divides by it.
    maxLevel = data->maxUpgradeLevel();
    CalculateNodeStatus(false, false);
    UpdateVisuals(false);
}

void SkillNodeComponent::Pop() {
    // Stops a pop still running, so that two sequences do not drive the same scale.
    Tweens::Kill(*visualParent);
    scaleTween = Tweens::Sequence(this)
                     .Append(Tweens::Scale(*visualParent, kPopScale, kPopSeconds).SetEase(Ease::OutSine))
                     .Append(Tweens::Scale(*visualParent, 1, kPopSeconds).SetEase(Ease::OutBack));
}

void SkillNodeComponent::PressedNode() {
    BranchSkillTreeManager& tree = *BranchSkillTreeManager::Instance();
    tree.OnNodeClicked(*this);
    // Deselects the whole list first, as this node may be in it; marking it earlier would be
    // undone by the loop.
    for (const Ref<SkillNodeComponent>& node : tree.nodeViews) {
        node->isSelected = false;
        node->UpdateVisuals(false);
    }
    isSelected = true;
    UpdateVisuals(false);
    Pop();
}

void SkillNodeComponent::CalculateNodeStatus(bool withAnimation, bool isOverrideWithAnimation) {
    // A call during the lock is dropped, not queued: nodeStatus keeps its value until a later
    // call.
    if (animationLock) return;

    NodeStatus previous = nodeStatus;
    nodeStatus = data->Status();
    if (previous == NodeStatus::Locked && nodeStatus == NodeStatus::Unlocked) Pop();

    // Animates on a change of status, or without one when the override is set, as for a level
    // gained that leaves the node Unlocked. Without withAnimation neither counts.
    if ((previous != nodeStatus || isOverrideWithAnimation) && withAnimation) {
        UpdateVisuals(true);
        animationLock = true;
        After(kAnimationLockSeconds, [this] { animationLock = false; });
    } else {
        UpdateVisuals(false);
    }
    if (data->CurrentLevel() > 0) UnlockNextNodesWithoutAnimation();
}

// An empty slot is logged and skipped, so the nodes after it in the list still open.
void SkillNodeComponent::UnlockNextNodes() {
    for (int index = 0; index < Count(nextNodes); ++index) {
        if (!nextNodes[index]) {
            Log::Warning("Next node at index {} is null in {}. Please check the SkillNodeComponent setup.", index,
                         Object().name);
            continue;
        }
        nextNodes[index]->data->SetUnlocked(true);
    }
    for (int index = 0; index < Count(nextUnlockItemNodes); ++index) {
        if (!nextUnlockItemNodes[index]) {
            Log::Warning("Next unlock item node at index {} is null in {}. Please check the SkillNodeComponent setup.",
                         index, Object().name);
            continue;
        }
        nextUnlockItemNodes[index]->SetUnlocked(true);
    }
}

void SkillNodeComponent::UnlockNextNodesWithoutAnimation() {
    for (const Ref<SkillNodeComponent>& next : nextNodes) {
        // Skipping nodes that are already open lets CalculateNodeStatus call this each time
        // without redrawing them.
        if (!next || next->data->IsUnlocked()) continue;
        next->data->SetUnlocked(true);
        next->UpdateVisuals(false);
    }
    for (const Ref<BranchSkillTreeUnlockItemNode>& next : nextUnlockItemNodes) {
        if (!next || next->data->IsUnlocked()) continue;
        next->SetUnlocked(true);
        next->UpdateVisuals();
    }
}

void SkillNodeComponent::UpdateVisuals(bool withAnimation) {
    int level = ClampInt(data->CurrentLevel(), 0, maxLevel);
    // Level 1 of 3 gives 0.33 and the text 1/3; level 3 gives 1 and MAX. A node with no levels to
    // gain is kept from dividing by zero.
    float ratio = maxLevel == 0 ? 0 : static_cast<float>(level) / static_cast<float>(maxLevel);
    if (!std::isfinite(ratio)) {
        Log::Warning("[SkillNode:{}] non-finite ratio (cur={}, max={}). Forcing 0.", Object().name, level, maxLevel);
        ratio = 0;
    }
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    if (levelText) levelText->text = level == maxLevel ? "MAX" : fmt::format("{}/{}", level, maxLevel);

    if (progresSlider) {
        // An earlier slide has to stop even when the value is set directly, or it would go on
        // moving the bar.
        _valueTween.Kill();
        if (withAnimation && Object().ActiveInHierarchy() && std::abs(progresSlider->Value() - ratio) > EPS) {
            _valueTween = progresSlider->TweenTo(ratio, kRedrawSeconds).SetEase(Ease::OutSine);
        } else {
            progresSlider->SetValue(ratio);
        }
    }

    SetShown(selectedTransform, isSelected);
    int status = static_cast<int>(nodeStatus);
    if (outlineImage) {
        // The status is the index: Locked 0, Unlocked 1, Maxed 2. A list too short for it leaves
        // the outline as it was.
        if (status < Count(spriteList)) outlineImage->sprite = spriteList[status];
        if (status < Count(materialList)) outlineImage->material = materialList[status];
    }
    if (iconImage) {
        Color target = nodeStatus == NodeStatus::Locked ? Color{kLockedGrey, kLockedGrey, kLockedGrey, 1} : kWhite;
        Tweens::Kill(*iconImage);
        if (withAnimation) {
            Tweens::Tint(*iconImage, target, kRedrawSeconds).SetEase(Ease::OutSine);
        } else {
            iconImage->color = target;
        }
    }

    if (withAnimation) {
        After(kRedrawSeconds, [this] {
            HandleLines(true);
            HandleWings(true);
        });
    } else {
        HandleLines(false);
        HandleWings(false);
    }
}

void SkillNodeComponent::HandleLines(bool withAnimation) {
    lines.HideAll();
    // Lines to item nodes are drawn when nextNodes has no entries at all; otherwise the early
    // return skips them.
    if (!nextNodes.empty()) {
        for (const Ref<SkillNodeComponent>& next : nextNodes) {
            if (next) HandleLineToTarget(next->Object(), withAnimation);
        }
        return;
    }
    for (const Ref<BranchSkillTreeUnlockItemNode>& next : nextUnlockItemNodes) {
        if (next) HandleLineToTarget(next->Object(), withAnimation);
    }
}

void SkillNodeComponent::HandleLineToTarget(const SceneObject& target, bool withAnimation) {
    LineShape shape = ShapeTowards(target.Position().x - Position().x, kLongLineFrom);
    bool levelled = nodeStatus == NodeStatus::Unlocked && data->CurrentLevel() > 0;
    bool maxed = nodeStatus == NodeStatus::Maxed;
    int colour = maxed ? 2 : levelled ? 1 : 0;
    const Material* fill = maxed ? &lines.fillYellow : levelled ? &lines.fillGreen : nullptr;
    lines.Draw(shape, colorList.at(colour), fill, withAnimation);
}

void SkillNodeComponent::HandleWings(bool withAnimation) {
    // Hides both sides first, so at most one pair is showing afterwards.
    for (const auto* side : {&leftWingTransforms, &rightWingTransforms}) {
        for (const Ref<Image>& wing : *side) SetShown(wing, false);
    }
    int level = data->CurrentLevel();
    int wing = -1;
    int look = 0;
    if (nodeStatus == NodeStatus::Maxed) {
        wing = 2;
        look = 1;
    } else if (nodeStatus == NodeStatus::Unlocked && level > 0) {
        wing = level - 1;
    }
    // Level 1 takes pair 0 and level 2 pair 1, while a maxed node takes pair 2 whatever its level.
    // An index beyond either list, such as level 5 with three pairs, shows none.
    if (wing < 0 || wing >= Count(leftWingTransforms) || wing >= Count(rightWingTransforms)) return;

    for (auto [image, mirror] : {std::pair{leftWingTransforms[wing], 1.0f}, {rightWingTransforms[wing], -1.0f}}) {
        image->Object().SetActive(true);
        if (look < Count(wingMaterials)) image->material = wingMaterials[look];
        if (look < Count(wingColors)) image->color = wingColors[look];
        Vec3 full{mirror, 1, 1};
        if (withAnimation) {
            image->Object().SetLocalScale(Vec3{0, 0, 0});
            Tweens::Scale(image->Object(), full, kWingSeconds).SetEase(Ease::OutBack);
        } else {
            image->Object().SetLocalScale(full);
        }
    }
}
