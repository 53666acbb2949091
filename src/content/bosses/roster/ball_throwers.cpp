// The first bosses. They stay where they are, and fight with balls alone.

#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/hulls.h"

namespace {

// A drizzle of small balls.
void Drizzle(BossBuilder& boss) {
    boss.Look(Hulls::Jelly(),
              {.body = Palette::Cyan, .limbs = Palette::Blue, .trim = Palette::Violet, .eyes = Palette::Gold});
    boss.Health(30);
    auto& toss = boss.Always<BossMiniBrekableSpawner>();
    toss.spawnRate = 1.6f;
    toss.multiplier = 0.8f;
}

// Tosses balls off the walls.
void Vesper(BossBuilder& boss) {
    boss.Look(Hulls::Bat(), {.body = Palette::Magenta, .limbs = Palette::Violet});
    boss.Health(30);
    auto& toss = boss.Always<BossMiniBrekableSpawner>();
    toss.spawnRate = 1.3f;
    toss.multiplier = 0.8f;
}

// Drops heavy balls down the middle: attack it from the side.
void Crusher(BossBuilder& boss) {
    boss.Look(Hulls::Crab(),
              {.body = Palette::Orange, .limbs = Palette::Red, .trim = Palette::Gold, .eyes = Palette::Text});
    boss.Health(35);
    auto& drop = boss.Always<BossDropBrekable>();
    drop.breakableSizeType = BreakableSizeType::MEDIUM;
    drop.spawnRate = 2.4f;
    drop.multiplier = 1.5f;
    drop.initialSpeed = 1.5f;
}

// Rains on the whole field.
void Nimbus(BossBuilder& boss) {
    boss.Look(Hulls::Jelly(), {.body = Palette::Blue, .limbs = Palette::Cyan});
    boss.Health(40);
    auto& rain = boss.Always<BossRainDrop>();
    rain.randomPosX = true;
    rain.spawnRate = 0.75f;
    rain.multiplier = 0.7f;
    rain.initialSpeed = 1;
}

// Shoots at the plane: keep moving.
void Stinger(BossBuilder& boss) {
    boss.Look(Hulls::Wasp(), {.body = Palette::Green, .limbs = Palette::Gold, .eyes = Palette::Red});
    boss.Health(45);
    auto& sting = boss.Always<BossTowardsMiniBulletSpawner>();
    sting.spawnRate = 1.5f;
    sting.multiplier = 1.5f;
    sting.initialSpeed = 3;
}

// Aims at the plane while larger balls crowd the field.
void Monarch(BossBuilder& boss) {
    boss.Look(Hulls::Skull(),
              {.body = Palette::Violet, .limbs = Palette::Red, .trim = Palette::Gold, .eyes = Palette::Green});
    boss.Health(60);
    auto& toss = boss.Always<BossMiniBrekableSpawner>();
    toss.breakableSizeType = BreakableSizeType::MEDIUM;
    toss.spawnRate = 3.2f;
    toss.multiplier = 1.5f;
    auto& shot = boss.Always<BossTowardsMiniBulletSpawner>();
    shot.spawnRate = 2.3f;
    shot.initialSpeed = 3;
}

}  // namespace

std::vector<BossRecipe> BallThrowers() {
    return {{"Vesper", Vesper},   {"Crusher", Crusher}, {"Nimbus", Nimbus},
            {"Stinger", Stinger}, {"Monarch", Monarch}, {"Drizzle", Drizzle}};
}
