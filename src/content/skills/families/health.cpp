/*
 * Registers the health family, which consists of cards only: each adds a plane effect, and Giant
 * and SpecialMachine change stats as well.
 */
#include "content/skills/families/families.h"
#include "skills/health/health_skills.h"

// Hearts that turn into strength.
void AddHealthFamily(MainScene& scene) {
    using enum StatType;
    // The needs lists refer to other cards by name, so a spelling such as TitansResillience must
    // be the same in both places. The HEALTH entries of Giant and SpecialMachine come to 1 + 1 =
    // 2, and their DAMAGE entries to 0.1 + 0.2 = 0.3.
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
