#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "progression/tree/item_node_data.h"
#include "progression/tree/tree_lines.h"

class Image;
class SkillNodeComponent;
class Text;

enum class UnlockItemNodeStatus { Locked, Claimed };

// A look for the plane on the tree page. It claims itself half a second after the node before it is levelled, and a
// tap on a claimed one puts the look on the plane.
class BranchSkillTreeUnlockItemNode : public Component {
public:
    std::shared_ptr<ItemNodeData> data;
    std::vector<Ref<SkillNodeComponent>> nextSkillNodes;
    bool isUnlocked = false;
    bool isClaimed = false;
    UnlockItemNodeStatus currentStatus = UnlockItemNodeStatus::Locked;

    Ref<Image> iconImage;
    Ref<Image> outlineImage;  // its first child is a glow
    Ref<Text> statusText;
    Ref<SceneObject> visualParent;
    Ref<SceneObject> selectedMark;  // shown while the plane wears the item
    std::vector<Ref<SceneObject>> shineParticles;
    TreeLines lines;
    std::vector<Sprite> outlineSprites;  // by status
    std::vector<Material> materialList;
    std::vector<Color> colorList;  // lines: default, claimed

    void SetUnlocked(bool unlocked);
    void UpdateNodeStatus();
    void ClaimReward();
    void SetItemSelected();
    void UpdateVisuals();

private:
    void OnCreated() override;
    void OnStarted() override;

    void AnimateUnlock();
    void HandleLines(bool withAnimation);
    std::string UnlockText() const;
    std::string ClaimedText() const;

    Tween scaleTween;
};
