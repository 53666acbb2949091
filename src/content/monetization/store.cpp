/*
 * Sets up the scene's shop: the manager is added first, then tied to the menu's shop button and
 * given the card rewards of its two packs, and only then handed to the builders of the shop page
 * and the offers. Those two builders therefore receive a manager whose packs are already read.
 */
#include "content/monetization/store.h"

#include "content/scenes/main_scene.h"
#include "core/menu/menu_button.h"
#include "core/menu/menu_button_controller.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/ui/button.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "monetization/store/iap_manager.h"
#include "plane/modules/module_manager.h"

namespace {

// A pack lists a count for each of the first features of a kind.
template <class Features>
void AddCards(PackIAPRewards& pack, const Features& features, const Json& counts) {
    // Counts are matched to features by position, so counts of 2, 0 and 1 give three entries, one
    // of them with a count of 0. Features past the end of the counts get no entry.
    for (int index = 0; index < Count(counts.Items()); ++index)
        pack.push_back({features.at(index)->CardKey(), counts.At(index).Int()});
}

// The order within a pack is fixed: modules, then abilities, then ultimates.
PackIAPRewards ReadPack(const MainScene& scene, IAPProduct product) {
    const Json& data = Assets::Data("store_products").At(IAPProductExtensions::NameOf(product));
    PackIAPRewards pack;
    AddCards(pack, scene.The<ModuleManager>().allPlaneModules, data.At("moduleCards"));
    AddCards(pack, scene.The<AbilityManager>().allAbilities, data.At("abilityCards"));
    AddCards(pack, scene.The<UltimateManager>().allUltimates, data.At("ultimateCards"));
    return pack;
}

}  // namespace

void BuildStore(MainScene& scene) {
    auto& store = scene.AddManager<IAPManager>();
    store.shopButton = scene.The<MenuButtonController>().Entry(PanelType::SHOP).button->Get<MenuButton>();
    store.starterPackCards = ReadPack(scene, IAPProduct::StarterPack);
    store.premiumPackCards = ReadPack(scene, IAPProduct::PremiumPack);
    BuildShopPage(scene, store);
    BuildOfferPopUps(scene, store);
    BuildRewardChain(scene);
    BuildTokenShop(scene);
}
