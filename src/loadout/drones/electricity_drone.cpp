/*
 * Runs the electric discharge: two emitters leave the drone for the sides of the play area, and
 * arcs link them through the breakables in between. DischargeRoutine drives a Discharge through
 * SendOut, a Chain per frame and Deactivate, while ElectricityDrone supplies the level's values
 * and repeats it after a cooldown. Remember must come before the first SendOut, as Deactivate
 * brings the emitters back to the positions it stored.
 */
#include "loadout/drones/electricity_drone.h"

#include <array>

#include "breakables/targets.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_gameplay_area.h"
#include "skills/tesla/electric_arc_renderer.h"

namespace {

struct ElectricityLevel {
    float damageMultiplier, cooldown, lifeTime, height;
};
constexpr std::array<ElectricityLevel, 5> kLevels{
    {{1.5f, 8, 8, 1}, {1.75f, 8, 8, 1}, {1.75f, 8, 10, 1.25f}, {2.5f, 8, 10, 1.25f}, {3, 7, 10, 1.5f}}};

constexpr float kMoveTime = 0.25f;
constexpr float kLeadIn = 0.1f;

}  // namespace

void Discharge::Remember() {
    leftObjectLocalPos = leftObject->LocalPosition();
    rightObjectLocalPos = rightObject->LocalPosition();
}

void Discharge::SendOut(Vec3 left, Vec3 right) const {
    // Unparented, so that the emitters hold their places in the world while the drone flies on.
    leftObject->SetParent({});
    rightObject->SetParent({});
    Tweens::Move(*leftObject, left, kMoveTime);
    Tweens::Move(*rightObject, right, kMoveTime);
}

// Rebuilt from the emitters' present positions on every call, so the band widens while they are
// still on their way out and the arcs follow moving breakables.
std::vector<Ref<SceneObject>> Discharge::Chain(float height) {
    Vec3 left = leftObject->Position();
    Vec3 right = rightObject->Position();
    std::vector<Ref<SceneObject>> targets;
    for (const Ref<Collider>& collider : Physics::OverlapBox(
             ((left + right) * 0.5f).Flat(), {std::abs(right.x - left.x), height}, 0, Layers::Breakable)) {
        targets.push_back(collider->Object());
    }
    // Ordered by distance from the left emitter, so the chain runs outward from it; equal
    // distances keep the query's order.
    std::ranges::stable_sort(
        targets, {}, [&](const Ref<SceneObject>& target) { return Distance(target->Position().Flat(), left.Flat()); });

    // Three targets make four links: left to first, first to second, second to third, third to
    // right. Without targets a single arc joins the emitters.
    int links = Count(targets) + 1;
    // Arcs destroyed elsewhere are dropped before counting, or the loops below would come out
    // short of live ones and SetTargets would meet an empty reference.
    std::erase_if(electricArcs, [](const Ref<ElectricArcRenderer>& arc) { return !arc; });
    while (Count(electricArcs) > links) {
        electricArcs.back()->Object().Destroy();
        electricArcs.pop_back();
    }
    while (Count(electricArcs) < links) {
        SceneObject& arc = Instantiate(arcPrefab, holder);
        arc.SetLocalPosition({});
        electricArcs.push_back(arc.Get<ElectricArcRenderer>());
    }
    std::vector<Ref<SceneObject>> stops{leftObject};
    stops.insert(stops.end(), targets.begin(), targets.end());
    stops.push_back(rightObject);
    for (int link = 0; link < links; ++link) electricArcs[link]->SetTargets(stops[link], stops[link + 1]);
    return targets;
}

// May be called again after a finished discharge: the arc list is then empty, and the emitters
// just head for the same rest positions.
void Discharge::Deactivate() {
    for (const Ref<ElectricArcRenderer>& arc : electricArcs) {
        if (arc) arc->Object().Destroy();
    }
    electricArcs.clear();
    for (auto [emitter, rest] : {std::pair{leftObject, leftObjectLocalPos}, {rightObject, rightObjectLocalPos}}) {
        if (!emitter || !holder) continue;
        emitter->SetParent(holder);
        Tweens::MoveLocal(*emitter, rest, kMoveTime);
    }
}

void ElectricityDrone::Initiliaze(SceneObject& plane) {
    Bounds area = plane.Get<PlaneGameplayArea>()->Bounds();
    laserStartPoint = {area.min.x, area.Center().y, 0};
    laserEndPoint = {area.max.x, area.Center().y, 0};
    discharge.holder = Object();
    discharge.leftObject = leftObject;
    discharge.rightObject = rightObject;
    discharge.arcPrefab = electricArcRendererPrefab;
    // Taken while the emitters are still at rest, and before the base call, so that nothing
    // started there finds the discharge half set up.
    discharge.Remember();
    Drone::Initiliaze(plane);
}

void ElectricityDrone::GetCurrentData(int level) {
    // A negative level leaves the present values in place; one above 4 makes at() throw.
    if (level < 0) return;
    const ElectricityLevel& values = kLevels.at(level);
    damageMultiplier = values.damageMultiplier;
    cooldown = values.cooldown;
    lifeTime = values.lifeTime;
    height = values.height;
}

void ElectricityDrone::ClearData() {
    discharge.Deactivate();
}

Routine ElectricityDrone::BehaviourRoutine() {
    // Starts at the full cooldown, so the first discharge comes as soon as time advances. Later
    // the timer restarts from 0 after the discharge has ended, so the time it was out does not
    // count towards the cooldown.
    float timer = TotalCoolDown();
    for (;;) {
        timer += Time::Delta();
        if (timer > TotalCoolDown()) {
            // A tick every 0.5 seconds deals half of Damage(), which adds up to about Damage() per
            // second. It is worked out at each hit, so a change in damage counts during a
            // discharge.
            co_await DischargeRoutine(
                &discharge, laserStartPoint, laserEndPoint, lifeTime, damageTimeStep,
                [this] { return Damage() * damageTimeStep; }, height);
            timer = 0;
        }
        co_await NextFrame();
    }
}

// Holds the pointer across its waits, so the Discharge has to outlive the routine.
Routine DischargeRoutine(Discharge* discharge, Vec3 left, Vec3 right, float lifeTime, float tickStep,
                         std::function<float()> tickDamage, float height) {
    discharge->SendOut(left, right);
    // Shorter than the emitters' 0.25 second move, so the arcs appear while they are still
    // travelling.
    co_await Seconds(kLeadIn);
    float nextTick = 0;
    for (float phase = 0; phase < lifeTime;) {
        phase += Time::Delta();
        std::vector<Ref<SceneObject>> targets = discharge->Chain(height);
        if (phase > nextTick) {
            // Advances by the step rather than from the present phase, so ticks stay near 0, 0.5,
            // 1 and so on without drifting. A long frame still gives one tick, and the following
            // frames catch up.
            nextTick += tickStep;
            for (const Ref<SceneObject>& target : targets) {
                // An earlier hit in this loop may have destroyed a later target.
                if (!target) continue;
                if (auto hitable = target->Get<IHitable>()) hitable->Hit(tickDamage(), target);
            }
        }
        co_await NextFrame();
    }
    discharge->Deactivate();
}
