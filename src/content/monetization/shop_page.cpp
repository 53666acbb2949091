// The menu's shop tab: packs, the no-ads offers, gems and drone cards, each group in a plain layout and in one that
// also says that buying ends forced ads.
#include "content/monetization/purchase_frame.h"
#include "content/monetization/store.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/scene/idle_motion.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/drone_so.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_frame_drone_shop.h"
#include "monetization/store/iap_manager.h"
#include "monetization/store/offer_visibility.h"

using namespace IAPProductExtensions;
using enum IAPProduct;

namespace {

constexpr float kWidth = 980;
constexpr float kHeadingHeight = 90;
constexpr Vec2 kTileSize{312, 440};
constexpr Vec2 kPackSize{kWidth, 520};
constexpr float kSpacing = 24;

// All gem tiles use the same picture, so its size is what makes a larger pack look larger.
struct GemLook {
    IAPProduct product;
    float pictureSize;
};
// The order here is the order of the tiles: six of them in three columns fill two rows.
constexpr GemLook kGems[] = {{Gems120, 130},  {Gems600, 150},  {Gems1800, 170},
                             {Gems3600, 185}, {Gems6000, 200}, {Gems12000, 215}};
// Each pack in this list must contain at least one drone, because BuildDrones takes the first id
// of each.
constexpr IAPProduct kDronePacks[] = {ShotgunPack, ElectricityPack, CurveLaserPack,
                                      ShieldPack,  SniperPack,      SawBladePack};
constexpr IAPProduct kBundles[] = {DroneFirstBundlePack, DroneSecondBundlePack};

// A heading over groups of offers, as tall as what it shows.
Widget<LinearLayout> Section(SceneObject& list, std::string name) {
    // The height starts at zero and comes from the children through `fitHeight`, so offers can be
    // added without touching a number here.
    auto section = Column(list, std::move(name), kSpacing).Size(kWidth, 0);
    section->fitHeight = true;
    return section;
}

void Heading(SceneObject& section, Caption caption, Color accent) {
    auto heading = Box(section, "Heading").Size(kWidth, kHeadingHeight);
    Picture(heading, "Rule", "ui/rule", accent.WithAlpha(0.6f)).Size(kWidth, 6).At(Anchor::Bottom, 0, 8);
    LeftLabel(heading, "Title", std::move(caption), 44, accent).Size(kWidth - 40, 60).At(Anchor::Left, 20, 6);
}

// Both layouts of a group, of which the store shows one.
struct Layouts {
    Ref<SceneObject> plain;
    Ref<SceneObject> withNoFs;
};

// Each layout is a column as tall as what it shows, so that an offer that goes once it is owned leaves no gap.
template <class Fill>
Layouts BothLayouts(SceneObject& section, Fill fill) {
    // `fill` runs twice, first without the ribbon and then with it, and has to build a complete
    // set of offers each time. Anything it stored in a manager's single field would be overwritten
    // by the second run, so the callers store the returned layouts instead.
    Layouts layouts;
    for (const ForcedAdsNote note : {ForcedAdsNote::Without, ForcedAdsNote::With}) {
        auto layout = Column(section, note == ForcedAdsNote::With ? "WithNoForcedAds" : "Plain", kSpacing);
        layout.Size(kWidth, 0);
        layout->fitHeight = true;
        fill(layout, note);
        (note == ForcedAdsNote::With ? layouts.withNoFs : layouts.plain) = layout;
    }
    return layouts;
}

Widget<GridLayout> TileGrid(SceneObject& parent) {
    // The pivot is on the top edge, so the grid grows downwards from its place as tiles are added.
    return Grid(parent, "Tiles", 3, kTileSize, kSpacing).Size(kWidth, 0).At(Anchor::Top, 0, 0).Pivot(Anchor::Top);
}

// `at` is measured from the middle of the card's top edge. Without the note nothing is made, so
// callers need no test of their own.
void Ribbon(SceneObject& card, ForcedAdsNote note, Vec2 at) {
    if (note == ForcedAdsNote::With) NoForcedAdsRibbon(card).At(Anchor::Top, at.x, at.y);
}

// The price is left blank: SellProduct hands the button's label to the frame as its price text.
ButtonWidget TileBuyButton(SceneObject& tile) {
    return PriceButton(tile, "Buy", {}).Size(260, 110).At(Anchor::Bottom, 0, 76);
}

// --- Gems

void GemTile(SceneObject& grid, const GemLook& look, ForcedAdsNote note) {
    auto tile = Card(grid, NameOf(look.product), Palette::Magenta);
    Halo(tile, 300, Palette::Magenta.WithAlpha(0.25f)).At(Anchor::Top, 0, -130);
    Icon(tile, "Icon", "currency/gem_pile", look.pictureSize).At(Anchor::Top, 0, -130);

    auto& frame = tile.Add<IAPFrame>();
    SellProduct(frame, look.product, TileBuyButton(tile));
    const int gems = ContentsOf(look.product).gems;
    // The plain and the first-purchase amounts overlap near the foot of the tile. The second
    // starts hidden, and the frame holds both so that one can replace the other.
    auto plain = Amount(tile, "Amount", "currency/gem", 46).Size(280, 60).At(Anchor::Bottom, 0, 170);
    plain.label->text = std::to_string(gems);
    frame.defaultPurchaseAmount = plain;
    auto doubled = Box(tile, "FirstAmount").Size(290, 110).At(Anchor::Bottom, 0, 188).Hidden();
    auto twice = Amount(doubled, "Amount", "currency/gem", 46).Size(280, 60).At(Anchor::Top, 0, -30);
    // Uses the manager's factor, as the gem amounts in PurchaseFrame do, so that a change of the
    // factor reaches both.
    twice.label->text = std::to_string(gems * IAPManager::kFirstGemPackFactor);
    twice.label->color = Palette::Gold;
    Label(doubled, "Bonus", Tr("Store.FirstPurchaseBonus"), 30, Palette::Gold).Size(300, 44).At(Anchor::Bottom, 0, 20);
    frame.firstPurchaseAmount = doubled;
    Ribbon(tile, note, {0, -24});
}

void BuildGems(SceneObject& list, IAPManager& store) {
    auto section = Section(list, "Gems");
    Heading(section, Tr("Store.Gems"), Palette::Magenta);
    const Layouts layouts = BothLayouts(section, [](SceneObject& layout, ForcedAdsNote note) {
        auto grid = TileGrid(layout);
        for (const GemLook& look : kGems) GemTile(grid, look, note);
    });
    store.gemPanel = layouts.plain;
    store.gemWithNoFsPanel = layouts.withNoFs;
}

// --- Packs

void BuildPacks(SceneObject& list, IAPManager& store) {
    auto section = Section(list, "Packs").Hidden();  // from the third level on
    section.Add<DronePackController>();              // the heading goes with the last pack bought
    Heading(section, Tr("Store.Packs"), Palette::Green);
    // The lambda may capture `store` by reference because BothLayouts calls it at once and does
    // not keep it.
    const Layouts layouts = BothLayouts(section, [&](SceneObject& layout, ForcedAdsNote note) {
        PackCard(layout, store, PremiumPack, note);
        PackCard(layout, store, StarterPack, note);
    });
    store.packPanel = layouts.plain;
    store.packWithNoFsPanel = layouts.withNoFs;
    // One section holds both packs.
    store.starterPack = section;
    store.premiumPack = section;
}

// --- Drones

// A drone in its frame: the frame's pictures are the drone's own, put in when the offer is shown.
struct DronePicture {
    Ref<Image> shadow, background, border;
};

// `y` is measured from the top of the parent. The layers go from back to front: a shadow 10 larger
// and shifted by 5, the background, the border, then the drone at 60 percent. For a size of 180
// that gives 190, 180, 180 and 108. Only the first three are returned, as the drone's own icon is
// already set here.
DronePicture DroneInFrame(SceneObject& parent, const DroneSO& drone, float size, float y) {
    DronePicture picture;
    picture.shadow = Icon(parent, "Shadow", {}, size + 10, Palette::Space.WithAlpha(0.6f)).At(Anchor::Top, 5, y - 5);
    picture.background = Icon(parent, "Background", {}, size).At(Anchor::Top, 0, y);
    picture.border = Icon(parent, "Border", {}, size).At(Anchor::Top, 0, y);
    Icon(parent, "Drone", drone.droneIconSprite, size * 0.6f).At(Anchor::Top, 0, y);
    return picture;
}

// `drone` must not be null, since its icon is read straight away. The frame also keeps the shared
// pointer.
void DroneTile(SceneObject& grid, IAPProduct product, const std::shared_ptr<DroneSO>& drone, ForcedAdsNote note) {
    auto tile = Card(grid, NameOf(product), Palette::Cyan);
    auto& frame = tile.Add<IAPFrameDroneShop>();
    frame.droneSO = drone;
    const DronePicture picture = DroneInFrame(tile, *drone, 180, -120);
    frame.droneShadowImage = picture.shadow;
    frame.droneBackgroundImage = picture.background;
    // Despite its name this field gets the border picture, not the picture of the drone.
    frame.droneImage = picture.border;
    frame.droneNameText = Label(tile, "Name", "", 34).Size(290, 48).At(Anchor::Bottom, 0, 206);

    const ProductContents contents = ContentsOf(product);
    auto gains = Row(tile, "Gains", 16).Size(290, 50).At(Anchor::Bottom, 0, 158);
    // One drone per tile, so the cards per drone are shown without the multiplier that the bundles
    // have.
    Amount(gains, "Cards", "currency/card", 32).Size(130, 50).label->text = fmt::format("+{}", contents.cardsPerDrone);
    Amount(gains, "Gems", "currency/gem", 32).Size(130, 50).label->text = fmt::format("+{}", contents.gems);
    SellProduct(frame, product, TileBuyButton(tile));
    Ribbon(tile, note, {0, -24});
}

// The bundle lists its drones down its right side, each by its picture and its whole name on one line.
void BundleCard(SceneObject& parent, IAPProduct product, const DroneManager& drones, ForcedAdsNote note) {
    constexpr float kListWidth = 620;
    // Puts the list at 340, so that with its width of 620 it ends at 960, 20 short of the card's
    // right edge. The name column is derived the same way: it starts at 128 and has 492 left.
    constexpr float kListLeft = kWidth - 640;
    constexpr float kEntryHeight = 104;
    constexpr float kNameLeft = kEntryHeight + 24;
    auto card = Card(parent, NameOf(product), Palette::Gold).Size(kWidth, 470);
    card.Add<DronePackController>();
    LeftLabel(card, "Title", Tr(TitleKey(product)), 46, Palette::Gold)
        .Size(kListWidth, 64)
        .At(Anchor::TopLeft, kListLeft, -62);
    const ProductContents contents = ContentsOf(product);
    // The height is three entries of 104 and two gaps of 8, 328 in all. The list starts 111 below
    // the card's top and the title ends at 94, so a fourth drone would need a taller card. The
    // left pivot makes kListLeft the list's edge and not its centre.
    auto list = Column(card, "Drones", 8)
                    .Size(kListWidth, 3 * kEntryHeight + 16)
                    .Pivot(Anchor::Left)
                    .At(Anchor::Left, kListLeft, -40);
    for (const int id : contents.droneIds) {
        // Looked up by id and dereferenced just below, so each id in a bundle has to be known to
        // the drone manager.
        const std::shared_ptr<DroneSO> drone = drones.FindDrone(id);
        auto entry = Box(list, drone->OriginalName()).Size(kListWidth, kEntryHeight);
        auto& setter = entry.Add<DroneBundleSetter>();
        setter.droneSO = drone;
        auto picture = Box(entry, "Picture").Size(kEntryHeight, kEntryHeight).At(Anchor::Left, kEntryHeight / 2);
        // Half the entry's height below the top is its middle. The size 96 leaves a margin of 4 on
        // each side of the 104 square.
        const DronePicture frame = DroneInFrame(picture, *drone, kEntryHeight - 8, -kEntryHeight / 2);
        setter.shadowImage = frame.shadow;
        setter.backgroundImage = frame.background;
        setter.borderImage = frame.border;
        setter.droneNameText =
            LeftLabel(entry, "Name", "", 36).Size(kListWidth - kNameLeft, 56).At(Anchor::Left, kNameLeft);
    }
    Icon(card, "Icon", "icons/drone", 110, Palette::Gold).At(Anchor::TopLeft, 165, -90);
    auto gains = Column(card, "Gains", 4).Size(270, 116).At(Anchor::Left, 165, 0);
    // Cards per drone and the number of drones, not their product: 50 cards for each of three
    // drones would read "+50 x3".
    Amount(gains, "Cards", "currency/card", 36).Size(270, 56).label->text =
        fmt::format("+{} x{}", contents.cardsPerDrone, Count(contents.droneIds));
    Amount(gains, "Gems", "currency/gem", 36).Size(270, 56).label->text = fmt::format("+{}", contents.gems);

    auto& frame = card.Add<IAPFrame>();
    SellProduct(frame, product, PriceButton(card, "Buy", {}).Size(270, 110).At(Anchor::BottomLeft, 165, 85));
    // Half of the ribbon's 54 hangs below the card's edge, so it ends at 27, and the title begins
    // at 30. Shifted by 300, it stays 25 inside the right edge.
    Ribbon(card, note, {300, 0});  // on the edge, clear of the title
}

void BuildDrones(SceneObject& list, IAPManager& store, const DroneManager& drones) {
    auto section = Section(list, "Drones");
    Heading(section, Tr("Store.Drones"), Palette::Cyan);
    const Layouts layouts = BothLayouts(section, [&](SceneObject& layout, ForcedAdsNote note) {
        auto grid = TileGrid(layout);
        // `at(0)` throws if a pack lists no drones. The tiles go into the grid, while the bundles
        // below are as wide as the page and so are added to the layout under it.
        for (const IAPProduct product : kDronePacks)
            DroneTile(grid, product, drones.FindDrone(ContentsOf(product).droneIds.at(0)), note);
        for (const IAPProduct bundle : kBundles) BundleCard(layout, bundle, drones, note);
    });
    store.dronePacks = layouts.plain;
    store.dronePacksWithFs = layouts.withNoFs;
}

// --- Free rewards and no forced ads

Widget<LinearLayout> NoAdsGroup(SceneObject& section, std::string name) {
    auto group = Column(section, std::move(name), kSpacing).Size(kWidth, 0);
    group->fitHeight = true;
    return group;
}

void PassCountdown(SceneObject& group, AdsControlManager& ads) {
    // The advertising gate shows and hides the label itself, so the clock is its child.
    auto countdown = Label(group, "PassLeft", "", 36, Palette::Green).Size(600, 64).Hidden();
    Icon(countdown, "Clock", "icons/clock", 44, Palette::Green).At(Anchor::Left, 40);
    // Appended, not assigned: each of the two hourly groups has its own label, and both must be in
    // the list to be kept up to date.
    ads.noRvRemainingTimeTexts.push_back(countdown);
}

// Does not use BothLayouts, because its variants differ in more than the ribbon. The store gets a
// separate reference to each group: the lasting offer, the two hourly groups and the bundle.
void BuildNoAds(SceneObject& list, IAPManager& store, AdsControlManager& ads) {
    auto section = Section(list, "NoAds");
    Heading(section, Tr("Store.NoAds"), Palette::Green);

    auto lasting = NoAdsGroup(section, "Lasting");
    NoAdsOffer(lasting, NoRewardedVideo, Tr("Store.NoRewardedNote"), ForcedAdsNote::Without);
    store.noRvPanel = lasting;

    for (const ForcedAdsNote note : {ForcedAdsNote::Without, ForcedAdsNote::With}) {
        auto hourly = NoAdsGroup(section, note == ForcedAdsNote::With ? "HourlyWithNoForced" : "Hourly");
        PassCountdown(hourly, ads);
        NoAdsOffer(hourly, NORV24H, Tr("Store.PassNote"), note);
        NoAdsOffer(hourly, NORV72H, Tr("Store.PassNote"), note);
        if (note == ForcedAdsNote::With) {
            store.NoRvHoursWithFS = hourly;
            // Only the group with the ribbon also sells the end of forced ads by itself. That
            // offer carries no ribbon, which would just repeat what it sells. NoFsPanel is this
            // single offer inside the hourly group, so it can be seen only while the group is
            // shown.
            auto noForced = NoAdsOffer(hourly, NoForcedAds, Tr("Store.NoForcedNote"), ForcedAdsNote::Without);
            store.NoFsPanel = noForced;
        } else {
            store.noRvHours = hourly;
        }
    }

    auto bundle = NoAdsGroup(section, "Bundle");
    // The same product as in the lasting group, with another note and the ribbon, so one product
    // has two frames on this page.
    NoAdsOffer(bundle, NoRewardedVideo, Tr("Store.BundleNote"), ForcedAdsNote::With);
    store.NoFsNoRvBundlePanel = bundle;
}

}  // namespace

