/*
 * Keeps a drone beside its plane and ties the kind's loop to the course of the run. Initiliaze
 * loads the level's numbers, starts the loop and then listens: death halts the drone, a revive
 * runs it again, and a fail or success retires it.
 */
#include "loadout/drones/drone.h"

#include "core/run/game_manager.h"
#include "engine/platform/log.h"
#include "loadout/drones/drone_so.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"

void Drone::Initiliaze(SceneObject& plane) {
    Log::Error("Plane Transform : {}", plane.name);
    planeTransform = plane;
    planeStatController = plane.Get<PlaneStatController>();
    if (!overrideTargetOffset) localOffset = kDefaultOffset;
    // Has to come before Run, because the loop works with the numbers filled in here.
    GetCurrentData(customLevel == kSavedLevel ? droneSO->DroneLevel() : customLevel);
    Run();

    PlaneHealthController& health = *plane.Get<PlaneHealthController>();
    health.OnPlaneDeath.Add(this, &Drone::Halt);
    health.OnRevive.Add(this, &Drone::Run);
    GameManager::Instance()->OnGameFail.Add(this, &Drone::Retire);
    GameManager::Instance()->OnGameSuccess.Add(this, &Drone::Retire);
}

void Drone::InitiliazeCustomLevel(SceneObject& plane, int level) {
    customLevel = level;
    Initiliaze(plane);
}

void Drone::Run() {
    Visible();
    // A death that offers a revive does not stop the loop.
    if (!behaviour) behaviour = Start(BehaviourRoutine());
}

// What an active phase left in the world stays there until the loop runs again.
void Drone::Halt() {
    StopAllRoutines();
    Invisible();
}

void Drone::Retire() {
    // The routines stop first, so none can switch back on what ClearData switches off.
    StopAllRoutines();
    ClearData();
    Invisible();
}

Routine Drone::BehaviourRoutine() {
    co_await NextFrame();
}

float Drone::Damage() const {
    // A stat of 10, a multiplier of 1.5 and a drone bonus of 0.2 give 10 * 1.5 * 1.2 = 18.
    return planeStatController->GetStat(StatType::DAMAGE) * damageMultiplier *
           (1 + planeStatController->GetStat(StatType::DRONEDAMAGE));
}

float Drone::TotalCoolDown() const {
    // The stat is a share taken off: 0.25 turns 8 seconds into 6.
    return cooldown * (1 - planeStatController->GetStat(StatType::DRONEFIRERATE));
}

void Drone::LateUpdate() {
    if (!planeTransform) return;
    // The offset turns with the plane: after a half turn in the screen, (-1, -0.5) points to (1,
    // 0.5).
    Vec3 goal = planeTransform->Position() + planeTransform->Rotation() * localOffset;
    Object().SetPosition(SmoothDamp(Position(), goal, currentVelocity, movementSmoothTime, Time::Delta()));
    Object().SetRotation(planeTransform->Rotation());
}
