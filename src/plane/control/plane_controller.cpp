/*
 * Drives a plane's charge and level-up particles, hides the plane when the run succeeds, and
 * passes stop requests on to whatever steers it.
 */
#include "plane/control/plane_controller.h"

#include "core/run/game_manager.h"
#include "engine/render/particle_system.h"
#include "plane/control/plane_movement_controller.h"

namespace {
constexpr float kLevelUpParticleTime = 1.5f;
}

void PlaneController::OnStarted() {
    planeMovementController = Get<PlaneMovementController>();
    GameManager::Instance()->OnGameSuccess.Add(this, [this] { Object().SetActive(false); });
}

void PlaneController::StopPlane() {
    planeMovementController->StopPlane();
}

void PlaneController::Charge() {
    chargeParticle->Play();
}

void PlaneController::LevelUp() {
    chargeParticle->Stop();
    levelUpParticle->Play();
    After(kLevelUpParticleTime, [this] { levelUpParticle->Stop(); });
    // Listeners hear of the level-up at once, not when the particles stop.
    OnLevelUp();
}
