#pragma once

#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Image;
class SkillNodeComponent;
class Text;
namespace Kestrix::Distribution {
class Translator;
}
using Kestrix::Distribution::Translator;

// The strip under the tree that shows the selected node: what it gives now, what its next level gives, and its price.
class BranchSkillTreeUpgradePopupUI : public Component {
public:
    Ref<SkillNodeComponent> currentNode;
    Ref<SceneObject> currentStatLayout;
    Ref<SceneObject> nextStatLayout;
    Ref<SceneObject> lockTransform;
    Ref<SceneObject> maxTransform;
    Ref<SceneObject> upgradeTransform;
    Ref<Text> titleText;
    Ref<Image> titleIcon;
    Ref<Translator> currentStatCaption;  // "now", or what the first level gives while the node is shut
    Ref<Text> currentStatText;
    Ref<Text> nextStatLayoutTex;
    Ref<Text> costText;
    Ref<Button> upgradeButton;
    Ref<Image> upgradeImage;
    Ref<CanvasGroup> canvasGroup;

    void SetNode(SkillNodeComponent& node);
    void UpdateVisual();
    void UpgradeButtonPressed();
};
