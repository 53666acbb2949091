/*
 * Builds the plane page around one controller. The profiles and the three upgrades go into the
 * controller first, because the showroom, the rank bar and the cards look them up while they are
 * being built. After that the parts are tied together by OnPlaneShown: the rank bar, the flames
 * and the next-plane icons each listen for the index of the plane on show and update themselves.
 * Upgrades are found by the number of their type in several lists, so these lists must keep the
 * same order.
 */
#include "content/plane/plane_upgrade_page.h"

#include "content/plane/plane_models.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/menu/menu_button_controller.h"
#include "engine/scene/idle_motion.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "monetization/ads/ad_icon.h"
#include "plane/upgrades/plane_upgrade_button.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

namespace {

constexpr float kPlaneSize = 620;
// 620 / 1.2 is about 517, so an engine 0.3 to the side in the world lies 155 from the centre on
// the canvas.
constexpr float kPlaneScale = kPlaneSize / 1.2f;  // canvas units for each world unit of the plane
constexpr float kRankSpacing = 126;
constexpr float kCardSpacing = 346;

struct UpgradeLook {
    const char* name;
    const char* icon;
    Color color;
};

// In the order of PlaneUpgradeType.
constexpr std::array<UpgradeLook, 3> kLooks{{{"Damage", "stats/damage", Palette::Magenta},
                                             {"FireRate", "stats/firerate", Palette::Cyan},
                                             {"Income", "stats/coinmultiplier", Palette::Gold}}};

// Reads one upgrade's figures from the data and registers it with the page. The type's number
// picks the look and the bar, but the upgrade itself is appended, so calls must follow the order
// of PlaneUpgradeType. Otherwise a card would find another upgrade under its id.
template <class T>
void AddUpgrade(PlaneUpgradeControllerABV& page, PlaneUpgradeType type) {
    int id = static_cast<int>(type);
    const Json& row = Assets::Data("plane_upgrades").At(kLooks.at(id).name);
    auto upgrade = std::make_shared<T>();
    upgrade->upgradeType = type;
    upgrade->upgradeDataID = id;
    upgrade->upgradeKey = row.At("key").String();
    upgrade->baseCost = row.At("baseCost").Float();
    upgrade->costMultiplier = row.At("costMultiplier").Float();
    // Optional in the data: a row without it gets 0.
    upgrade->baseValue = row["baseValue"].Float(0);
    page.planeUpgradeDatas.push_back(upgrade);
    // Fills one half of the bar's entry; the card adds the image later.
    page.bars.at(id).expCounts = row.At("levelsForRankUp").Ints();
}

// Every plane in a line, lit as far as the player has come.
void BuildRankBar(SceneObject& parent, PlaneUpgradeControllerABV& page) {
    // The bar spans the gaps, not the planes: five planes give a last index of 4, a length of 504
    // and icons at 0, 126, 252, 378 and 504. With the maximum also 4, the fill ends exactly at the
    // icon of the plane shown.
    int last = Count(page.planeProfiles) - 1;
    auto bar = Bar(parent, "Ranks", Palette::Cyan).Size(last * kRankSpacing, 12).At(Anchor::Top, 0, -220);
    bar->maxValue = last;
    page.OnPlaneShown.Add(&*bar, [slider = Ref(*bar)](int shown) { slider->SetValue(shown); });

    for (int index = 0; index <= last; ++index) {
        auto frame = Icon(bar, "Rank", "ui/hexagon", 112).At(Anchor::Left, index * kRankSpacing);
        Ref<Image> ring = SelectionRing(frame, Palette::Cyan, "effects/ring").Fill(-14);
        Ref<Image> plane = Icon(frame, "Plane", page.planeProfiles[index]->planeIcon, 70);
        // When plane 2 is shown, icons 0 to 2 are lit, 2 alone is enlarged and ringed, and those
        // from 3 on are grey and faint. Every icon sets both states each time, so the index may
        // also go down. The references are captured by value, as the locals are gone when this
        // runs.
        page.OnPlaneShown.Add(&*frame, [index, plane, ring, hexagon = Ref(*frame)](int shown) {
            bool earned = index <= shown;
            hexagon->color = earned ? Palette::Cyan : Palette::Dim.Scaled(0.55f);
            hexagon->Object().SetLocalScale(index == shown ? 1.2f : 0.92f);
            SetShown(ring, index == shown);
            plane->material.greyscale = !earned;
            plane->color.a = earned ? 1 : 0.45f;
        });
    }
}

// The canvas counterpart of the flames in the world: the same engine positions, scaled up, with
// the flame hanging from its top edge. The extra 10 lifts its root a little into the plane's
// picture.
void BuildFlames(SceneObject& parent, const PlaneModel& model) {
    for (Vec2 engine : model.engines) {
        auto flame = Picture(parent, "Flame", "planes/flame", model.flame)
                         .Size(64, 180)
                         .Pivot(Anchor::Top)
                         .At(engine.x * kPlaneScale, engine.y * kPlaneScale + 10);
        Picture(flame, "Core", "planes/flame", kWhite.WithAlpha(0.7f)).Size(26, 90).Pivot(Anchor::Top).At(Anchor::Top);
        auto& flicker = flame.Add<IdleMotion>();
        flicker.pulse = 0.05f;
        flicker.period = 0.22f;
    }
}

// All 60 stars leave at once, and only when the burst is played. Speeds and sizes are in canvas
// units, which is why they are so much larger than those of the effects in the world.
ParticleSystem& AddRankUpBurst(SceneObject& parent) {
    return AddParticles(parent, "RankUp",
                        {.sprite = "effects/star",
                         .burst = 60,
                         .duration = 0,
                         .lifetime = {0.6f, 1.1f},
                         .speed = {500, 1500},
                         .size = {50, 130},
                         .radius = 80,
                         .drag = 3,
                         .palette = {Palette::Gold, Palette::Cyan, kWhite},
                         .worldSpace = false,
                         .playOnEnable = false});
}

void BuildShowroom(SceneObject& parent, PlaneUpgradeControllerABV& page, const std::vector<PlaneModel>& models) {
    auto stage = Box(parent, "Showroom").Size(900, 900).At(0, 250);
    Halo(stage, 1000, Palette::Cyan.WithAlpha(0.16f));
    AddGlowPulse(*Picture(stage, "Pedestal", "planes/pedestal").Size(828, 253).At(0, -360), 12);

    auto plane = Box(stage, "Plane").Size(kPlaneSize, kPlaneSize).At(0, 70);
    // The bobbing is on the box, so the picture, flames and burst inside it move as one.
    plane.Add<IdleMotion>().bob = {0, 12};
    for (int index = 0; index < Count(models); ++index) {
        // Each model has its own hidden group of flames. Since every group compares its index with
        // the one shown, a change of plane turns the old group off and the new one on, in whatever
        // order they are called.
        Ref<SceneObject> flames = Box(plane, "Flames").Hidden();
        BuildFlames(*flames, models[index]);
        page.OnPlaneShown.Add(&*flames, [flames, index](int shown) { flames->SetActive(index == shown); });
    }
    // Added after the flames so that it covers their roots. It has no sprite of its own yet.
    page.planeImage = Picture(plane, "Picture", {}).Fill();
    AddShine(*page.planeImage, 3, 0.3f);
    page.rankUpParticle = AddRankUpBurst(plane);
}

// How near this upgrade has brought the next plane, which it shows in grey at its end.
Ref<Image> BuildExperienceBar(SceneObject& card, PlaneUpgradeControllerABV& page, Color color) {
    auto track = Picture(card, "Experience", "ui/pill", Palette::Space).Size(214, 26).At(Anchor::Bottom, -28, 182);
    auto fill = Picture(track, "Fill", "ui/pill", color).Fill();
    fill->fill = Image::Fill::Horizontal;
    // The first plane's icon only holds the place until a plane is shown, and it requires at least
    // one profile.
    Ref<Image> next = Icon(track, "NextPlane", page.planeProfiles.front()->planeIcon, 60).At(Anchor::Right, 36, 4);
    next->material.greyscale = true;
    page.OnPlaneShown.Add(&*next, [next, planes = page.planeProfiles](int shown) {
        // The last plane has no successor, so the index is capped: of five planes, showing 1 gives
        // the icon of 2, and showing 4 stays at 4.
        next->sprite = planes.at(std::min(shown + 1, Count(planes) - 1))->planeIcon;
    });
    return fill;
}

void BuildPrice(SceneObject& card, PlaneUpgradeButton& button) {
    auto plate = Inset(card, "Price").Size(282, 108).At(Anchor::Bottom, 0, 80);
    button.coinIcon = Icon(plate, "Coin", "currency/coin", 58).At(Anchor::Left, 52);
    // Coin and gem share one spot, with the coin visible at first. Whoever shows one has to hide
    // the other.
    button.gemIcon = Icon(plate, "Gem", "currency/gem", 58).At(Anchor::Left, 52).Hidden();
    button.costText = Label(plate, "Cost", "", 48).Fill({88, 8, 18, 8});

    auto badge = Card(card, "Advertisement", Palette::Green).Size(88, 72).At(Anchor::TopRight, -36, 16).Hidden();
    Icon(badge, "Icon", "icons/video", 50, Palette::Green);
    button.upgradeAdIcon = badge.Add<AdIcon>();
}

void BuildUpgradeCard(SceneObject& parent, PlaneUpgradeControllerABV& page, int id) {
    const UpgradeLook& look = kLooks.at(id);
    // The ids 0, 1 and 2 put the cards at -346, 0 and 346. At 326 wide they leave gaps of 20 and
    // span 1018 of the page's 1080.
    auto card = CardButton(parent, fmt::format("Upgrade{}", look.name), look.color)
                    .Size(326, 590)
                    .At(Anchor::Bottom, (id - 1) * kCardSpacing, 350);
    // The card keeps its colours even when it cannot be pressed.
    card->dimsWhenDisabled = false;
    SceneObject& face = *card.face;
    auto& button = card.Add<PlaneUpgradeButton>();
    // Needs the upgrade to be registered already, as the button works on the page's own entry.
    button.upgradeData = page.planeUpgradeDatas.at(id);
    button.upgradeButton = card;
    card.OnClick(button, &PlaneUpgradeButton::LevelUp);

    Label(face, "Name", Tr(fmt::format("PlaneUpgrade_{}", look.name)), 42).Size(280, 56).At(Anchor::Top, 0, -56);
    HexIcon(face, "Icon", look.icon, 196, look.color).At(Anchor::Top, 0, -194);
    // The caption ends where the number begins, however long the word for a level is.
    auto caption =
        Label(face, "LevelCaption", Tr("Generic.Level"), 32, Palette::Dim).Size(200, 50).Pivot(Anchor::Right);
    // The pivot pins the caption's right edge to the middle of the card. A longer word grows to
    // the left, and the number keeps its place 14 to the right.
    caption->align = Text::Align::Right;
    caption.At(Anchor::Top, 0, -334);
    button.levelText = LeftLabel(face, "Level", "", 48).Size(130, 60).At(Anchor::Top, 14, -332);
    page.bars.at(id).sliderImage = BuildExperienceBar(face, page, look.color);
    BuildPrice(face, button);
    page.planeUpgradeButtons.push_back(button);
}

}  // namespace

