/*
 * Runs waves of crystals as a cycle: PlaceWave fills the list, HealerBrekableDie takes crystals
 * out, and the call that empties the list sets the timer for the next wave. A crystal's end
 * therefore has to be reported here, or no further wave comes.
 */
#include "bosses/moves/guards/boss_brekable_healer.h"

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_crystals.h"

namespace {
constexpr float kFirstWaveDelay = 1;
constexpr float kCrystalHealth = 5;  // seconds of the player's fire
}  // namespace

void BossBrekableHealer::Initiliaze() {
    currentDelay = baseDelay;
    After(kFirstWaveDelay, [this] { PlaceWave(); });
}

void BossBrekableHealer::PlaceWave() {
    // 20 damage a second gives each crystal 100 health.
    const float health = AtLeastOne(kCrystalHealth * PlayerDps());
    for (const Ref<SceneObject>& point : healerBreakablesSpawnPoints) {
        SceneObject& crystal = Instantiate(bossHealerBrekablePrefab, point->Position(), {}, Object());
        Ref<BossHealerBrekable> healer = crystal.Get<BossHealerBrekable>();
        spawnedBossDummyBrekables.push_back(healer);
        healer->SetHealth(health, Object(), healthPercentage);
    }
}

void BossBrekableHealer::HealerBrekableDie(BossHealerBrekable& crystal) {
    // Also drops references that have become empty, which would otherwise hold back the next wave.
    std::erase_if(spawnedBossDummyBrekables,
                  [&](const Ref<BossHealerBrekable>& healer) { return !healer || &*healer == &crystal; });
    if (!spawnedBossDummyBrekables.empty()) return;
    // Raised before use, so with the defaults the second wave comes after 6 seconds and the third
    // after 7.
    currentDelay += delayIncreaseAmount;
    After(currentDelay, [this] { PlaceWave(); });
}
