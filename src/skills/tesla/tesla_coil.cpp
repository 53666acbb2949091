/*
 * Sends out a pooled coil each cycle, which flies to a random spot and damages the nearest
 * breakables in its radius until its lifetime ends. The skill hands its current values to the coil
 * at launch, so an upgrade taken later reaches only the next coils. Each frame the coil finds its
 * targets first and then fits its arcs to them, while damage falls in fixed steps. At the end it
 * destroys its arcs and returns to the pool.
 */
#include "skills/tesla/tesla_coil.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_gameplay_area.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kFlightTime = 1;
}  // namespace

void TeslaCoil::OnCreated() {
    if (GameManager::Instance()->gameType == GameType::PVP) {
        gravitySeparateDirection = true;
        gravityDirectionPositive = FacesUp();
    }
}

Routine TeslaCoil::Cycle() {
    while (true) {
        SpawnCoil();
        NextTurnIn(cooldown);
        // Read anew each round, so a cooldown cut from 12 to 10 counts from the next wait on.
        co_await Seconds(cooldown);
    }
}

void TeslaCoil::SpawnCoil() {
    auto coil = ObjectPooler::Instance()->SpawnFromPool(TeslaCoilBullet::kPoolTag, Position());
    TeslaCoilBullet& bullet = *coil->Get<TeslaCoilBullet>();
    bullet.Initiliaze(Damage(damageMultiplier), lifeTime, maxHitCount, radius, gravitySeparateDirection,
                      gravityDirectionPositive);
    const int level = SkillManager::Instance()->GetSkillLevel("teslacoil");
    if (level >= kFirstGrownLevel)
        bullet.ChangeColors(LookAtLevel(PlaneSkillLevels::Instance()->teslaCoilColorsByLevel, level));
    const Vec3 spot = Get<PlaneGameplayArea>()->GetRandomPointInBounds({0, 1}, {0.5f, 1}, radius);
    // Burning has begun in Initiliaze, so the coil already does damage during this one-second
    // flight.
    Tweens::Move(*coil, spot, kFlightTime).SetEase(Ease::OutSine);
}

void TeslaCoilBullet::Initiliaze(float newDamagePerSecond, float newLifeTime, float newMaxHitCount, float newRadius,
                                 bool separateDirection, bool directionPositive) {
    damagePerSecond = newDamagePerSecond;
    lifeTime = newLifeTime;
    maxHitCount = newMaxHitCount;
    radius = newRadius;
    gravitySeparateDirection = separateDirection;
    gravityDirectionPositive = directionPositive;
    ClearArcs();
    // The coil is reused: a Burn left from its last use would deal damage beside the new one and
    // return the coil to the pool too early.
    StopAllRoutines();
    Start(Burn());
}

Routine TeslaCoilBullet::Burn() {
    float timer = 0;
    float step = 0;
    while (timer < lifeTime) {
        timer += Time::Delta();
        FindTargets();
        MatchArcs();
        // At most one step a frame, and the first comes at once. With 10 damage per second each
        // step deals 2, and a lifetime of 4 s gives about 20 steps.
        if (timer > step) {
            step += damageStep;
            // Runs over a copy, so the loop holds even if a hit leads to a change of the list. A
            // target destroyed by an earlier hit is skipped.
            for (const Ref<SceneObject>& target : std::vector(targets)) {
                if (!target) continue;
                if (auto hitable = target->Get<IHitable>()) hitable->Hit(damagePerSecond * damageStep, target);
            }
        }
        co_await NextFrame();
    }
    ClearArcs();
    ObjectPooler::Instance()->ReturnToPool(kPoolTag, Object());
}

void TeslaCoilBullet::FindTargets() {
    Physics::OverlapCircle(Position().Flat(), radius, Layers::Breakable, found);
    std::erase_if(found, [this](const Ref<Collider>& collider) {
        if (!collider) return true;
        if (!gravitySeparateDirection) return false;
        Ref<Body> body = collider->AttachedBody();
        // In the duel a ball belongs to a half by the sign of its gravity, with zero counted as
        // positive. One without a body belongs to neither and is left out.
        return !body || (body->gravityScale >= 0) != gravityDirectionPositive;
    });
    std::ranges::stable_sort(
        found, {}, [this](const Ref<Collider>& collider) { return SquaredLength(collider->Position() - Position()); });
    targets.clear();
    // Whole targets only: 3.9 would still mean 3.
    const int most = TruncateToInt(maxHitCount);
    for (const Ref<Collider>& collider : found) {
        if (Count(targets) >= most) break;
        targets.push_back(&collider->Object());
    }
}

// Pairs arc and target by index. When three targets become two, the last arc is destroyed and the
// others are pointed anew; a further target gets a new arc. Dead arcs go first, so that each index
// leads to a living one.
void TeslaCoilBullet::MatchArcs() {
    std::erase_if(electricArcs, [](const Ref<ElectricArcRenderer>& arc) { return !arc; });
    while (Count(electricArcs) > Count(targets)) {
        electricArcs.back()->Object().Destroy();
        electricArcs.pop_back();
    }
    for (int index = 0; index < Count(targets); ++index) {
        if (index == Count(electricArcs)) {
            SceneObject& arc = Instantiate(electricArcRendererPrefab, Object());
            arc.SetLocalPosition({});
            electricArcs.push_back(arc.Get<ElectricArcRenderer>());
            electricArcs.back()->SetColor(lineColor);
        }
        electricArcs[index]->SetTargets(Object(), targets[index]);
    }
}

void TeslaCoilBullet::ClearArcs() {
    for (const auto& arc : electricArcs) {
        if (arc) arc->Object().Destroy();
    }
    electricArcs.clear();
}

// Arcs that exist keep their colour, as lineColor is read only when one is made. The particles
// change only their first colour key and keep its alpha.
void TeslaCoilBullet::ChangeColors(Color newColor) {
    lineColor = newColor;
    for (const Ref<ParticleSystem>& system : particles) {
        auto& keys = system->settings.colorOverLife.keys;
        if (keys.size() > 1) keys[0].color = newColor.WithAlpha(keys[0].color.a);
    }
}
