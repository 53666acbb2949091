/*
 * Flies the opponent's plane frame by frame, once StartCalculate has found the plane and its area.
 * Update rescans the balls, singles out those about to come too near, and from that goes idle,
 * evades or attacks. Each of these branches only sets targetPosition; MoveToTarget then bends the
 * course around nearby balls and moves the plane by a smoothed step. The velocity left by that
 * step feeds the next frame's collision forecast. The list of dangerous balls holds pointers into
 * `breakables`, so that vector must not change while the list is in use.
 */
#include "modes/duel/enemy_ai.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "breakables/balls/brekable.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "plane/control/plane_attack_input_controller.h"
#include "plane/control/plane_gameplay_area.h"
#include "plane/control/plane_locator.h"

namespace {

constexpr int kMostScanned = 50;
constexpr float kClosestApproachHorizon = 3.5f;
constexpr float kStandingStill = 0.01f;
constexpr float kCastLength = 10;
constexpr float kAvoidanceReach = 3;
constexpr float kNotBelow = -10;
constexpr float kNoiseSpeed = 0.1f;
constexpr float kNoiseShare = 0.15f;

// A ball without a body counts as standing still.
Vec2 VelocityOf(const BreakableAndRadius& ball) {
    return ball.rigidbody2D ? ball.rigidbody2D->velocity : Vec2();
}

Vec2 PositionOf(const BreakableAndRadius& ball) {
    return ball.breakable->Position().Flat();
}

bool IsInPlay(const BreakableAndRadius& ball) {
    return ball.breakable && ball.breakable->Object().ActiveInHierarchy();
}

// A spring towards `goal` that is never faster than `maxSpeed`.
Vec3 SmoothDampLimited(Vec3 from, Vec3 goal, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Capping the distance to the goal caps the spring's speed: with a limit of 10 and a smooth
    // time of 0.2, the goal is drawn in to at most 2 units away.
    const Vec3 reachable = from + ClampLength(goal - from, maxSpeed * smoothTime);
    return SmoothDamp(from, reachable, velocity, smoothTime, deltaTime);
}

}  // namespace

void EnemyAI::StartCalculate() {
    plane = PlaneLocator::Instance()->enemyPlaneTransform;
    gameplayBounds = plane->Get<PlaneGameplayArea>()->Bounds();
    attackInput = plane->Get<PlaneAttackInputController>();
    results.reserve(kMostScanned);
    // Comes after the bounds are read, because the idle spot is drawn around their centre.
    GeneratePersonality();
}

void EnemyAI::GeneratePersonality() {
    baseMoveSmoothTime = Random().Range(0.15f, 0.4f);
    moveSpeedVariation = Random().Range(0.85f, 1.15f);
    panicThreshold = Random().Range(2.0f, 4.0f);
    perlinNoiseOffset = Random().Range(0.0f, 1000.0f);
    idleXTarget = gameplayBounds.Center().x + Random().Range(-idleXOffset, idleXOffset);
}

void EnemyAI::Update() {
    // Update never leaves Stop by itself; the state has to be changed from outside it.
    if (!plane || currentState == AIState::Stop) return;
    UpdateBreakablesList();
    const auto dangerous = GetDangerousBreakables();
    // The threshold is fractional and the count whole, so a draw of 2.5 means panic from three
    // dangerous balls on.
    isPanicking = panicThreshold <= static_cast<float>(dangerous.size());
    if (breakables.empty()) {
        currentState = AIState::Idle;
        attackInput->attackEnabled = false;
        CalculateIdlePosition();
    } else {
        // Firing stays on while evading too; only an empty list turns it off.
        attackInput->attackEnabled = true;
        if (!dangerous.empty()) {
            currentState = AIState::Evading;
            CalculateEvadePosition(dangerous);
        } else {
            currentState = AIState::Attacking;
            SelectBestTarget();
            CalculateAttackPosition();
        }
    }
    MoveToTarget();
}

Vec2 EnemyAI::PlanePosition() const {
    return plane->Position().Flat();
}

Vec2 EnemyAI::ClampIntoArea(Vec2 point) const {
    const Vec2 low = gameplayBounds.min + enemyRadius;
    // In an area narrower than the plane, high would fall below low, which clamp does not allow,
    // so it is raised to low.
    const Vec2 high = glm::max(gameplayBounds.max - enemyRadius, low);
    return glm::clamp(point, low, high);
}

