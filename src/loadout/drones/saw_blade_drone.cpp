/*
 * Throws a spinning blade into the play area and calls it back, in a loop of cooldown and
 * lifetime. SawBladeDrone picks the spot and the timing, SawBlade moves the object and switches
 * its collider, and SawBladeDroneDamager deals the damage whenever a breakable enters it. Remember
 * must run while the blade is at rest, because later throws and recalls are measured from what it
 * stored.
 */
#include "loadout/drones/saw_blade_drone.h"

#include <array>

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_gameplay_area.h"

namespace {

struct SawLevel {
    float damageMultiplier, cooldown, lifeTime, sizeMultiplier;
};
constexpr std::array<SawLevel, 5> kLevels{
    {{1.5f, 5, 6, 1}, {2, 5, 8, 1}, {2.25f, 5, 8, 1.25f}, {2.5f, 3.5f, 8, 1.25f}, {3, 3, 10, 1.5f}}};

constexpr float kMoveTime = 0.5f;
// Ranges within the play area, as fractions: anywhere across the width, and from the middle to the
// far end lengthwise.
constexpr Vec2 kAcross{0, 1};
constexpr Vec2 kFrontHalf{0.5f, 1};

void Spin(SceneObject& visual, float degreesPerSecond) {
    // Without this the idle spin would keep turning under the active one and their speeds would
    // add up.
    Tweens::Kill(visual);
    Tweens::RotateLocal(visual, {0, 0, -degreesPerSecond}, 1, Tweens::Turn::Beyond360)
        .Relative()
        .SetEase(Ease::Linear)
        .SetLoops(kForever, Loop::Incremental);
}

void SetBladeCollider(SceneObject& blade, bool enabled) {
    if (auto collider = blade.Get<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

void SawBlade::Remember() {
    initialLocalPos = blade->LocalPosition();
    initialScale = blade->LocalScale();
}

void SawBlade::Throw(Vec3 spot, float sizeMultiplier, float rotateSpeed, float damage) const {
    // Set before the collider is switched on, so the first contact already deals this throw's
    // damage.
    if (auto damager = blade->Get<SawBladeDroneDamager>()) damager->damageAmount = damage;
    blade->SetParent({});
    Tweens::Move(*blade, spot, kMoveTime).SetEase(Ease::OutSine);
    // Scaled from the remembered size, not the present one, so repeated throws do not compound: at
    // 1.25 each throw ends at 1.25 times the resting size.
    Tweens::Scale(*blade, initialScale * sizeMultiplier, kMoveTime).SetEase(Ease::OutSine);
    SetBladeCollider(*blade, true);
    Spin(*visual, rotateSpeed);
    if (vortex) {
        vortex->Stop();
        vortex->Clear();
        vortex->Play();
    }
}

void SawBlade::Recall(float rotateSpeed) const {
    // Comes before the local move, so the blade heads for its place on the drone even while the
    // drone is flying.
    blade->SetParent(holder);
    // The callback holds its own copy of the reference, as it runs half a second later and must
    // not depend on this SawBlade still being there.
    Ref<ParticleSystem> vortexOnArrival = vortex;
    Tweens::MoveLocal(*blade, initialLocalPos, kMoveTime).SetEase(Ease::InSine).OnComplete(&*blade, [vortexOnArrival] {
        if (!vortexOnArrival) return;
        vortexOnArrival->Stop();
        vortexOnArrival->Clear();
    });
    Tweens::Scale(*blade, initialScale, kMoveTime).SetEase(Ease::InSine);
    // Switched off as the return begins, so the blade hits on its way out and at its spot but not
    // on its way home.
    SetBladeCollider(*blade, false);
    Spin(*visual, rotateSpeed);
}

void SawBladeDrone::Initiliaze(SceneObject& plane) {
    planeGameplayArea = plane.Get<PlaneGameplayArea>();
    blade = {Object(), sawBladeTransform, sawBladeVisualTransform, vortexParticle};
    blade.Remember();
    Drone::Initiliaze(plane);
}

void SawBladeDrone::GetCurrentData(int level) {
    if (level < 0) return;
    const SawLevel& values = kLevels.at(level);
    damageMultiplier = values.damageMultiplier;
    cooldown = values.cooldown;
    lifeTime = values.lifeTime;
    sizeMultiplier = values.sizeMultiplier;
}

void SawBladeDrone::ClearData() {
    blade.Recall(idleRotateSpeed);
}

Routine SawBladeDrone::BehaviourRoutine() {
    for (;;) {
        // The first pass also starts here, which sets the idle spin and the collider's off state;
        // the first throw then waits a full cooldown.
        blade.Recall(idleRotateSpeed);
        co_await Seconds(TotalCoolDown());
        // Damage is read once per throw and stays fixed until the next one. The lifetime that
        // follows includes the 0.5 second flight: 6 seconds at level 0 leave 5.5 at the spot.
        blade.Throw(planeGameplayArea->GetRandomPointInBounds(kAcross, kFrontHalf, radius), sizeMultiplier,
                    activeRotateSpeed, Damage());
        co_await Seconds(lifeTime);
    }
}

void SawBladeDroneDamager::OnTriggerEnter(Collider& other) {
    // Everything but breakables is ignored, so the blade can pass over other colliders without a
    // hit or a burst.
    if (other.GetLayer() != Layers::Breakable) return;
    auto target = other.Object().Get<IHitable>();
    if (!target) return;
    target->Hit(damageAmount, Object());
    ObjectPooler::Instance()->PlayBurst("BallBulletHitParticle", ContactPoint(other));
}

// On the blade's rim, facing the other circle.
Vec3 SawBladeDroneDamager::ContactPoint(Collider& other) const {
    auto own = Get<CircleCollider>();
    auto theirs = other.Object().Get<CircleCollider>();
    // Without two circles there is no rim to work out, so the burst plays at the other object's
    // position.
    if (!own || !theirs) return other.Position();
    Vec2 center = Position().Flat() + own->Offset();
    Vec2 between = other.Position().Flat() + theirs->Offset() - center;
    Vec2 toward = Normalized(Vec3{between.x, between.y, 0}).Flat();
    // The larger axis stands for a circle's size: radius 0.5 at scale 1.5 puts the point 0.75 from
    // the centre. Local scale serves here because the blade has no parent while its collider is
    // on.
    float scale = std::max(Object().LocalScale().x, Object().LocalScale().y);
    Vec2 point = center + toward * own->Radius() * scale;
    return {point.x, point.y, 0};
}
