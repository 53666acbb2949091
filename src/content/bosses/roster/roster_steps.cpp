/*
 * Building steps that bosses share: one sets a ball spawner going for good, the other hangs an
 * arm's art on a pivot the caller can keep.
 */
#include "content/bosses/roster/roster_steps.h"

#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "content/widgets/world_art.h"

namespace {
// Pushes the art out along the pivot's +x, so turning the pivot swings it round.
constexpr float kArmArtOffset = 0.65f;
constexpr float kArmArtScale = 0.85f;
constexpr int kOverTheHull = 2;
}  // namespace

void Toss(BossBuilder& boss, float spawnRate) {
    boss.Always<BossMiniBrekableSpawner>().spawnRate = spawnRate;
}

SceneObject& AddArm(BossBuilder& boss, std::string name, Vec2 at, float angle, Color color) {
    SceneObject& arm = boss.Point(std::move(name), at);
    arm.SetAngle(angle);
    AddArt(arm, "Arm", "bosses/parts/arm",
           {.color = color,
            .layer = SortingLayers::Boss,
            .order = kOverTheHull,
            .at = {kArmArtOffset, 0},
            .scale = kArmArtScale});
    return arm;
}
