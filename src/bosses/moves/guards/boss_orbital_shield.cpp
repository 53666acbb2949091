/*
 * Surrounds the boss with two turning rings of shields. Each ring is a child object holding fixed
 * slots, and each shield is created inside a slot, so turning the ring in Update moves its shields
 * along. With respawning on, each shield gets a routine that waits for its end and refills the
 * slot, which starts the next such routine.
 */
#include "bosses/moves/guards/boss_orbital_shield.h"

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_projectile.h"
#include "breakables/spawning/spawner_helper.h"
#include "engine/math/random.h"

void BossOrbitalShield::Initiliaze() {
    isDead = false;
    innerParent = Object().AddChild("InnerShieldParent");
    outerParent = Object().AddChild("OuterShieldParent");
    Start(SpawnShieldsRoutine());
}

void BossOrbitalShield::Kill() {
    // Set before the rings go, since their shields go with them and must not be replaced.
    isDead = true;
    StopAllRoutines();
    for (const Ref<SceneObject>& ring : {innerParent, outerParent}) {
        if (ring) ring->Destroy();
    }
}

Routine BossOrbitalShield::SpawnShieldsRoutine() {
    // The inner ring fills up first, one slot at a time.
    for (int i = 0; i < innerShieldCount; ++i) {
        CreateSlotAndSpawn(i, innerShieldCount, innerRadius, *innerParent);
        co_await Seconds(spawnDelay);
    }
    for (int i = 0; i < outerShieldCount; ++i) {
        CreateSlotAndSpawn(i, outerShieldCount, outerRadius, *outerParent);
        co_await Seconds(spawnDelay);
    }
}

void BossOrbitalShield::CreateSlotAndSpawn(int index, int totalCount, float radius, SceneObject& parentRing) {
    // Spreads the slots evenly around the circle: four of them stand at 0, 90, 180 and 270
    // degrees.
    const float angle = static_cast<float>(index) * 360 / static_cast<float>(totalCount);
    SceneObject& slot = parentRing.AddChild(fmt::format("ShieldSlot_{}", index));
    slot.SetLocalPosition(DirectionAt(angle) * radius);
    slot.SetAngle(angle);
    SpawnBreakableInsideSlot(slot);
}

void BossOrbitalShield::SpawnBreakableInsideSlot(SceneObject& slot) {
    if (isDead) return;
    Ref<BossDummyBrekable> blocker = Instantiate(bossDummyBrekablePrefab, slot).Get<BossDummyBrekable>();
    // Worked out at every spawn, so a replacement matches the player's damage at that time and not
    // at the start of the fight.
    const float health = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
    blocker->SetHealth(VariedHealth(health, shieldsHealthMultiplier));
    blocker->Init();
    if (canRespawn) Start(MonitorShieldStatus(blocker, slot));
}

Routine BossOrbitalShield::MonitorShieldStatus(Ref<BossDummyBrekable> shield, Ref<SceneObject> slot) {
    co_await Until([&] { return !shield; });
    if (isDead) co_return;
    co_await Seconds(respawnTime);
    // Checked again because the shield may have been shut down, or the slot destroyed, during the
    // respawn wait.
    if (!isDead && slot) SpawnBreakableInsideSlot(*slot);
}

void BossOrbitalShield::Update() {
    // There are no rings before Initiliaze or after Kill.
    if (!innerParent || !outerParent) return;
    innerParent->Turn(innerOrbitRotationSpeed * Time::Delta());
    outerParent->Turn(outerOrbitRotationSpeed * Time::Delta());
}
