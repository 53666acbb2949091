#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "progression/tree/skill_node_data.h"
#include "progression/tree/tree_lines.h"

class BranchSkillTreeUnlockItemNode;
class Image;
class Slider;
class Text;

// A stat node on the tree page: its level, its state, its wings and the lines to the nodes that it opens.
class SkillNodeComponent : public Component {
public:
    static constexpr float EPS = 0.0001f;

    std::shared_ptr<SkillNodeData> data;
    std::vector<Ref<SkillNodeComponent>> nextNodes;
    std::vector<Ref<BranchSkillTreeUnlockItemNode>> nextUnlockItemNodes;
    bool isSelected = false;
    int maxLevel = 0;
    NodeStatus nodeStatus = NodeStatus::Locked;
    bool animationLock = false;
    Ref<SceneObject> visualParent;

    Ref<Slider> progresSlider;
    Ref<Text> levelText;
    Ref<Image> iconImage;
    Ref<Image> outlineImage;
    Ref<SceneObject> selectedTransform;
    TreeLines lines;
    std::vector<Material> wingMaterials;  // levelled, maxed
    std::vector<Color> wingColors;
    std::vector<Ref<Image>> leftWingTransforms;  // wing k - 1 marks level k, and wing 2 a maxed node
    std::vector<Ref<Image>> rightWingTransforms;
    std::vector<Color> colorList;        // lines: default, levelled, maxed
    std::vector<Sprite> spriteList;      // outline by status
    std::vector<Material> materialList;  // outline by status

    void PressedNode();
    void CalculateNodeStatus(bool withAnimation, bool isOverrideWithAnimation);
    void UnlockNextNodes();
    void UnlockNextNodesWithoutAnimation();
    void UpdateVisuals(bool withAnimation);
    void Pop();

private:
    void OnCreated() override;

    void HandleLines(bool withAnimation);
    void HandleLineToTarget(const SceneObject& target, bool withAnimation);
    void HandleWings(bool withAnimation);

    Tween scaleTween;
    Tween _valueTween;
};
