#include "content/skills/families/families.h"
#include "skills/shield/shield_skills.h"

// A shield that comes back by itself, and what it gives while it holds.
void AddShieldFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "HolyShield", .icon = "holy", .skillPoint = 6, .planeEffects = Adds<HolyShield>()},
        {.name = "DivineBlessing",
         .icon = "blessing",
         .needs = {"HolyShield"},
         .skillPoint = 7,
         .planeEffects = Adds<DivineBlessing>()},
        // Quicker than the one it needs, so that taking it never slows the shield.
        {.name = "StalwartShield",
         .icon = "stalwart",
         .needs = {"HolyShield"},
         .skillPoint = 7,
         .planeEffects = Adds<StalwartShield>()},
        {.name = "DivineWrath",
         .icon = "wrath",
         .needs = {"StalwartShield"},
         .skillPoint = 8,
         .planeEffects = Adds<DivineWrath>()},
        {.name = "CelestialAegis",
         .icon = "aegis",
         .needs = {"DivineBlessing", "DivineWrath"},
         .skillPoint = 10,
         .planeEffects = Adds<CelestialAegis>()},
    };
    AddFamily(scene, "Shield", "skills/shield", cards);
}
