/*
 * Turns the loadout data into lists of modules, abilities, ultimates and drones, in the order of
 * the data. Each public loader gives Load the name of a list and a function that fills one feature
 * from one entry; Load creates the features and sets the unlock level, which all four kinds have.
 * Price tables stand apart from the entries, which refer to them by name.
 */
#include "content/loadout/feature_catalogues.h"

#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/drones/drone_so.h"
#include "loadout/ultimates/ultimate_so.h"
#include "plane/bullets/bullet_effects.h"
#include "plane/modules/module_effects.h"
#include "plane/modules/plane_module.h"

namespace {

// Compares the name in the data with the names of the types listed here, so a new effect cannot be
// used in the data until it is in this list.
ComponentType ModuleEffectNamed(const Json& name) {
    for (const ComponentType& effect :
         {ComponentType::Of<BossReaperLevel5Effect>(), ComponentType::Of<RapidBlasterBurstMode>(),
          ComponentType::Of<RapidBlasterLevel4Effect>(), ComponentType::Of<TitanArmorLevel3Effect>(),
          ComponentType::Of<TitanArmorLevel4Effect>(), ComponentType::Of<ModuleBulletSplitEffect>(),
          ComponentType::Of<BulletPiercingEffect>(), ComponentType::Of<BulletBounceEffect>(),
          ComponentType::Of<InstaKillEffect>()}) {
        if (effect.Name() == name.String()) return effect;
    }
    // Nothing is returned after this, so Reject must not come back.
    name.Reject("is not an effect that a module can have");
}

// All three keys are optional, and a missing one leaves its field at the default. Each effect key
// names a single effect, though the fields take lists.
ModuleEffects ReadModuleLevel(const Json& level) {
    ModuleEffects effects;
    if (level.Has("stats")) effects.effectStats = ReadStats(level.At("stats"));
    if (level.Has("bulletEffect")) effects.moduleBulletEffects = {ModuleEffectNamed(level.At("bulletEffect"))};
    if (level.Has("planeEffect")) effects.planeEffects = {ModuleEffectNamed(level.At("planeEffect"))};
    return effects;
}

Sprite IconOf(const Json& entry) {
    return "loadout/" + entry.At("icon").String();
}

const Json& PricesOf(const Json& entry) {
    return Assets::Data("loadout").At("prices").At(entry.At("prices").String());
}

// Modules do not come through here, because they keep their costs as whole numbers.
void ReadPrices(SpecialMove& move, const Json& entry) {
    move.cardCountByLevels = PricesOf(entry).At("cards").Ints();
    move.upgradeCosts = PricesOf(entry).At("gems").Floats();
}

template <class T, class Fill>
std::vector<std::shared_ptr<T>> Load(std::string_view kind, Fill fill) {
    std::vector<std::shared_ptr<T>> catalogue;
    for (const Json& entry : Assets::Data("loadout").At(kind).Items()) {
        // The reference stays good as the list grows, because the feature lies behind a shared
        // pointer and does not move with it.
        T& feature = *catalogue.emplace_back(std::make_shared<T>());
        feature.unlockedLevel = entry.At("unlockedLevel").Int();
        fill(feature, entry);
    }
    return catalogue;
}

}  // namespace

std::vector<std::shared_ptr<PlaneModule>> LoadModules() {
    return Load<PlaneModule>("modules", [](PlaneModule& module, const Json& entry) {
        module.moduleID = entry.At("id").Int();
        module.moduleName = entry.At("name").String();
        module.moduleSprite = IconOf(entry);
        module.cardCountsForLevelUp = PricesOf(entry).At("cards").Ints();
        module.upgradeCosts = PricesOf(entry).At("gems").Ints();
        for (const Json& level : entry.At("levels").Items())
            module.moduleEffectsByLevel.push_back(ReadModuleLevel(level));
    });
}

std::vector<std::shared_ptr<AbilitySO>> LoadAbilities() {
    return Load<AbilitySO>("abilities", [](AbilitySO& ability, const Json& entry) {
        ability.abilityId = entry.At("id").Int();
        ability.abilityName = entry.At("name").String();
        ability.abilitySprite = IconOf(entry);
        ability.chargingDurations = entry.At("chargingDurations").Floats();
        // Optional, unlike the other keys of an ability.
        if (entry.Has("abilityDurations")) ability.abilityDurations = entry.At("abilityDurations").Floats();
        ReadPrices(ability, entry);
    });
}

std::vector<std::shared_ptr<UltimateSO>> LoadUltimates() {
    return Load<UltimateSO>("ultimates", [](UltimateSO& ultimate, const Json& entry) {
        ultimate.ultimateId = entry.At("id").Int();
        ultimate.ultimateName = entry.At("name").String();
        ultimate.ultimateSprite = IconOf(entry);
        ReadPrices(ultimate, entry);
    });
}

std::vector<std::shared_ptr<DroneSO>> LoadDrones() {
    return Load<DroneSO>("drones", [](DroneSO& drone, const Json& entry) {
        drone.droneId = entry.At("id").Int();
        drone.dronePurchaseCost = entry.At("gems").Int();
        drone.droneIconSprite = IconOf(entry);
        // The frame names both pictures: "red" would give border_red and background_red.
        drone.droneBorderImage = "loadout/frames/border_" + entry.At("frame").String();
        drone.droneBackgroundImage = "loadout/frames/background_" + entry.At("frame").String();
    });
}
