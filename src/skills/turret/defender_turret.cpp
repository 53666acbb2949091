/*
 * Puts a row of turrets on one edge of the plane's area, where each finds, aims at and shoots its
 * own target. The skill spawns them off screen and then spreads the whole row, so a spawn needs a
 * layout after it. Turrets read damage and fire rate back from the skill, so an upgrade also
 * reaches those already in the field.
 */
#include "skills/turret/defender_turret.h"

#include "bosses/boss.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/targets.h"
#include "core/audio/audio_manager.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/physics/physics.h"
#include "plane/control/plane_gameplay_area.h"

namespace {
constexpr Vec3 kOffScreen{55, 0, 0};
constexpr int kMoreTurrets = 2;
constexpr float kSearchRadius = 10;
constexpr float kSearchAhead = 5;
constexpr const char* kMuzzle = "TurretBulletMuzzle";

// Every layer but the planes' own projectiles: those are many, and none of them can be shot.
constexpr LayerMask TargetLayers() {
    LayerMask layers = LayerMask::All();
    layers.bits &= ~LayerMask(Layers::Bullet).bits;
    return layers;
}

// A target straight above is at 90 degrees, which gives a rotation of 0: what is aimed points up
// when unturned.
Quat Aim(Vec3 from, Vec3 to) {
    return RotationZ(AngleOf(to - from) - 90);
}
}  // namespace

void DefenderTurret::OnStarted() {
    gameplayArea = Get<PlaneGameplayArea>();
    SpawnTurret();
    LayOut();
}

void DefenderTurret::SpawnTurret() {
    const Quat rotation = FacesUp() ? Quat{} : RotationZ(180);
    auto turret = ObjectPooler::Instance()->SpawnFromPool(Turret::kPoolTag, kOffScreen, rotation)->Get<Turret>();
    turret->defenderTurret = this;
    turrets.push_back(turret);
}

void DefenderTurret::LayOut() {
    const Bounds area = gameplayArea->Bounds();
    const float y = FacesUp() ? area.min.y : area.max.y;
    const int count = Count(turrets);
    for (int index = 0; index < count; ++index) {
        // A lone turret stands in the middle, for count - 1 would divide by zero; more share the
        // middle half of the width, so three land at 0.25, 0.5 and 0.75.
        const float share = count == 1 ? 0.5f : 0.25f + 0.5f * index / (count - 1);
        if (turrets[index]) turrets[index]->Object().SetPosition({area.min.x + area.Size().x * share, y});
    }
}

void LotOfTurret::Upgrade(DefenderTurret& turret) {
    turret.turretCount += kMoreTurrets;
    for (int added = 0; added < kMoreTurrets; ++added) turret.SpawnTurret();
    turret.LayOut();
}

void Turret::OnEnabled() {
    auto stop = [this] { isActive = false; };
    GameManager::Instance()->OnGameFail.Add(this, stop);
    GameManager::Instance()->OnGameSuccess.Add(this, stop);
}

void Turret::Update() {
    if (!isActive || !defenderTurret) return;
    // The timer also runs without a target, so a turret that has waited long enough fires as soon
    // as one appears.
    fireTimer += Time::Delta();
    target = FindTarget();
    if (!target) return;
    rotatingVisual->SetRotation(Aim(rotatingVisual->Position(), target->Position()));
    if (fireTimer < defenderTurret->fireRate) return;
    fireTimer = 0;
    Fire();
}

// The circle is centred 5 units up with a radius of 10, so it reaches 15 units above the turret
// and 5 below. With nothing in it that can be hit, the current boss is the target at any distance;
// null means there is neither.
Ref<SceneObject> Turret::FindTarget() const {
    const Vec2 centre = (Position() + kUp * kSearchAhead).Flat();
    const Ref<Collider> nearest =
        Physics::NearestInCircle(centre, kSearchRadius, TargetLayers(), Position(),
                                 [](Collider& collider) { return collider.Object().Has<IHitable>(); });
    if (nearest) return &nearest->Object();
    Ref<Boss> boss = BrekableSpawner::Instance()->currentBoss;
    return boss ? &boss->Object() : nullptr;
}

void Turret::Fire() {
    AudioManager::Instance()->PlaySound(ClipType::BulletSpawn, false, true);
    const Vec3 muzzle = firePoint->Position();
    ObjectPooler::Instance()->SpawnFromPool(kMuzzle, muzzle);
    Bullet& shot = Bullet::Launch(TurretBullet::kPoolTag, muzzle, Aim(muzzle, target->Position()),
                                  defenderTurret->TurretDamage(), defenderTurret->Object());
    shot.Object().SetLocalScale(1);
}
