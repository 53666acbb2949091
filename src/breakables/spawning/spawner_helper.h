#pragma once

#include "breakables/breakable_size.h"
#include "core/singleton.h"

// What every spawner shares: the band in which balls enter, and its measure of the player's strength.
class SpawnerHelper : public Singleton<SpawnerHelper> {
public:
    float minY = 2.5f;  // three quarters up the screen
    float maxY = 5;
    float with = 5 * 9 / 19.5f;  // the x of the right edge

    // Just outside the left or right edge.
    Vec3 RandomSpawnPosition(BreakableSizeType breakableSizeType) const;
    // Not the same measure as PlaneStatController::GetPlayerDPS: of the fire rate, only bought upgrades count.
    float CalculatePlayerDamagerPerSec() const;
};

// Where a ball that enters at `spawnPosition` ends its slide: just inside the edge.
Vec3 EntryTarget(Vec3 spawnPosition, BreakableSizeType size);
