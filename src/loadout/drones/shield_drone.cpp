/*
 * Puts a rotating arc shield round the plane for a while, again and again, with strength and size
 * set by level. BehaviourRoutine times the cycle and calls ShieldArc, which moves the arc between
 * the drone and the plane. Raise hands angle, spin and hit share to LaserCurveController, which
 * builds both lines and the polygon collider from one radius and angle, then passes the hit share
 * on to ShieldDroneCollider. That component answers the trigger contacts by itself. Lower stops
 * the tweens and switches the arc off once its end points are back.
 */
#include "loadout/drones/shield_drone.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "engine/math/numbers.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/skill_manager.h"

namespace {

// Times are in seconds, shieldAngle in degrees and shieldRotateSpeed in degrees a second.
struct ShieldLevel {
    float damageMultiplier, cooldown, lifeTime, shieldAngle, shieldRotateSpeed;
};
constexpr std::array<ShieldLevel, 5> kLevels{{{0.1f, 5, 5, 70, 120},
                                              {0.1f, 5, 6, 80, 120},
                                              {0.15f, 5, 6, 90, 120},
                                              {0.2f, 5, 8, 90, 180},
                                              {0.25f, 5, 8, 100, 240}}};

constexpr float kBounceSpeed = 3.5f;
constexpr float kGrowTime = 0.3f;
constexpr float kRaiseTime = 0.3f;
constexpr float kLowerTime = 0.2f;
constexpr int kColliderSteps = 8;
constexpr float kFlashGlow = 100;
constexpr float kRestGlowGlobal = 20;
constexpr float kRestGlow = 30;
constexpr float kFlashTime = 0.1f;

// The lines, the collider and the end points all take their places from here, which keeps them on
// the same arc.
Vec3 OnArc(float degrees, float radius) {
    return DirectionAt(degrees) * radius;
}

}  // namespace

void ShieldDroneCollider::Initiliaze(float percent, Ref<SceneObject> plane) {
    hitPercent = percent;
    // Without a plane the earlier controller stays; with no controller at all, hits go without the
    // stat bonus.
    if (plane) planeStatController = plane->Get<PlaneStatController>();
}

void ShieldDroneCollider::OnTriggerEnter(Collider& other) {
    if (other.GetLayer() == Layers::Breakable) {
        auto bouncable = other.Object().Get<IBouncable>();
        // A breakable that can't bounce is left alone entirely: no damage and no flash.
        if (!bouncable) return;
        // Normalizing makes the throw equally fast wherever on the arc the contact happens.
        bouncable->Bounce(Normalized(other.Position() - Position()) * kBounceSpeed);
        float percent = hitPercent;
        if (!ignorePlaneStat && planeStatController) {
            // The stat is a share added on top: 0.1 with a stat of 0.5 gives 0.15.
            percent *= 1 + planeStatController->GetStat(StatType::DRONEDAMAGE);
        }
        if (auto hitable = other.Object().Get<IHitable>()) hitable->HitByPercent(percent);
        PlayHitTween();
    } else if (other.GetLayer() == Layers::PlaneDamager) {
        other.Object().Destroy();
        PlayHitTween();
    }
}

void ShieldDroneCollider::PlayHitTween() {
    // While hitTween is set, further hits bring neither a new flash nor a vibration; the damage
    // doesn't depend on it.
    if (hitTween || !renderer) return;
    Device::Current().Vibrate(Haptic::LightImpact);
    Material& material = renderer->material;
    // Both glows climb together for 0.1 s, then fall together for 0.1 s to their separate resting
    // values.
    hitTween = Tweens::Sequence(this)
                   .Append(Tweens::Field(*renderer, material.glowGlobal, kFlashGlow, kFlashTime))
                   .Join(Tweens::Field(*renderer, material.glow, kFlashGlow, kFlashTime))
                   .Append(Tweens::Field(*renderer, material.glowGlobal, kRestGlowGlobal, kFlashTime))
                   .Join(Tweens::Field(*renderer, material.glow, kRestGlow, kFlashTime));
}

