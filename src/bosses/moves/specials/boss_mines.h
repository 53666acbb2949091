#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"

// Throws big mines to points of a circle in the field; each shakes as a warning, then bursts into a fountain of small
// shrapnel balls that fall away.
class BossClusterMinesSequence : public Component, public ISequentialBossBehaviour {
public:
    BreakableSizeType mineType = BreakableSizeType::BIG;
    BreakableSizeType shrapnelType = BreakableSizeType::SMALL;
    int mineCount = 3;
    float mineTravelSpeed = 6;
    float warningDuration = 1.5f;
    float areaRadius = 3;
    float areaCenterY = -1.5f;
    int shrapnelCount = 8;
    float explosionForce = 5;
    float gravityMultiplier = 1;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void CalculateDamage();
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    Routine HandleMineLifecycle(Lifetime mine, Vec3 targetPos);
    void Explode(Vec3 centerPos);
    Routine MonitorShrapnelFall(Lifetime piece);

    std::vector<Lifetime> activeMines;
    std::vector<Lifetime> activeShrapnels;
    float calculatedDamage = 0;
};

// Lays a row of stones above the boss and two wings beside it, one stone after another; they fall, and go after ten
// seconds of real time.
class BossGatekeeperSequence : public Component, public ISequentialBossBehaviour {
public:
    BreakableSizeType topStoneType = BreakableSizeType::MEDIUM;
    BreakableSizeType sideStoneType = BreakableSizeType::SMALL;
    float spawnDelay = 0.05f;
    int topStoneCount = 8;
    float topRowWidth = 6;
    float topRowOffsetY = 2;
    int sideStoneCount = 4;
    float sideWingWidth = 3;
    float sideOffsetX = 4.5f;
    float sideOffsetY = 0;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void CalculateDamage();
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    void SpawnAndDrop(BreakableSizeType size, Vec3 pos);

    std::vector<Lifetime> activeStones;
    float calculatedDamage = 0;
};
