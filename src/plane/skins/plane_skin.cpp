/*
 * Tilts the plane's model by its sideways speed, refreshes the rank badge on each level-up, and
 * passes trigger contacts up to the plane's collider controller.
 */
#include "plane/skins/plane_skin.h"

#include "engine/render/sprite_renderer.h"
#include "plane/control/plane_controller.h"
#include "plane/health/plane_collider_controller.h"
#include "skills/plane_level_controller.h"

namespace {
constexpr float kFullBankSpeed = 3;
constexpr float kLeastBankStep = 0.21f;  // of the way to the wanted angle, each frame
constexpr float kLeastTimeScale = 0.5f;
}  // namespace

void PlaneSkin::OnStarted() {
    Object().GetInParents<PlaneController>()->OnLevelUp.Add(this, &PlaneSkin::UpdateRank);
}

void PlaneSkin::Update() {
    // A zero delta would make the division below meaningless.
    if (Time::Scale() <= kLeastTimeScale || Time::Delta() <= 0) return;

    float xVelocity = (Position().x - lastPos.x) / Time::Delta();
    lastPos = Position();
    float targetRotation = -maxAngle * Clamp(xVelocity / kFullBankSpeed, -1, 1);
    // At the default smoothness of 5 and 60 frames a second the product is about 0.083, so the
    // floor of 0.21 sets the step.
    bankAngle = Lerp(bankAngle, targetRotation, Clamp(rotationSmoothness * Time::Delta(), kLeastBankStep, 1));
    Object().SetLocalRotation(RotationFromEuler({0, bankAngle, 0}));
}

void PlaneSkin::UpdateRank() {
    rank->sprite = rankSprites.at(ClampInt(PlaneLevelController::Instance()->level, 0, Count(rankSprites) - 1));
}

void PlaneSkin::OnTriggerEnter(Collider& other) {
    Object().GetInParents<PlaneColliderController>()->HandleContact(other);
}