void LaserCurveController::OnCreated() {
    if (!lineRenderer) {
        lineRenderer = Get<LineRenderer>();
        shieldDroneCollider = Object().GetInChildren<ShieldDroneCollider>(Include::Inactive);
    }
    SubscribeToSkillManager();
}

void LaserCurveController::SubscribeToSkillManager() {
    // Called on creation and on each enabling, so a skill manager that wasn't there at first is
    // picked up later. The flag keeps the handlers from being added twice.
    if (isSubscribedToSkillManager || !Scenes::Find<SkillManager>()) return;
    SkillManager& skills = *SkillManager::Instance();
    skills.OnPanelOpened.Add(this, [this] { SetLineRenderersEnabled(false); });
    skills.OnPanelClosed.Add(this, [this] { SetLineRenderersEnabled(true); });
    isSubscribedToSkillManager = true;
}

void LaserCurveController::SetLineRenderersEnabled(bool enabled) {
    if (!Object().ActiveInHierarchy()) return;
    for (const Ref<LineRenderer>& line : {lineRenderer, childLineRenderer}) {
        if (line) line->SetEnabled(enabled);
    }
}

void LaserCurveController::Initiliaze(float newRadius, float newAngle, float newRotateSpeed, float newHitPercent,
                                      Ref<SceneObject> plane) {
    // The spin loops forever, so the one from an earlier raise must end before another starts.
    rotateTween.Kill();
    radius = newRadius;
    angle = newAngle;
    rotateSpeed = newRotateSpeed;
    hitPercent = newHitPercent;
    // Degrees divided by degrees a second give the time of one turn: 3 s at 120, 1.5 s at 240. The
    // speed must not be zero. Linear easing with incremental loops keeps the turn even from one
    // loop to the next.
    rotateTween = Tweens::RotateLocal(Object(), {0, 0, 360}, 360 / rotateSpeed, Tweens::Turn::Beyond360)
                      .Relative()
                      .SetEase(Ease::Linear)
                      .SetLoops(kForever, Loop::Incremental);
    CreateLineRenderer();
    if (shieldDroneCollider) shieldDroneCollider->Initiliaze(hitPercent, plane);
}

void LaserCurveController::CreateLineRenderer() {
    for (int index = 0; index < kPointCount; ++index) {
        // Dividing by one less than the point count puts a point on both ends: an angle of 90 runs
        // from -45 to 45 in steps of 3.
        float degrees = -angle / 2 + index * angle / (kPointCount - 1);
        fullArcPositions.at(index) = OnArc(degrees, radius);
        fullChildArcPositions.at(index) = OnArc(degrees, radius * kInnerShare);
    }
    AnimateArcGrowth();
    CreatePolygonCollider();
}

void LaserCurveController::AnimateArcGrowth() {
    arcGrowTween.Kill();
    for (const Ref<LineRenderer>& line : {lineRenderer, childLineRenderer}) {
        if (line) line->points = {Vec3{}};
    }
    arcGrowTween = Tweens::Value(this, 0, 1, kGrowTime, [this](float progress) {
                       // Progress sets both how many points show and how far out they are: 0.4
                       // gives 12 points at 0.4 of their distance. OutBack overshoots 1, and
                       // without the clamps the count would run past the arrays.
                       int count = std::clamp(RoundToInt(progress * kPointCount), 1, kPointCount);
                       float scale = std::clamp(progress, 0.0f, 1.0f);
                       auto grow = [&](const Ref<LineRenderer>& line, const std::array<Vec3, kPointCount>& full) {
                           if (!line) return;
                           line->points.resize(count);
                           for (int index = 0; index < count; ++index) line->points[index] = full.at(index) * scale;
                       };
                       grow(lineRenderer, fullArcPositions);
                       grow(childLineRenderer, fullChildArcPositions);
                   }).SetEase(Ease::OutBack);
}

