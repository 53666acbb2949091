/*
 * Declares the opponent's pilot as one component whose private steps mostly return nothing and
 * work on shared fields: the ball list, the chosen target, the position to fly to and the
 * velocity. A step therefore depends on what earlier steps left in those fields, so reordering
 * them changes what each one sees. The tuning values are public members with defaults, so every
 * instance can carry its own set.
 */
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

class Body;
class Brekable;
class PlaneAttackInputController;

// Stop also arrives from outside: PVPGameController::EndGame writes it into currentState when the
// duel ends.
enum class AIState { Idle, Attacking, Evading, Stop };

struct BreakableAndRadius {
    Ref<Brekable> breakable;
    float radius = 0;
    Ref<Body> rigidbody2D;
};

struct CircleCastDebug {
    Vec2 origin;
    Vec2 direction;
    float distance = 0;
    bool hit = false;
    Vec2 hitPoint;
};

// Flies the duel opponent's plane in the upper half: every frame it looks at the balls of its half, then idles,
// attacks the best of them or dodges the dangerous ones, moving with a personality of its own.
class EnemyAI : public Component {
public:
    float enemyRadius = 0.5f;
    float moveSpeed = 5;
    float scanRadius = 20;
    LayerMask breakableLayer;
    float obstacleAvoidanceWeight = 2;
    float attackAlignmentRange = 1;
    float preferredYDistance = 3;
    float maxYPosition = 0.8f;
    float bulletSpeed = 10;
    float targetLoyaltyBonus = 2;
    float targetSwitchThreshold = 1.5f;
    float dangerDistance = 2;
    float evadeForce = 5;
    int evadeDirectionSamples = 36;
    float idleXOffset = 2;
    float idleMaxYPosition = 0.75f;
    float baseMoveSmoothTime = 0.3f;
    float moveSpeedVariation = 1;
    float panicThreshold = 3;

    AIState currentState = AIState::Attacking;
    bool isPanicking = false;
    std::vector<BreakableAndRadius> breakables;
    // Held as a copy, not as a pointer into breakables, so refilling that list cannot leave it
    // dangling. Empty means there is no target.
    std::optional<BreakableAndRadius> currentTarget;
    Vec2 targetPosition;
    Vec3 velocity;
    std::vector<CircleCastDebug> lastCircleCasts;

    void StartCalculate();
    float ScoreBreakable(const BreakableAndRadius& ball, float averageHealth) const;

private:
    void Update() override;

    void GeneratePersonality();
    void UpdateBreakablesList();
    // The pointers own nothing. Clearing or growing breakables invalidates pointers to its
    // elements, so use the result before the list changes again.
    std::vector<const BreakableAndRadius*> GetDangerousBreakables() const;
    bool WillCollideDynamic(const BreakableAndRadius& ball, float clearance) const;
    void CalculateIdlePosition();
    void SelectBestTarget();
    void CalculateAttackPosition();
    void CalculateEvadePosition(const std::vector<const BreakableAndRadius*>& dangerous);
    float EvaluateEvadeDirectionWithCircleCast(Vec2 point,
                                               const std::vector<const BreakableAndRadius*>& dangerous) const;
    Vec2 CalculateObstacleAvoidance() const;
    void MoveToTarget();
    Vec2 ClampIntoArea(Vec2 point) const;
    float Ceiling() const;  // the highest attack position
    Vec2 PlanePosition() const;

    Ref<SceneObject> plane;
    Ref<PlaneAttackInputController> attackInput;
    Bounds gameplayBounds{};
    float perlinNoiseOffset = 0;
    float idleXTarget = 0;
    Vec2 bestEvadeDirection;
    std::vector<Ref<Collider>> results;
};
