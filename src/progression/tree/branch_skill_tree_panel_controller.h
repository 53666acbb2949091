#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class ScrollView;
class UiRect;

// The tree page: whenever it opens, it scrolls the selected node to the middle of its view.
class BranchSkillTreePanelController : public Component {
public:
    static constexpr float kCentringSeconds = 0.3f;

    Ref<UiRect> content;
    Ref<ScrollView> scrollRect;

    // The scroll position that centres a node at height y (from the content's top, downwards negative) and of height h.
    static float CentringPosition(float contentHeight, float viewportHeight, float y, float h);

private:
    void OnEnabled() override;

    Tween movementTween;
};
