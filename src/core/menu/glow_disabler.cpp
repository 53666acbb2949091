/*
 * Fades three panels and shows the background veil when its object is enabled, and undoes both
 * when it is disabled.
 */
#include "core/menu/glow_disabler.h"

#include "core/menu/background_controller.h"
#include "core/menu/menu_button_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/canvas.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kPageAlpha = 0.1f;
constexpr float kPanelAlpha = 0.01f;
}  // namespace

void GlowDisabler::OnDisabled() {
    // Disabling also happens while quitting or being destroyed, when the singletons that Dim
    // reaches may already be gone.
    if (!isQuitting && !Object().IsBeingDestroyed()) Dim(false);
}

void GlowDisabler::Dim(bool dimmed) {
    // The group is added on first use; undimming sets 1, not the alpha held before.
    auto fade = [dimmed](SceneObject& panel, float alpha) { panel.GetOrAdd<CanvasGroup>().alpha = dimmed ? alpha : 1; };
    fade(SkillManager::Instance()->upgradePanel->Object(), kPanelAlpha);
    fade(*UIManager::Instance()->gamePanel, kPageAlpha);
    fade(*MenuButtonController::Instance()->Entry(PanelType::FIGHT).panel, kPageAlpha);
    BackgroundController::Instance()->EnableBackground(dimmed);
}
