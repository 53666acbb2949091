/*
 * Sets up the economy from its data, the pool of flying pickups, and the counters in the top bar.
 * Each counter's label is registered with the EconomyManager and its icon goes to the UIManager as
 * the place pickups fly to. The economy must therefore exist before the counters, and so must the
 * UIManager and the ObjectPooler, which are added elsewhere.
 */
#include "content/core/core_content.h"
#include "content/core/currency_art.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/economy/currency_drop_manager.h"
#include "core/economy/currency_dropper.h"
#include "core/economy/economy_manager.h"
#include "core/pool/object_pooler.h"
#include "core/ui/currency_counter.h"
#include "core/ui/ui_manager.h"
#include "engine/physics/body.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace {

constexpr int kPickupOrder = 500;  // over every panel of the canvas
constexpr float kCounterHeight = 84;
// The rows lie below the top edge, hence the minus signs. They are 100 apart and a counter is 84
// high, which leaves 16 between them.
constexpr float kFirstRow = -100;
constexpr float kSecondRow = -200;

// From the top left corner of the screen.
struct CounterPlace {
    Vec2 center;
    float width;
};

void BuildEconomy(MainScene& scene) {
    const Json& data = Assets::Data("economy");
    auto& economy = scene.AddManager<EconomyManager>();
    economy.editorMoney = data.At("editorMoney").Float();
    economy.doubleIncomeEnabled = data.At("doubleIncomeEnabled").Bool();
    economy.inflationValue = data.At("inflationValue").Float();
    economy.baseLevelCoinMultiplier = Assets::ReadCurve(data.At("baseLevelCoinMultiplier"));
}

void BuildPickup(SceneObject& object) {
    auto& body = object.Add<Body>();
    body.gravityScale = CurrencyDropper::kGravityScale;

    auto& pickup = object.Add<CurrencyDropper>();
    pickup.rb = body;
    // One visual is made per item type, in enum order, so an item's place in currencyVisuals is
    // its enum value. All start inactive, so a pickup shows nothing until one of them is switched
    // on.
    for (int index = 0; index < kItemTypeCount; ++index) {
        auto type = static_cast<ItemType>(index);
        float scale = type == ItemType::Coin ? 0.2f : 0.27f;
        SpriteRenderer& visual =
            AddArt(object, NameOf(type), CurrencyIcon(type), {.color = kWhite, .order = kPickupOrder, .scale = scale});
        visual.Object().SetActive(false);
        pickup.currencyVisuals.push_back(visual);
    }
}

// Returns its icon, where the pickups fly.
Ref<UiRect> AddCounter(MainScene& scene, ItemType type, CurrencyCounter::ShownOver shownOver, CounterPlace inMenu,
                       CounterPlace inRun) {
    auto plate = Panel(scene.topBar, std::string(NameOf(type)) + "Counter")
                     .Size(inMenu.width, kCounterHeight)
                     .At(Anchor::TopLeft, inMenu.center.x, inMenu.center.y);
    plate.Add<CanvasGroup>().blocksTaps = false;
    auto icon = Icon(plate, "Icon", CurrencyIcon(type), 60).At(Anchor::Left, 50, 0);
    // The icon is 60 wide around x = 50 and so ends at 80; the amount starts at 84 to stay clear
    // of it.
    auto amount = Label(plate, "Amount", "0", 42).Fill({.left = 84, .right = 22});
    amount->align = Text::Align::Right;
    amount->wrap = false;
    // The economy writes amounts through this list, so BuildEconomy has to come before any
    // counter.
    scene.The<EconomyManager>().GetItem(type).currencyTexts.push_back(amount);

    auto& counter = plate.Add<CurrencyCounter>();
    counter.itemType = type;
    counter.shownOver = shownOver;
    counter.icon = icon;
    // The plate itself is built at its menu place; the place and size for a run are only stored
    // here, for the counter to apply.
    counter.positionInRun = inRun.center;
    counter.sizeInRun = {inRun.width, kCounterHeight};
    return icon;
}

// Neighbours in a row stand 12 apart. In the menu the coins span 178 - 148 = 30 to 326 and the
// gems start at 486 - 148 = 338. In a run the order is reversed, with the coins on the right from
// 780 to 1050 and the gems ending at 768. Changing one width means moving its neighbours.
void BuildCounters(MainScene& scene) {
    auto& ui = scene.The<UIManager>();
    ui.coinImage = AddCounter(scene, ItemType::Coin, {.menu = true, .run = true, .results = true},
                              {{178, kFirstRow}, 296}, {{915, kFirstRow}, 270});
    ui.gemImage = AddCounter(scene, ItemType::Gem, {.menu = true, .reviveOffer = true, .results = true},
                             {{486, kFirstRow}, 296}, {{658, kFirstRow}, 220});
    ui.bossCellImage = AddCounter(scene, ItemType::BossCell, {.menu = true, .results = true}, {{794, kFirstRow}, 296},
                                  {{446, kFirstRow}, 180});
    // Over the revive offer it stands beside the gems, in the place of the boss cells, which rarely come then; the
    // coins that land after the plane's fall may still show theirs.
    ui.reviveItImage = AddCounter(scene, ItemType::ReviveSkipIt, {.reviveOffer = true}, {{852, kSecondRow}, 180},
                                  {{446, kFirstRow}, 180});
}

}  // namespace

void BuildCurrencies(MainScene& scene) {
    BuildEconomy(scene);
    scene.AddManager<CurrencyDropManager>();
    scene.The<ObjectPooler>().AddPool(CurrencyDropper::kPoolTag, Template{"CurrencyDropper", BuildPickup}, 10);
    BuildCounters(scene);
}
