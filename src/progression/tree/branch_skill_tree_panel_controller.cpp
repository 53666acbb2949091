/*
 * Finds the first selected node under the page, turns its place into a scroll position and glides
 * there; with none selected the view stays put.
 */
#include "progression/tree/branch_skill_tree_panel_controller.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "progression/tree/skill_node_component.h"

float BranchSkillTreePanelController::CentringPosition(float contentHeight, float viewportHeight, float y, float h) {
    // With content 2000, view 1000, y -1200 and h 200, t is 0.8 and the result 0.2; 1 is the top
    // end, 0 the bottom.
    float t = (h / 2 - y - viewportHeight / 2) / (contentHeight - viewportHeight);
    return t < 0 ? 1 : 1 - std::min(t, 1.0f);
}

void BranchSkillTreePanelController::OnEnabled() {
    for (const Ref<SkillNodeComponent>& node : Object().GetAllInChildren<SkillNodeComponent>()) {
        if (!node->isSelected) continue;
        const UiRect& rect = *node->Get<UiRect>();
        // Nodes stand on the content's bottom; this is the height from its top, negative downwards.
        float y = rect.AnchoredPosition().y - content->Size().y;
        float target = CentringPosition(content->Size().y, scrollRect->Viewport().Size().y, y, rect.Size().y);
        // A glide left from an earlier opening would pull against the new one.
        movementTween.Kill();
        movementTween = scrollRect->ScrollTo(target, kCentringSeconds);
        return;
    }
}