// maxYPosition is a share of the area's height: with a bottom of -5, a height of 10 and a share of
// 0.6, the ceiling is at 1.
float EnemyAI::Ceiling() const {
    return gameplayBounds.min.y + Clamp01(maxYPosition) * gameplayBounds.Size().y;
}

// Only the balls that fall upwards are the opponent's.
void EnemyAI::UpdateBreakablesList() {
    Physics::OverlapCircle(gameplayBounds.Center(), scanRadius, breakableLayer, results, kMostScanned);
    breakables.clear();
    for (const Ref<Collider>& collider : results) {
        if (!collider || collider->isTrigger) continue;
        Ref<Brekable> ball = collider->Get<Brekable>();
        if (!ball || !ball->Object().ActiveInHierarchy() || !ball->rb || ball->rb->gravityScale >= 0) continue;
        const auto* circle = dynamic_cast<const CircleCollider*>(&*collider);
        // Colliders of other shapes are treated as circles of radius 0.5.
        const float radius = circle ? circle->Radius() : 0.5f;
        breakables.push_back({ball, radius, ball->rb});
    }
}

// Finds the moment of closest approach, assuming ball and plane both keep their velocity. A ball 4
// units above that closes straight in at 2 a second gives t = 8 / 4 = 2 and a distance of 0 then,
// below any positive clearance.
bool EnemyAI::WillCollideDynamic(const BreakableAndRadius& ball, float clearance) const {
    const Vec2 planeVelocity = velocity.Flat();
    const Vec2 dv = VelocityOf(ball) - planeVelocity;
    const Vec2 dp = PositionOf(ball) - PlanePosition();
    const float speedSquared = glm::dot(dv, dv);
    float distance = glm::length(dp);
    // Compared with the squared speed, so relative speeds under 0.1 skip the forecast and the
    // division by almost nothing.
    if (speedSquared >= kStandingStill) {
        const float t = -glm::dot(dp, dv) / speedSquared;
        // When the two are separating (t < 0) or would meet too far ahead, the present distance
        // stands, so a ball already within the clearance still counts.
        if (t >= 0 && t <= kClosestApproachHorizon) {
            distance = glm::distance(PlanePosition() + planeVelocity * t, PositionOf(ball) + VelocityOf(ball) * t);
        }
    }
    return distance < clearance;
}

std::vector<const BreakableAndRadius*> EnemyAI::GetDangerousBreakables() const {
    std::vector<const BreakableAndRadius*> dangerous;
    for (const BreakableAndRadius& ball : breakables) {
        if (!IsInPlay(ball)) continue;
        const float clearance = ball.radius + enemyRadius + dangerDistance;
        // Only balls near now are forecast. With a clearance of 2 and a dangerDistance of 1, a
        // ball more than 3 away is passed over however fast it comes.
        if (glm::distance(PositionOf(ball), PlanePosition()) <= dangerDistance + clearance &&
            WillCollideDynamic(ball, clearance))
            dangerous.push_back(&ball);
    }
    return dangerous;
}

void EnemyAI::CalculateIdlePosition() {
    const float height = gameplayBounds.min.y + Clamp01(idleMaxYPosition) * gameplayBounds.Size().y;
    // Idling brings the plane down to the idle height but does not send it up there; a lower plane
    // keeps its height, within the area.
    targetPosition = ClampIntoArea({idleXTarget, std::min(PlanePosition().y, height)});
}

float EnemyAI::ScoreBreakable(const BreakableAndRadius& ball, float averageHealth) const {
    const Vec2 at = PositionOf(ball);
    const Vec2 from = PlanePosition();
    // Such a ball can still be chosen when nothing better is in play, since the search starts from
    // minus infinity.
    if (at.y >= from.y) return kNotBelow;
    float score = 1 + Clamp01((from.y - at.y) / 5);
    score += 2 * Clamp01(1 - std::abs(from.x - at.x) / attackAlignmentRange);
    if (ball.rigidbody2D) score += 0.5f * std::min(1.0f, 1 / (glm::length(VelocityOf(ball)) + 0.1f));
    // Balls weaker than average score higher. One standing still 5 units straight below, with
    // health 50 against an average of 100, gets 2 + 2 + 0.5 + 4 = 8.5.
    score += 2 * averageHealth / ball.breakable->currentHealth;
    return score;
}