// Follows the outer edge one way and the inner edge back, so that the outline doesn't cross
// itself; that makes 18 points. The collider has its full size at once, while the lines are still
// growing.
void LaserCurveController::CreatePolygonCollider() {
    if (!shieldDroneCollider) return;
    auto polygon = shieldDroneCollider->Get<PolygonCollider>();
    if (!polygon) return;
    std::vector<Vec2> points;
    for (int step = 0; step <= kColliderSteps; ++step) {
        points.push_back(OnArc(-angle / 2 + step * angle / kColliderSteps, radius).Flat());
    }
    for (int step = 0; step <= kColliderSteps; ++step) {
        points.push_back(OnArc(angle / 2 - step * angle / kColliderSteps, radius * kInnerShare).Flat());
    }
    polygon->SetPoints(std::move(points));
}

void LaserCurveController::Close() {
    rotateTween.Kill();
    arcGrowTween.Kill();
}

void ShieldArc::Raise(Ref<SceneObject> around, float angle, float rotateSpeed, float hitPercent) const {
    SceneObject& arc = controller->Object();
    arc.SetActive(true);
    controller->Initiliaze(1, angle, rotateSpeed, hitPercent, around);
    arc.SetParent(around);
    arc.SetLocalPosition({});
    // As children of the arc the end points spin with it, and the targets below count from its
    // centre.
    leftPoint->SetParent(arc);
    rightPoint->SetParent(arc);
    Ref<SceneObject> left = leftPoint;
    Ref<SceneObject> right = rightPoint;
    // The points go to the two ends of the arc, at the same radius of 1 that Initiliaze was given;
    // an angle of 90 puts them at 45 and -45 degrees.
    Tweens::Sequence(&arc)
        .Append(Tweens::MoveLocal(*leftPoint, OnArc(angle / 2, 1), kRaiseTime).SetEase(Ease::OutBack))
        .Join(Tweens::MoveLocal(*rightPoint, OnArc(-angle / 2, 1), kRaiseTime).SetEase(Ease::OutBack))
        .OnComplete(&arc, [left, right, arcRef = Ref(arc)] {
            for (const Ref<SceneObject>& point : {left, right}) {
                point->SetRotation(UpTowards(point->Position() - arcRef->Position()));
            }
        });
}

void ShieldArc::Lower() const {
    controller->Close();
    leftPoint->SetParent(holder);
    rightPoint->SetParent(holder);
    Ref<SceneObject> arc = controller->Object();
    // The callback holds its own references because it runs after this call, when a temporary
    // ShieldArc such as the one in ClearData is gone.
    Ref<SceneObject> rest = holder;
    Tweens::Sequence(&*holder)
        .Append(Tweens::MoveLocal(*leftPoint, {}, kLowerTime).SetEase(Ease::InBack))
        .Join(Tweens::MoveLocal(*rightPoint, {}, kLowerTime).SetEase(Ease::InBack))
        .Join(Tweens::RotateLocal(*leftPoint, {}, kLowerTime))
        .Join(Tweens::RotateLocal(*rightPoint, {}, kLowerTime))
        .OnComplete(&*holder, [arc, rest] {
            // Only now, so the arc stays visible while the points travel. The next Raise must come
            // later than kLowerTime, or this would switch off the arc just raised.
            arc->SetActive(false);
            arc->SetParent(rest);
        });
}

void ShieldDrone::GetCurrentData(int level) {
    // A negative level leaves the present values; one above 4 makes at() throw.
    if (level < 0) return;
    const ShieldLevel& values = kLevels.at(level);
    damageMultiplier = values.damageMultiplier;
    cooldown = values.cooldown;
    lifeTime = values.lifeTime;
    shieldAngle = values.shieldAngle;
    shieldRotateSpeed = values.shieldRotateSpeed;
}

Routine ShieldDrone::BehaviourRoutine() {
    ShieldArc arc{Object(), laserCurveController, leftShieldPoint, rightShieldPoint};
    co_await Seconds(TotalCoolDown());
    for (;;) {
        // The values are read anew for each raise, so a level gained while the shield is up counts
        // from the next one.
        arc.Raise(planeTransform, shieldAngle, shieldRotateSpeed, damageMultiplier);
        co_await Seconds(lifeTime);
        arc.Lower();
        co_await Seconds(TotalCoolDown());
    }
}

void ShieldDrone::ClearData() {
    ShieldArc{Object(), laserCurveController, leftShieldPoint, rightShieldPoint}.Lower();
}
