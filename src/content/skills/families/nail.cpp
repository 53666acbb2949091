/*
 * Registers the nail family: its cards, a pool for the nail and a pool for its burst. BuildNail
 * makes the whole nail from three parts: the component, a round trigger and one piece of art.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "skills/nail/lumra_nail.h"

namespace {

// Colours both the pin and its burst, so they change together.
constexpr Color kSteel = Color::Hex(0xC9D6FF);

void BuildNail(SceneObject& object) {
    object.Add<Nail>();
    AddTrigger(object, 0.28f);
    AddArt(object, "Nail", "skills/nail/pin", {.color = kSteel, .layer = SortingLayers::Projectiles});
}

}  // namespace

// Nails that wait in the field and burst against the balls that touch them.
void AddNailFamily(MainScene& scene) {
    // GoldNail joins a short branch, SteelNails, with a longer one, BigNails and then DoubleNail.
    const std::vector<CardDesign> cards{
        {.name = "LumraNail", .icon = "nail", .skillPoint = 6, .planeEffects = Adds<LumraNail>()},
        {.name = "SteelNails",
         .icon = "steel",
         .needs = {"LumraNail"},
         .skillPoint = 6,
         .planeEffects = Adds<SteelNails>()},
        {.name = "BigNails", .icon = "big", .needs = {"LumraNail"}, .skillPoint = 7, .planeEffects = Adds<BigNails>()},
        {.name = "DoubleNail",
         .icon = "double",
         .needs = {"BigNails"},
         .skillPoint = 8,
         .planeEffects = Adds<DoubleNail>()},
        {.name = "GoldNail",
         .icon = "gold",
         .needs = {"SteelNails", "DoubleNail"},
         .skillPoint = 9,
         .planeEffects = Adds<GoldNail>()},
    };
    AddFamily(scene, "Nail", "skills/nail", cards);
    AddPool(scene, {Nail::kPoolTag, BuildNail});
    // BuildNail stores no reference to this burst, so a change of its name would go unnoticed
    // there. Keep the name in step with whatever asks for it.
    AddPool(scene, HitSpark("NailExplosion", kSteel, 1));
}
