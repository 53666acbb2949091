/*
 * Registers a family made of stat changes alone, with no effects, pools or colours to set up.
 */
#include "content/skills/families/families.h"

// More bullets, more often.
void AddDoubleShootFamily(MainScene& scene) {
    using enum StatType;
    // The PROJECTILECOUNT entries come to 1 + 1 + 2 = 4 over the family. DoubleShot and
    // ThirdBarrel pay for theirs with DAMAGE, -0.2 and -0.1, while Hailstorm's two come without
    // such a price.
    const std::vector<CardDesign> cards{
        {.name = "DoubleShot", .icon = "double", .skillPoint = 8, .stats = {{PROJECTILECOUNT, 1}, {DAMAGE, -0.2f}}},
        {.name = "RapidFire", .icon = "rapid", .needs = {"DoubleShot"}, .skillPoint = 6, .stats = {{FIRERATE, 0.25f}}},
        {.name = "ThirdBarrel",
         .icon = "triple",
         .needs = {"DoubleShot"},
         .skillPoint = 7,
         .stats = {{PROJECTILECOUNT, 1}, {DAMAGE, -0.1f}}},
        {.name = "Overclock",
         .icon = "overclock",
         .needs = {"RapidFire"},
         .skillPoint = 8,
         .stats = {{FIRERATE, 0.3f}, {BULLETSPEED, 0.2f}}},
        {.name = "Hailstorm",
         .icon = "hailstorm",
         .needs = {"ThirdBarrel", "Overclock"},
         .skillPoint = 10,
         .stats = {{PROJECTILECOUNT, 2}}},
    };
    AddFamily(scene, "DoubleShoot", "skills/double_shoot", cards);
}
