#pragma once

#include "content/skills/card_family.h"

// Each adds one family's cards, with whatever they need in the scene: pools, look tables, parts of the planes.
void AddDoubleShootFamily(MainScene& scene);
void AddPowerFamily(MainScene& scene);
void AddBulletFamily(MainScene& scene);
void AddRocketFamily(MainScene& scene);