void EnemyAI::SelectBestTarget() {
    float averageHealth = 1;
    if (!breakables.empty()) {
        float total = 0;
        for (const BreakableAndRadius& ball : breakables) total += ball.breakable->currentHealth;
        averageHealth = total / static_cast<float>(breakables.size());
    }
    const bool keepsCounting = currentTarget && IsInPlay(*currentTarget);

    const BreakableAndRadius* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const BreakableAndRadius& ball : breakables) {
        if (!IsInPlay(ball)) continue;
        float score = ScoreBreakable(ball, averageHealth);
        // The bonus lets the current target win near ties, so the plane does not waver between
        // similar balls.
        if (keepsCounting && ball.breakable == currentTarget->breakable) score += targetLoyaltyBonus;
        if (score > bestScore) {
            bestScore = score;
            best = &ball;
        }
    }
    if (keepsCounting && best && best->breakable != currentTarget->breakable) {
        const float challenger = ScoreBreakable(*best, averageHealth);
        const float loyal = ScoreBreakable(*currentTarget, averageHealth) + targetLoyaltyBonus;
        // A new ball must also beat the old one by a factor: with an old score of 5, a bonus of 1
        // and a threshold of 1.2, it needs at least 7.2. Returning leaves currentTarget as it was.
        if (challenger < loyal * targetSwitchThreshold) return;
    }
    // Stored as a copy, because `best` points into a vector that is cleared on the next scan.
    currentTarget = best ? std::optional(*best) : std::nullopt;
}

void EnemyAI::CalculateAttackPosition() {
    const Vec2 from = PlanePosition();
    const Vec2 low = gameplayBounds.min + enemyRadius;
    const Vec2 high = gameplayBounds.max - enemyRadius;
    if (!currentTarget || !IsInPlay(*currentTarget)) {
        targetPosition = {gameplayBounds.Center().x, from.y};
        return;
    }
    const Vec2 ball = PositionOf(*currentTarget);
    // How far the ball drifts sideways while a bullet covers the height between them: 6 units at
    // bullet speed 12 take half a second, so a drift of 2 a second gives a lead of 1.
    const float lead = std::abs(from.y - ball.y) / bulletSpeed * VelocityOf(*currentTarget).x;
    const float x = std::clamp(ball.x + lead, low.x, std::max(high.x, low.x));
    // Takes the side of the ball with more room. With limits -5 and 5, a ball at -2 and a
    // preferred distance of 4, there is 7 above against 3 below, so y becomes 2.
    float y = high.y - ball.y > ball.y - low.y ? std::min(ball.y + preferredYDistance, high.y)
                                               : std::max(ball.y - preferredYDistance, low.y);
    y = std::min(y, Ceiling());
    // Clamped once more because the ceiling may lie below the lowest allowed height.
    targetPosition = {x, std::clamp(y, low.y, std::max(high.y, low.y))};
}

void EnemyAI::CalculateEvadePosition(const std::vector<const BreakableAndRadius*>& dangerous) {
    const Vec2 from = PlanePosition();
    lastCircleCasts.clear();
    float bestScore = -std::numeric_limits<float>::infinity();
    float bestClear = 0;
    bool scored = false;
    for (int i = 0; i < evadeDirectionSamples; ++i) {
        // Samples are spread evenly over the full circle: 8 of them lie 45 degrees apart.
        const Vec2 direction =
            DirectionAt(static_cast<float>(i) * 360.0f / static_cast<float>(evadeDirectionSamples)).Flat();
        float clear = evadeForce;
        float step = evadeForce;
        if (auto hit = Physics::CircleCast(from, enemyRadius, direction, kCastLength, breakableLayer)) {
            clear = hit->distance;
            // The point to be judged stops half a plane radius short of the contact: a hit at 2
            // with radius 0.5 gives 1.75.
            step = std::max(0.0f, hit->distance - 0.5f * enemyRadius);
            lastCircleCasts.push_back({from, direction, hit->distance, true, hit->point});
        } else {
            lastCircleCasts.push_back({from, direction, evadeForce, false, {}});
        }
        const float score = 10 * clear + EvaluateEvadeDirectionWithCircleCast(from + direction * step, dangerous);
        // Strictly greater, so the first of equal directions wins.
        if (score > bestScore) {
            bestScore = score;
            bestClear = clear;
            bestEvadeDirection = direction;
            scored = true;
        }
    }
    // Moves no farther than the chosen direction is clear. With no directions sampled, the earlier
    // target stays.
    if (scored) targetPosition = ClampIntoArea(from + bestEvadeDirection * std::min(evadeForce, bestClear));
}

