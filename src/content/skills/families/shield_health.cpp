/*
 * Describes two families of five cards, one for the shield and one for health, and registers each
 * with its own AddFamily call. The two functions share no state, so neither depends on the other
 * having run. A card only ties an effect class to its name, icon and needs; how the effect behaves
 * is decided in that class.
 */
#include "content/skills/families/families.h"
#include "skills/health/health_skills.h"
#include "skills/shield/shield_skills.h"

// A shield that comes back by itself, and what it gives while it holds.
void AddShieldFamily(MainScene& scene) {
    // Two branches leave HolyShield and meet again in CelestialAegis: one goes through
    // DivineBlessing, the other through StalwartShield and DivineWrath.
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

// Hearts that turn into strength.
void AddHealthFamily(MainScene& scene) {
    using enum StatType;
    // HEALTH is given in whole steps, where DAMAGE and FIRERATE are fractions: Giant and
    // SpecialMachine together list HEALTH 1 + 1 = 2 and DAMAGE 0.1 + 0.2 = 0.3. Fields left out of
    // a card, such as the stats of AngerPoint, keep their defaults.
    const std::vector<CardDesign> cards{
        {.name = "AngerPoint", .icon = "anger", .skillPoint = 6, .planeEffects = Adds<AngerPoint>()},
        {.name = "Regeneration",
         .icon = "regeneration",
         .needs = {"AngerPoint"},
         .skillPoint = 7,
         .planeEffects = Adds<Regeneration>()},
        {.name = "Giant",
         .icon = "giant",
         .needs = {"AngerPoint"},
         .skillPoint = 7,
         .planeEffects = Adds<Giant>(),
         .stats = {{HEALTH, 1}, {DAMAGE, 0.1f}}},
        {.name = "TitansResillience",
         .icon = "titan",
         .needs = {"Regeneration"},
         .skillPoint = 9,
         .planeEffects = Adds<TitansResillience>()},
        {.name = "SpecialMachine",
         .icon = "machine",
         .needs = {"Giant", "TitansResillience"},
         .skillPoint = 9,
         .planeEffects = Adds<SpecialMachine>(),
         .stats = {{DAMAGE, 0.2f}, {FIRERATE, 0.15f}, {HEALTH, 1}}},
    };
    AddFamily(scene, "Health", "skills/health", cards);
}
