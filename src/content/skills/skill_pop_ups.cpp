/*
 * Builds two pop-ups, the devil's trade and the spin wheel, both hidden and at scale 0.
 * BuildDevilTrade creates its manager and fills it from the skills data, while the wheel's
 * component sits on its own cover, which is then handed to SkillManager. Both use AddCardFace for
 * the card on show and pass its references on, so that the picture and the texts can be set later.
 * SkillManager has to be in the scene before BuildSkillPopUps runs.
 */
#include "content/skills/skill_pop_ups.h"

#include "content/widgets/kit.h"
#include "engine/scene/idle_motion.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "skills/skill_manager.h"
#include "skills/trade/devil_trade_manager.h"
#include "skills/wheel/skill_spin_wheel.h"

namespace {

constexpr float kWheelSize = 760;
constexpr float kSectorIconRadius = 240;
constexpr float kSectorIconSize = 150;

// The card on show in a pop-up: its icon in a hexagon, its name and its description.
struct CardFace {
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> description;
};

// The name and the description are placed relative to top: with -330 for the well, they land at
// -500 and -600. The struct returned only refers to the three parts, which live under parent.
CardFace AddCardFace(SceneObject& parent, Color accent, float top) {
    auto well = Icon(parent, "Well", "ui/hexagon_solid", 230, Palette::Space).At(Anchor::Top, 0, top);
    Icon(well, "Frame", "skills/panel/hexagon_frame", 230, accent);
    CardFace face;
    face.icon = Icon(well, "Icon", {}, 140, accent);
    face.name = Label(parent, "Name", "", 50).Size(760, 70).At(Anchor::Top, 0, top - 170);
    face.description = Label(parent, "Description", "", 36, Palette::Dim).Size(760, 130).At(Anchor::Top, 0, top - 270);
    return face;
}

// Gives one trade for each entry in the data, in the same order, and an empty list if there are
// none. Each entry needs a stat and a value; the description key is the same for all.
std::vector<DevilTrade> ReadTrades() {
    std::vector<DevilTrade> trades;
    for (const Json& entry : Assets::Data("skills").At("devilTrades").Items()) {
        trades.push_back({.statToTrade = {ParseStatType(entry.At("stat").String()), entry.At("value").Float()},
                          .baseDescription = "DevilTrade_Price"});
    }
    return trades;
}

void BuildDevilTrade(MainScene& scene) {
    auto& devil = scene.AddManager<DevilTradeManager>();
    devil.devilTrades = ReadTrades();
    devil.unlockLevel = Assets::Data("skills").At("devilTradeUnlockLevel").Int();

    auto cover = Box(scene.runPanels, "DevilTrade").Fill().Hidden();
    cover.Object().SetLocalScale(0);
    Dimmer(cover);
    // The whole offer wears the devil's red: a gift with a price, not one more skill card.
    auto window = Card(cover, "Window", Palette::Red).Size(900, 1280);
    AddBreathing(*window);
    Halo(window, 560, Palette::Red.WithAlpha(0.6f)).At(Anchor::Top, 0, 0);
    Icon(window, "Devil", "skills/trade/devil", 190, Palette::Red).At(Anchor::Top, 0, 0).Add<IdleMotion>().pulse =
        0.05f;
    Title(window, Tr("DevilTrade_Title"), Palette::Red).Size(820, 90).At(Anchor::Top, 0, -140);
    CardFace face = AddCardFace(window, Palette::Gold, -330);
    devil.skillImage = face.icon;
    devil.skillHeaderText = face.name;
    devil.skillDescriptionText = face.description;

    auto price = Picture(window, "Price", "ui/inset", Palette::Red).Size(760, 150).At(Anchor::Top, 0, -800);
    Icon(price, "Sign", "icons/warning", 64, Palette::Red).At(Anchor::Left, 70);
    devil.descriptionText = Label(price, "Text", "", 38, Palette::Red).Fill({120, 16, 40, 16});

    SolidButton(window, "Take", Tr("DevilTrade_Accept"), Palette::Red)
        .Size(560, 150)
        .At(Anchor::Bottom, 0, 250)
        .OnClick(devil, &DevilTradeManager::AcceptTrade);
    OutlineButton(window, "Decline", Tr("DevilTrade_Reject"), Palette::Dim)
        .Size(560, 120)
        .At(Anchor::Bottom, 0, 90)
        .OnClick(devil, &DevilTradeManager::RejectTrade);
    devil.tradePanel = cover;
}

void BuildSpinWheel(MainScene& scene) {
    auto cover = Box(scene.runPanels, "SkillSpinWheel").Fill().Hidden();
    cover.Object().SetLocalScale(0);
    Dimmer(cover);
    auto& wheel = cover.Add<SkillSpinWheel>();

    // The part is 600 taller than the disc, which leaves room for the title above it and the
    // buttons below.
    auto part = Box(cover, "Wheel").Size(kWheelSize, kWheelSize + 600);
    Title(part, Tr("SpinWheel_Title"), Palette::Gold).Size(900, 100).At(Anchor::Top, 0, -20);
    auto disc = Picture(part, "Disc", "skills/wheel/wheel").Size(kWheelSize, kWheelSize).At(0, 60);
    for (int sector = 0; sector < SkillSpinWheel::kSectors; ++sector) {
        // Sector k runs from 60 k degrees, clockwise from the pointer, as the wheel turns anticlockwise under it.
        const float middle = 90 - (60.0f * sector + 30);
        // For sector 0 the middle is 90 - 30 = 60 degrees, so its icon lands at about (120, 208),
        // just right of the pointer; sector 3 gives -120 degrees and the opposite point, (-120,
        // -208). Steps of 60 degrees fill the circle with six sectors, so this angle and kSectors
        // have to change together.
        const Vec2 at = DirectionAt(middle).Flat() * kSectorIconRadius;
        wheel.m_RewardPictures.push_back(
            Icon(disc, fmt::format("Sector{}", sector), {}, kSectorIconSize, Palette::Gold).At(at.x, at.y));
    }
    wheel.m_CircleBase = disc;
    // The disc is centred at 60 and its rim is 380 higher, at 440, so the pointer is centred 10
    // above the rim.
    wheel.m_Arrow = Picture(part, "Pointer", "skills/wheel/pointer").Size(80, 110).At(0, 60 + kWheelSize / 2 + 10);
    wheel.m_SpinButton = SolidButton(part, "Spin", Tr("SpinWheel_Spin"), Palette::Gold)
                             .Size(520, 150)
                             .At(Anchor::Bottom, 0, 60)
                             .OnClick(wheel, &SkillSpinWheel::StartSpin);
    // Stop takes the very place of Spin and starts hidden, so the two have to be swapped, not
    // shown together.
    auto stop = OutlineButton(part, "Stop", Tr("SpinWheel_Stop"), Palette::Gold)
                    .Size(520, 150)
                    .At(Anchor::Bottom, 0, 60)
                    .OnClick(wheel, &SkillSpinWheel::StopSpinning)
                    .Hidden();
    wheel.stopButton = stop;
    wheel.stopText = stop.label->Object();
    wheel.spinWheel = part;

    auto reward = Box(cover, "Reward").Fill().Hidden();
    auto window = Panel(reward, "Window").Size(700, 900);
    // The window has a scale of its own, apart from the cover's, so showing the reward takes two
    // steps: activating the reward box and scaling up this window.
    window.Object().SetLocalScale(0);
    Title(window, Tr("SpinWheel_Won"), Palette::Gold).Size(640, 90).At(Anchor::Top, 0, -60);
    CardFace face = AddCardFace(window, Palette::Gold, -290);
    wheel.rewardPanelSkillIcon = face.icon;
    wheel.rewardPanelSkillHeader = face.name;
    wheel.rewardPanelSkillDesc = face.description;
    // AddCardFace makes these texts 760 wide, more than this window's 700, so they are narrowed to
    // 600 here.
    face.description->Object().Get<UiRect>()->SetSize({600, 130});
    face.name->Object().Get<UiRect>()->SetSize({600, 70});
    SolidButton(window, "Claim", Tr("SpinWheel_Claim"), Palette::Green)
        .Size(440, 130)
        .At(Anchor::Bottom, 0, 80)
        .OnClick(wheel, &SkillSpinWheel::CloseSpinWheel);
    wheel.rewardPanel = reward;
    wheel.rewardPanelScaleParent = window;

    scene.The<SkillManager>().skillSpinner = cover;
}

}  // namespace

void BuildSkillPopUps(MainScene& scene) {
    BuildDevilTrade(scene);
    BuildSpinWheel(scene);
}