// Rewards distance from the nearest ball, from the balls on average and from the closest edge.
// Balls 2 and 4 away and an edge 1 away give 6 + 6 + 1 = 13; a point beyond the margin has a
// negative edge term.
float EnemyAI::EvaluateEvadeDirectionWithCircleCast(Vec2 point,
                                                    const std::vector<const BreakableAndRadius*>& dangerous) const {
    float score = 0;
    if (!dangerous.empty()) {
        float nearest = std::numeric_limits<float>::max();
        float total = 0;
        for (const BreakableAndRadius* ball : dangerous) {
            const float distance = glm::distance(point, PositionOf(*ball));
            nearest = std::min(nearest, distance);
            total += distance;
        }
        score += 3 * nearest + 2 * total / static_cast<float>(dangerous.size());
    }
    const Vec2 low = gameplayBounds.min + enemyRadius;
    const Vec2 high = gameplayBounds.max - enemyRadius;
    return score + std::min({point.x - low.x, high.x - point.x, point.y - low.y, high.y - point.y});
}

Vec2 EnemyAI::CalculateObstacleAvoidance() const {
    Vec2 push{};
    const Vec2 from = PlanePosition();
    for (const BreakableAndRadius& ball : breakables) {
        if (!IsInPlay(ball)) continue;
        const Vec2 offset = PositionOf(ball) - from;
        const float distance = glm::length(offset);
        const float reach = ball.radius + kAvoidanceReach;
        // A ball exactly at the plane's position gives no direction to be pushed in, and dividing
        // by its distance would fail.
        if (distance >= reach || distance <= 0) continue;
        if (!WillCollideDynamic(ball, ball.radius + enemyRadius + dangerDistance)) continue;
        const float closeness = 1 - distance / reach;
        // Squaring makes the push rise steeply close up: with a reach of 4 it is 0.0625 at
        // distance 3 and 0.5625 at distance 1.
        push -= closeness * closeness * (offset / distance);
    }
    return push;
}

void EnemyAI::MoveToTarget() {
    const Vec2 from = PlanePosition();
    const Vec2 desired = Normalized(Vec3(targetPosition - from)).Flat();
    Vec2 direction = desired + CalculateObstacleAvoidance() * obstacleAvoidanceWeight;
    // When the pull to the target and the push of the balls nearly cancel, the short vector is
    // kept as it is, which makes for a small step instead of a full one in an arbitrary direction.
    if (glm::dot(direction, direction) > 0.01f) direction = glm::normalize(direction);

    const float noise = Noise(Time::Now() * kNoiseSpeed + perlinNoiseOffset, 0);
    // Noise between 0 and 1 sways the limit by up to 7.5 percent either way.
    float speedLimit = moveSpeed * moveSpeedVariation * (1 + kNoiseShare * (noise - 0.5f));
    float smoothTime = 1.2f * baseMoveSmoothTime;
    // Evading is faster and tighter, panic more so. With a base smooth time of 0.4 it goes from
    // 0.48 to 0.3 and then 0.225, while the speed limit doubles and then quadruples.
    if (currentState == AIState::Evading) {
        speedLimit *= 2;
        smoothTime = 0.75f * baseMoveSmoothTime;
        if (isPanicking) {
            speedLimit *= 2;
            smoothTime *= 0.75f;
        }
    }
    // The goal lies moveSpeed units along the course, not at targetPosition itself, and is clamped
    // so that avoidance cannot steer the plane out of its area.
    const Vec3 goal = ClampIntoArea(from + direction * moveSpeed);
    plane->SetPosition(SmoothDampLimited(plane->Position(), goal, velocity, smoothTime, speedLimit, Time::Delta()));
}
