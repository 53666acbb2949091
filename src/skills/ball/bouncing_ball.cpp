/*
 * Counts the plane's volleys and throws pooled balls that bounce from wall to wall. Initialize
 * resets a ball and plans its whole path by ray casts, and a routine then moves it along the
 * points while trigger contacts deal the damage. A hit can make the plane throw one more ball
 * through the same Shot, so both kinds of throw share one time limit.
 */
#include "skills/ball/bouncing_ball.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_attack_controller.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr const char* kPoolTag = "BallBullet";
constexpr float kRise = 0.25f;
constexpr int kMostBalls = 2;
constexpr float kChainChance = 0.125f;
constexpr int kMostRays = 51;
// At the default speed of 7 the last point lies 28 units out, a flight of 4 seconds, which fits
// within kLegBudget.
constexpr float kOpenEnd = 4;  // seconds of flight past the last wall
constexpr float kGrowTime = 0.1f;
constexpr float kSpin = 1440;    // degrees a second
constexpr float kLegBudget = 5;  // seconds for each point of the path
constexpr float kArrived = 0.01f;
}  // namespace

void BouncingBall::OnStarted() {
    Get<PlaneAttackController>()->OnShot.Add(this, &BouncingBall::CountVolley);
}

void BouncingBall::CountVolley() {
    // With a target of 15, volleys 1 to 14 return here, and the 15th starts the count again and
    // shoots.
    if (++currentShootCount < targetShootCount) return;
    currentShootCount = 0;
    Shot(projectileCount);
}

void BouncingBall::Shot(int count) {
    // Chained shots set this time too. A shot that comes too early is dropped, not postponed.
    if (Time::Now() - lastTimeShoot < maxTimeInterval) return;
    lastTimeShoot = Time::Now();
    const int level = SkillManager::Instance()->GetSkillLevel("BallBullet");
    const Color color = LookAtLevel(PlaneSkillLevels::Instance()->bouncingBallColorsByLevel, level);
    const float rise = FacesUp() ? kRise : -kRise;
    if (count >= kMostBalls) {
        // Initialize normalizes the direction, so both balls of the pair fly at full speed, about
        // 14 degrees off the horizontal.
        Throw({1, rise}, color);
        Throw({-1, rise}, color);
    } else if (count == 1) {
        Throw(Normalized({Random().Value() > 0.5f ? 1.0f : -1.0f, rise}), color);
    }
}

void BouncingBall::Throw(Vec3 direction, Color color) {
    auto object = ObjectPooler::Instance()->SpawnFromPool(kPoolTag, Position());
    BallBullet& ball = *object->Get<BallBullet>();
    ball.Initialize(direction.Flat(), targetScale, Damage(damageAmount), Object(), 1);
    ball.SetColor(color);
}

// A repeated pickup would make three balls a shot, which the shot does not know: two it stays.
void BallStorm::Upgrade(BouncingBall& ball) {
    ball.projectileCount = std::min(ball.projectileCount + 1, kMostBalls);
    // The scale multiplies and so grows with each pickup, 0.5 to 0.75 to 1.125, while the damage
    // is set and stays at 2.
    ball.targetScale *= 1.5f;
    ball.damageAmount = 2;
}

void BallBullet::Initialize(Vec2 newDirection, float newTargetScale, float newDamage, Ref<SceneObject> plane,
                            float speedMultiplier) {
    planeTransform = plane;
    // A pooled ball still carries the hits of its last flight, and those targets would be passed
    // over.
    hitcolliders.clear();
    targetScale = newTargetScale;
    damage = newDamage;
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), targetScale, kGrowTime).SetEase(Ease::OutBounce);
    direction = Normalized(Vec3(newDirection)).Flat();
    speed = defaultSpeed * speedMultiplier;
    // Needs the position, direction and speed of this throw, so it comes after they are set.
    PlanPath();
    // Ends a routine left from an earlier throw, or two of them would move the ball at once.
    StopAllRoutines();
    Start(FollowPath());
}

void BallBullet::PlanPath() {
    path.clear();
    Vec3 from = Position().Flat();
    Vec3 heading = direction;
    for (int ray = 0; ray < kMostRays; ++ray) {
        const auto hit =
            Physics::Raycast(from.Flat(), heading.Flat(), std::numeric_limits<float>::infinity(), collisionLayer);
        if (!hit) {
            path.push_back(from + heading * (speed * kOpenEnd));
            return;
        }
        // The centre stops one radius short of the wall, measured along the heading. For a wall at
        // x = 5, a heading of (1, 0) and a radius of 0.5, the point is x = 4.5. The heading turns
        // to (-1, 0) and the next ray starts one unit on, at x = 3.5, clear of the wall just hit.
        const Vec3 contact = Vec3(hit->point) - heading * radius;
        path.push_back(contact);
        heading = Reflect(heading, hit->normal);
        from = contact + heading;
    }
}

Routine BallBullet::FollowPath() {
    // Walks a copy, because PlanPath may refill the path while this routine is suspended.
    for (Vec3 point : std::vector(path)) {
        float spent = 0;
        // The time limit keeps a ball from hanging on a point it cannot reach: after 5 seconds it
        // heads for the next one.
        while (Distance(Position(), point) > kArrived && spent < kLegBudget) {
            const bool toTheRight = point.x > Position().x;
            Object().Turn((toTheRight ? kSpin : -kSpin) * Time::Delta());
            Vec3 next = MoveTowards(Position(), point, speed * Time::Delta());
            next.z = 0;
            Object().SetPosition(next);
            spent += Time::Delta();
            co_await NextFrame();
        }
    }
    ReturnToPool();
}

void BallBullet::Hit(Collider& other) {
    if (other.GetLayer() == Layers::BulletDestroyer) {
        if (bulletHitParticle) ObjectPooler::Instance()->PlayBurst(bulletHitParticle, Position());
        ReturnToPool();
        return;
    }
    if (other.GetLayer() != Layers::Breakable || !other.Get<IHitable>()) return;
    // Each collider is hurt once per throw, however often the ball bounces back through it.
    if (IsAmong(hitcolliders, other)) return;
    hitcolliders.push_back(other);
    // Taken before the damage is dealt, so the burst does not depend on what the hit does to the
    // target.
    const Vec3 towards = Normalized(other.Position() - Position());
    HitDamage(other);
    if (bulletHitParticle) ObjectPooler::Instance()->PlayBurst(bulletHitParticle, Position() + towards * radius);
}

void BallBullet::HitDamage(Collider& other) {
    other.Get<IHitable>()->Hit(damage, Object());
    // The plane may be gone while its ball still flies. Otherwise a random value above 0.875, a
    // chance of one in eight, throws another ball from the plane.
    if (!planeTransform || !planeTransform->Has<ChainBall>() || Random().Value() <= 1 - kChainChance) return;
    if (auto thrower = planeTransform->Get<BouncingBall>()) thrower->Shot(1);
}

void BallBullet::SetColor(Color color) {
    if (spriteRenderer) spriteRenderer->color = color;
}

void BallBullet::ReturnToPool() {
    // The end of the path and a BulletDestroyer can both send the ball back. The check lets only
    // the first one through.
    if (Object().ActiveSelf()) ObjectPooler::Instance()->ReturnToPool(objectTag, Object());
}
