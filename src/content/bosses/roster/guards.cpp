// Bosses that guard or mend themselves, or answer the player's fire.

#include "bosses/moves/balls/boss_bursts.h"
#include "bosses/moves/balls/boss_explode_behaviour.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/guards/boss_brekable_healer.h"
#include "bosses/moves/guards/boss_orbital_shield.h"
#include "bosses/moves/guards/boss_three_shield.h"
#include "bosses/moves/guards/boss_tube_healer.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_parts.h"
#include "content/bosses/hulls.h"
#include "content/bosses/roster/roster_steps.h"
#include "content/widgets/world_art.h"
#include "engine/render/sprite_renderer.h"

namespace {

ParticleSettings HealingMotes() {
    ParticleSettings motes = SparkBurst(18, 1.1f);
    motes.playOnEnable = false;
    return motes;
}

// Three crystals orbit it: while one is left, nothing gets through.
void Aegis(BossBuilder& boss) {
    boss.Look(Hulls::Prism(),
              {.body = Palette::Cyan, .limbs = Palette::Blue, .trim = Palette::Violet, .eyes = Palette::Gold});
    boss.Health(45);
    boss.StandLower(1.2f);
    Toss(boss, 2.5f);
    auto& shield = boss.Always<BossThreeShield>();
    shield.bossShieldBrekablePrefab = BossParts::ShieldCrystal();
    shield.shieldCount = 3;
    shield.radius = 1.9f;
    shield.rotationSpeed = 70;
    shield.shieldsHealthMultiplier = 1.5f;
}

// Green crystals beside it heal it until they are shot down.
void Mender(BossBuilder& boss) {
    boss.Look(Hulls::Dome(),
              {.body = Palette::Green, .limbs = Palette::Gold, .trim = Palette::Cyan, .eyes = Palette::Red});
    boss.Health(40);
    Toss(boss, 2.5f);
    auto& healer = boss.Always<BossBrekableHealer>();
    healer.bossHealerBrekablePrefab = BossParts::HealerCrystal();
    healer.healerBreakablesSpawnPoints = {boss.Point("LeftCrystal", {-1.7f, -0.9f}),
                                          boss.Point("RightCrystal", {1.7f, -0.9f})};
    healer.healthPercentage = 0.015f;
}

// The tube on its front fills, and heals it when full.
void Leech(BossBuilder& boss) {
    boss.Look(Hulls::Dome(),
              {.body = Palette::Cyan, .limbs = Palette::Green, .trim = Palette::Gold, .eyes = Palette::Red});
    boss.Health(40);
    Toss(boss, 2.5f);
    boss.Part("Glass", "bosses/parts/tube_glass", Palette::Green, {0, 0.45f}, 1).Object().SetLocalScale(0.9f);
    SpriteRenderer& tube = boss.Part("Tube", "bosses/parts/tube", Palette::Green, {0, 0.45f}, 2);
    tube.Object().SetLocalScale(0.9f);
    auto& healer = boss.Always<BossTubeHealer>();
    healer.tubeSprite = tube;
    healer.healPercentage = 0.08f;
    healer.healRate = 6;
    healer.healParticle = AddParticles(tube.Object(), "Heal", HealingMotes(), {.color = Palette::Green});
}

// Every few bullets that hit it come back as a ball.
void Hydra(BossBuilder& boss) {
    boss.Look(Hulls::Hive(), {.body = Palette::Green, .limbs = Palette::Gold, .eyes = Palette::Magenta});
    boss.Health(45);
    Toss(boss, 2.5f);
    boss.Always<BossBrekableSpawnerOnHit>().multiplier = 0.5f;
}

// Two rings of blockers turn about it; each one shot down grows back.
void Bastion(BossBuilder& boss) {
    boss.Look(Hulls::Prism(),
              {.body = Palette::Violet, .limbs = Palette::Magenta, .trim = Palette::Gold, .eyes = Palette::Red});
    boss.Health(45);
    boss.StandLower(1.35f);
    auto& rings = boss.Always<BossOrbitalShield>();
    rings.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Violet);
    rings.innerShieldCount = 5;
    rings.outerShieldCount = 8;
    rings.innerRadius = 1.15f;
    rings.outerRadius = 1.85f;  // the outer blockers keep inside the field
    rings.outerOrbitRotationSpeed = -20;
    rings.respawnTime = 4;
    rings.shieldsHealthMultiplier = 0.6f;
    auto& shots = boss.Always<BossTowardsMiniBulletSpawner>();
    shots.spawnRate = 2.8f;
    shots.initialSpeed = 2.5f;
}

// Holds a dummy in each arm; those not shot down when the arms swing up burst into balls.
void Detonator(BossBuilder& boss) {
    boss.Look(Hulls::Mantis(),
              {.body = Palette::Red, .limbs = Palette::Orange, .trim = Palette::Gold, .eyes = Palette::Gold});
    boss.Health(50);
    Toss(boss, 3);
    auto& arms = boss.Always<BossExplodeBehaviour>();
    arms.dummyBreakablePrefab = BossParts::Dummy(Palette::Red);
    arms.explodeCount = 6;
    for (const auto& [name, x, angle] : {std::tuple{"LeftArm", -2.0f, 0.0f}, {"RightArm", 2.0f, 180.0f}})
        (x < 0 ? arms.leftArm : arms.rightArm) = AddArm(boss, name, {x, -0.7f}, angle, Palette::Orange);
}

}  // namespace

std::vector<BossRecipe> Guards() {
    return {{"Aegis", Aegis}, {"Mender", Mender},   {"Leech", Leech},
            {"Hydra", Hydra}, {"Bastion", Bastion}, {"Detonator", Detonator}};
}