// Stands outside the unnamed namespace because a header declares it; BuildNoAds above already
// relies on that declaration.
Widget<IAPFrame> NoAdsOffer(SceneObject& parent, IAPProduct product, Caption note, ForcedAdsNote forcedAds) {
    const bool forcedOnly = product == NoForcedAds;
    const PurchaseLook look{forcedOnly ? "icons/no_ads" : "icons/video", forcedOnly ? Palette::Red : Palette::Green,
                            std::move(note), forcedAds};
    // Widens the frame from 880 to the page's width. The texts stay clear of the button because
    // their right margin is fixed. The height has to remain 210, as PurchaseFrame works out the
    // position of its text lines from that value.
    return PurchaseFrame(parent, NameOf(product), product, look).Size(kWidth, 210);
}

namespace {

struct PackLook {
    IAPProduct product;
    const char* titleKey;
    const char* noteKey;
    Color accent;
    // The handler that opens this pack's card preview, kept as a member pointer so that PackCard
    // can bind either one.
    void (IAPManager::*showCards)();
};

// LookOf picks entries by position, so the starter pack must stay first and the premium pack
// second.
constexpr PackLook kPackLooks[] = {
    {StarterPack, "Store.StarterPack", "Store.StarterPackNote", Palette::Green, &IAPManager::ShowStarterPackCards},
    {PremiumPack, "Store.PremiumPack", "Store.PremiumPackNote", Palette::Violet, &IAPManager::ShowPremiumPackCards},
};

const PackLook& LookOf(IAPProduct pack) {
    // Any product other than the starter pack gets the premium look. PackCard chooses the cards by
    // the same test, so a third pack needs a change in both places.
    return kPackLooks[pack == StarterPack ? 0 : 1];
}

void PackContent(SceneObject& row, const char* name, Sprite icon, Color accent, std::string amount) {
    auto slot = RewardSlot(row, name, accent, icon);
    slot.label->text = std::move(amount);
}

}  // namespace

