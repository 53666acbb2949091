/*
 * Switches the plane into a ghost mode for a fixed time and back again. OnCreated takes duration
 * and fire rate bonus from the level of the manager's equipped ability, so one must be equipped
 * before this object is created. Use turns the mode on and starts the timer; StopGhost turns it
 * off, either when the time is up or when the plane revives.
 */
#include "loadout/abilities/ghost_ability.h"

#include <array>

#include "engine/render/sprite_renderer.h"
#include "loadout/abilities/ability_manager.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/plane_health_controller.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

// Indexed by level, 0 to 4; at() throws for a higher one.
constexpr std::array kDurations{5.0f, 7.0f, 7.0f, 7.0f, 7.0f};
constexpr int kFireRateFromLevel = 3;
constexpr float kFireRateRatio = 1.5f;
constexpr const char* kSender = "ghostAbility";

// The skin's look and the plane's contacts, as one ghost mode.
void SetGhostLook(SceneObject& plane, bool ghost) {
    // The look is optional: without a skin or a SpriteRenderer it is skipped, but the collider
    // flag below is still set.
    if (auto skin = plane.Get<PlaneSkinController>()->currentPlaneSkin) {
        if (auto picture = skin->Object().GetInChildren<SpriteRenderer>()) picture->material.ghostBlend = ghost ? 1 : 0;
    }
    plane.Get<PlaneColliderController>()->ghostActivated = ghost;
}

}  // namespace

void GhostAbility::OnCreated() {
    int level = AbilityManager::Instance()->equippedAbility->GetCurrentLevel();
    ghostDuration = kDurations.at(level);
    fireRateEnabled = level >= kFireRateFromLevel;
    Object().Parent()->Get<PlaneHealthController>()->OnRevive.Add(this, &GhostAbility::StopGhost);
}

void GhostAbility::Use() {
    SceneObject& plane = *Object().Parent();
    SetGhostLook(plane, true);
    if (fireRateEnabled) plane.Get<PlaneStatController>()->AddRatio(StatType::FIRERATE, kFireRateRatio, kSender);
    Start(StopAfter(ghostDuration));
}

Routine GhostAbility::StopAfter(float seconds) {
    co_await Seconds(seconds);
    StopGhost();
}

void GhostAbility::StopGhost() {
    SceneObject& plane = *Object().Parent();
    SetGhostLook(plane, false);
    // Runs at every level, even if no ratio was added. The sender must be the one given to
    // AddRatio, as it is what identifies the bonus.
    plane.Get<PlaneStatController>()->RemoveRatiosFrom(kSender);
}
