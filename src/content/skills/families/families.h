/*
 * Declares the functions that fill a scene with skill families; they return nothing, and their
 * results stay in the scene passed in.
 */
#pragma once

#include "content/skills/card_family.h"
#include "content/widgets/palette.h"

// Each adds one family's cards, with whatever they need in the scene: pools, look tables, parts of the planes.
void AddDoubleShootFamily(MainScene& scene);
void AddPowerFamily(MainScene& scene);
void AddBulletFamily(MainScene& scene);
void AddRocketFamily(MainScene& scene);
void AddBarrageFamily(MainScene& scene);
void AddLightningFamily(MainScene& scene);
// Also sets a field on every plane it finds, so call it once the planes are there.
void AddClusterFamily(MainScene& scene);
void AddMeteorFamily(MainScene& scene);
void AddFrostFamily(MainScene& scene);
void AddTurretFamily(MainScene& scene);
void AddLaserFamily(MainScene& scene);
void AddMagneticMineFamily(MainScene& scene);
void AddMagneticPulseFamily(MainScene& scene);
void AddTeslaFamily(MainScene& scene);
void AddNailFamily(MainScene& scene);
void AddSpikeFamily(MainScene& scene);
// Fills the spike colours along with its own, as both sets of tables are written in one place.
void AddWaveFamily(MainScene& scene);
void AddBallFamily(MainScene& scene);
void AddBladeFamily(MainScene& scene);
void AddBoomerangFamily(MainScene& scene);
// Puts its sword recipe in the ObjectPooler's own slot for it.
void AddBusterSwordFamily(MainScene& scene);
void AddShieldFamily(MainScene& scene);
void AddHealthFamily(MainScene& scene);
