/*
 * Describes the five Power cards, most of them as plain stat entries, and registers them with the
 * scene in a single AddFamily call.
 */
#include "content/skills/families/families.h"
#include "plane/bullets/bullet_effects.h"

// Harder hits, for the guns and for every skill.
void AddPowerFamily(MainScene& scene) {
    using enum StatType;
    // A needs entry quotes another card's name, so renaming a card means changing the entries that
    // quote it. Over the family the DAMAGE entries total 0.4 + 0.25 + 0.2 + 0.4 = 1.25.
    const std::vector<CardDesign> cards{
        {.name = "PowerShot", .icon = "power", .skillPoint = 7, .stats = {{DAMAGE, 0.4f}}},
        {.name = "HeavyRounds",
         .icon = "heavy",
         .needs = {"PowerShot"},
         .skillPoint = 7,
         .stats = {{DAMAGE, 0.25f}, {BULLETSIZE, 0.3f}}},
        {.name = "Sharpshooter",
         .icon = "sharpshooter",
         .needs = {"PowerShot"},
         .skillPoint = 6,
         .stats = {{CRITICALCHANCE, 0.2f}, {CRITICALDAMAGE, 0.25f}}},
        {.name = "Kingslayer",
         .icon = "kingslayer",
         .needs = {"HeavyRounds"},
         .skillPoint = 5,
         .stats = {{DAMAGE, 0.2f}, {BOSSEXTRADAMAGE, 0.4f}}},
        {.name = "Executioner",
         .icon = "executioner",
         .needs = {"Sharpshooter", "Kingslayer"},
         .skillPoint = 10,
         .bulletEffects = Adds<InstaKillEffect>(),
         .stats = {{DAMAGE, 0.4f}}},
    };
    AddFamily(scene, "Power", "skills/power", cards);
}