void BuildPlaneUpgradePage(MainScene& scene) {
    auto& page = scene.AddManager<PlaneUpgradeControllerABV>();
    std::vector<PlaneModel> models = LoadPlaneModels();
    // Comes before any widget: the rank bar takes its length from this list, and each experience
    // bar copies it.
    for (const PlaneModel& model : models) page.planeProfiles.push_back(model.profile);
    page.planeLevelUpExpCountsABVersion = Assets::Data("plane_upgrades").At("experienceByPlane").Ints();
    // These three calls keep to the order of the looks, Damage, FireRate, Income, which the cards
    // rely on below.
    AddUpgrade<DamageUpgradeData>(page, PlaneUpgradeType::AttackDamage);
    AddUpgrade<FireRateUpgradeData>(page, PlaneUpgradeType::FireRate);
    AddUpgrade<IncomeUpgradeData>(page, PlaneUpgradeType::Income);

    SceneObject& root = scene.planePage;
    Lattice(root, {1080, 2340}, Palette::Cyan);
    BuildShowroom(root, page, models);
    page.planeNameText = Title(root, "").At(Anchor::Top, 0, -80);
    BuildRankBar(root, page);
    // Nothing on this page earns the shared experience, so its bar would only ever be seen empty.
    page.planeLevelSlider = Bar(root, "SharedExperience", Palette::Cyan).Hidden();

    auto plate = Panel(root, "Damage").Size(660, 88).At(Anchor::Bottom, 0, 716);
    page.damageText = Label(plate, "Value", "", 44).Fill(12);
    for (int id = 0; id < Count(kLooks); ++id) BuildUpgradeCard(root, page, id);

    SceneObject& tab = *scene.The<MenuButtonController>().Entry(PanelType::PLANEUPGRADE).button->face;
    // The mark hangs on the menu's tab, not on this page, so it can be seen while another page is
    // open.
    page.exclamation = Badge(tab).At(62, 68).Hidden();
}
