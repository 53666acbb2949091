/*
 * Moves the player's plane by the finger's drag. Press, Hold and Release update a raw target,
 * which is lifted and clamped into the final one, and Update glides the plane towards that each
 * frame. PlaneGameplayArea supplies the limits and the resting place.
 */
#include "plane/control/player_movement_controller.h"

#include "core/menu/background_controller.h"
#include "core/run/game_logic_controller.h"
#include "core/run/game_manager.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_system.h"
#include "plane/control/plane_gameplay_area.h"

namespace {
constexpr float kEdgeMargin = 0.42f;
constexpr float kLiftTime = 0.2f;
constexpr float kFollowTime = 0.03f;

bool IsZero(Vec3 vector) {
    return SquaredLength(vector) < 1e-10f;
}

// The plane hears every press, also one on a pop-up over the run (the offer of a free card opens before the first
// touch); a press on the pop-up's buttons is for the pop-up.
bool IsOnPopUpControl() {
    const Ref<SceneObject> veil = BackgroundController::Instance()->backgroundTransform;
    if (!veil || !veil->ActiveInHierarchy()) return false;
    const Ref<PointerTarget> control = UiSystem::TargetAt(Input::ScreenPosition());
    return control && control->IsUsable();
}
}  // namespace

void PlayerMovementController::OnStarted() {
    auto area = Get<PlaneGameplayArea>();
    // The area may have announced its bounds before this listener was added, so they are read once
    // directly.
    KeepInside(area->Bounds());
    area->OnBoundsChanged.Add(this, &PlayerMovementController::KeepInside);
    area->OnPlanePlaced.Add(this, &PlayerMovementController::RestAt);
}

void PlayerMovementController::Update() {
    if (movementLock || GameManager::Instance()->gameStatus != GameStatus::GAME) return;

    Vec3 finger = Input::WorldPosition().Flat();
    if (Input::Pressed()) {
        Press(finger);
    } else if (Input::Held()) {
        Hold(finger);
    } else {
        Release();
    }
    // Runs without a finger too, so the plane finishes its glide after a release.
    Object().SetPosition(SmoothDamp(Position(), finalTargetPoint, velo, kFollowTime, Time::Delta()));
}

void PlayerMovementController::Press(Vec3 finger) {
    // Only the first press off the pop-up's controls starts the run; a press on them leaves that
    // to a later one.
    if (!firstMove && !IsOnPopUpControl()) {
        firstMove = true;
        GameLogicController::Instance()->GameStart();
    }
    beforePoint = finger;
    currentOffset = 0;
}

void PlayerMovementController::Hold(Vec3 finger) {
    // With no earlier point there is no movement to measure, so this frame only notes the finger;
    // otherwise the plane would jump by the finger's whole distance from the origin.
    if (IsZero(beforePoint)) {
        beforePoint = finger;
        return;
    }
    if (!IsZero(finger - beforePoint)) {
        targetPoint += (finger - beforePoint) * sensivity;
        beforePoint = finger;
    }
    currentOffset = SmoothDamp(currentOffset, verticalOffset, offsetVelo, kLiftTime, Time::Delta());
    // Only the final point is clamped. If the limit is x = 2 and the drag has reached 3, the
    // finger must come back by 1 before the plane leaves the edge.
    finalTargetPoint = {Clamp(targetPoint.x, clampBox.min.x, clampBox.max.x),
                        Clamp(targetPoint.y + currentOffset, clampBox.min.y, clampBox.max.y)};
}

void PlayerMovementController::Release() {
    // Takes over the lift and the clamping before the offset is cleared; otherwise the next drag
    // would start lower by the lift.
    targetPoint = finalTargetPoint;
    ForgetFinger();
}

void PlayerMovementController::StopPlane() {
    finalTargetPoint = Position();
    ForgetFinger();
}

void PlayerMovementController::ForgetFinger() {
    currentOffset = 0;
    beforePoint = {};
}

void PlayerMovementController::KeepInside(Bounds area) {
    clampBox = {area.min + kEdgeMargin, area.max - kEdgeMargin};
}

// Both targets move along, or the next Update would pull the plane back to its old place.
void PlayerMovementController::RestAt(Vec3 position) {
    targetPoint = position;
    finalTargetPoint = position;
}
