/*
 * Picks an unlocked kind of enemy at random, places it and tells the caller how long to wait for
 * the next. Create makes the enemy from its template and sets its health right away; Spawn adds
 * what the kind needs, such as an angle, a drop routine or a grow tween. A vertical burst is a
 * routine with pauses, so its members can go on appearing after SpawnCustomEnemy has returned, and
 * each rolls its own health.
 */
#include "breakables/enemies/custom_enemy_spawner.h"

#include <limits>

#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"

namespace {

constexpr float kNoneAvailable = 99;
constexpr float kChanceOfNoPause = 0.25f;  // between two of a vertical burst
constexpr float kMostPause = 0.5f;
constexpr float kEggLowest = 0.65f;  // of the screen's height
constexpr float kEggHighest = 0.95f;
constexpr float kEggGrowTime = 0.25f;

float PlaneX() {
    return PlaneLocator::Instance()->playerPlaneTransform->Position().x;
}

float RandomXInField() {
    const float half = SpawnerHelper::Instance()->with / 2;
    return Random().Range(-half, half);
}

}  // namespace

float CustomEnemySpawner::SpawnCustomEnemy(int currentLevel) {
    std::vector<CustomEnemyType> candidates;
    // The index doubles as the enum value, so kinds must keep the order of CustomEnemyType.
    for (int type = 0; type < Count(kinds); ++type) {
        if (kinds[type].prefab && currentLevel >= kinds[type].unlockLevel)
            candidates.push_back(static_cast<CustomEnemyType>(type));
    }
    if (candidates.empty()) return kNoneAvailable;
    const CustomEnemyType type = Random().Pick(candidates);
    Spawn(type);
    const Vec2 delay = KindOf(type).spawnDelay;
    return Random().Range(delay.x, delay.y);
}

float CustomEnemySpawner::HealthOf(CustomEnemyType type) const {
    const BrekableSpawner& campaign = *BrekableSpawner::Instance();
    const float at = Random().Range(healthCurveSampleRange.x, healthCurveSampleRange.y);
    // With a current health of 10, the squid's bonus of 3 and a curve value of 0.8, this gives 13
    // * 0.8 = 10.4.
    const float health = (campaign.currentHealth + kinds.at(static_cast<int>(type)).healthBonus) *
                         campaign.healthAnimationCurve.Evaluate(at);
    // An enemy that started at 0 would count as dead in Hit and could not be shot, hence the least
    // value of 1.
    return Clamp(health, 1, std::numeric_limits<float>::max());
}

void CustomEnemySpawner::Spawn(CustomEnemyType type) {
    const Vec3 entry = BrekableSpawner::Instance()->bossSpawnPos;
    switch (type) {
        case CustomEnemyType::Triangle: {
            CustomEnemy& triangle = Create(type, {PlaneX(), entry.y});
            triangle.Object().SetAngle(180);  // pointing down
            break;
        }
        // The cast relies on the squid's template carrying a SpaceSquid. Init starts the drop
        // routine; without it the squid would only sink.
        case CustomEnemyType::Squid: static_cast<SpaceSquid&>(Create(type, {PlaneX(), entry.y})).Init(); break;
        case CustomEnemyType::Vertical:
            // The upper end of Int is excluded, so the added 1 makes verticalCountMax reachable: 3
            // to 5 by default.
            Start(VerticalBurst(Random().Int(verticalCountMin, verticalCountMax + 1)));
            break;
        case CustomEnemyType::Egg: {
            const float bottom = -Camera::kHalfHeight, height = 2 * Camera::kHalfHeight;
            // Measured from the middle of the screen, this is 0.3 to 0.9 of the half height: -1 +
            // 0.65 * 2 = 0.3.
            const float y = Random().Range(bottom + kEggLowest * height, bottom + kEggHighest * height);
            CustomEnemy& egg = Create(type, {RandomXInField(), y});
            egg.Object().SetLocalScale(0);
            Tweens::Scale(egg.Object(), 1, kEggGrowTime).SetEase(Ease::OutBack);
            break;
        }
    }
}

CustomEnemy& CustomEnemySpawner::Create(CustomEnemyType type, Vec3 position) {
    CustomEnemy& enemy = *Instantiate(KindOf(type).prefab, position).Get<CustomEnemy>();
    enemy.SetHealth(HealthOf(type));
    return enemy;
}

Routine CustomEnemySpawner::VerticalBurst(int count) {
    const Vec3 entry = BrekableSpawner::Instance()->bossSpawnPos;
    for (int i = 0; i < count; ++i) {
        Create(CustomEnemyType::Vertical, entry + kRight * RandomXInField());
        if (Random().Value() > 1 - kChanceOfNoPause) continue;
        co_await Seconds(Random().Range(0, kMostPause));
    }
}