Widget<UiRect> PackCard(SceneObject& parent, IAPManager& store, IAPProduct pack, ForcedAdsNote note) {
    const PackLook& look = LookOf(pack);
    // A reference into the manager, read while the card is built: the total is written to its
    // label once. The manager's card lists must therefore be filled before the shop page is built.
    const PackIAPRewards& cards = pack == StarterPack ? store.starterPackCards : store.premiumPackCards;
    auto card = Card(parent, NameOf(look.product), look.accent).Size(kPackSize.x, kPackSize.y);
    card.Add<PackController>().IAPProducts = {look.product};
    Halo(card, 520, look.accent.WithAlpha(0.3f)).At(Anchor::TopLeft, 150, -150);
    auto gift = Icon(card, "Icon", "icons/gift", 190, look.accent).At(Anchor::TopLeft, 150, -150);
    gift.Add<IdleMotion>().bob = {0, 8};
    LeftLabel(card, "Title", Tr(look.titleKey), 58, look.accent).Size(560, 80).At(Anchor::TopLeft, 290, -90);
    LeftLabel(card, "Note", Tr(look.noteKey), 32, Palette::Dim).Size(560, 90).At(Anchor::TopLeft, 290, -170);

    const ProductContents contents = ContentsOf(look.product);
    // Spans 30 to 690 from the left, and the buy button starts exactly at 690, so there is no
    // spare width between them.
    auto row = Row(card, "Contents", 24).Size(660, 230).At(Anchor::BottomLeft, 360, 150);
    PackContent(row, "Gems", "currency/gem", Palette::Magenta, std::to_string(contents.gems));
    // Coins and boss cells get a slot only if the pack has some, which gives between two and four
    // slots. Gems and cards have no such test.
    if (contents.coins > 0) PackContent(row, "Coins", "currency/coin", Palette::Gold, std::to_string(contents.coins));
    if (contents.bossCells > 0)
        PackContent(row, "BossCells", "currency/boss_cell", Palette::Green, std::to_string(contents.bossCells));
    auto cardSlot = RewardSlot(row, "Cards", Palette::Cyan, "currency/card");
    cardSlot.label->text = std::to_string(TotalCards(cards));
    auto preview = TapArea(cardSlot, "ShowCards").Fill().OnClick(store, look.showCards);
    Icon(*preview.face, "Info", "icons/info", 44, Palette::Cyan).At(Anchor::TopRight, -30, -30);

    auto& frame = card.Add<IAPFrame>();
    SellProduct(frame, look.product, PriceButton(card, "Buy", {}).Size(260, 120).At(Anchor::BottomRight, -160, 150));
    // Of the offers built for this page, only the pack cards set this.
    frame.canCloseAfterPurchase = true;
    Ribbon(card, note, {260, -24});
    // Returned as a plain box, so callers can place the card without depending on its own widget
    // type.
    return Widget<UiRect>(card.Rect());
}

// The order of the calls is the order on the page, from top to bottom. The ads and drone managers
// must already be in the scene, because they are fetched here and used while building.
void BuildShopPage(MainScene& scene, IAPManager& store) {
    auto list = ScrollList(scene.shopPage, "Offers", 40);
    SceneObject& content = *list.content;
    content.Get<LinearLayout>()->padding = {.top = 30, .bottom = 60};
    BuildPacks(content, store);
    BuildNoAds(content, store, scene.The<AdsControlManager>());
    BuildGems(content, store);
    BuildDrones(content, store, scene.The<DroneManager>());
}
