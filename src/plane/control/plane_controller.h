/*
 * Declares a plane's root, which tells the player from the opponent and holds the particles that
 * belong to the plane.
 */
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class PlaneMovementController;

enum class PlaneType { PLAYER, AI };

// The root of a plane, the player's or the duel opponent's.
class PlaneController : public Component {
public:
    PlaneType planeType = PlaneType::PLAYER;
    Ref<ParticleSystem> chargeParticle;
    Ref<ParticleSystem> levelUpParticle;
    Ref<ParticleSystem> reviveParticle;
    Ref<ParticleSystem> superReviveParticle;
    Ref<ParticleSystem> ultimateParticle;
    Signal<> OnLevelUp;
    // Filled in by OnStarted, so StopPlane must not be called before that.
    Ref<PlaneMovementController> planeMovementController;

    bool IsPlayer() const { return planeType == PlaneType::PLAYER; }
    void StopPlane();
    void Charge();
    void LevelUp();

private:
    void OnStarted() override;
};
