/*
 * Builds the full-screen panel on which the player picks a skill, leaves it hidden and hands the
 * parts that change to SkillManager. BuildSkillPanel is the way in: it lays out the backdrop, the
 * header, the cards, the details box and the buttons, each with a helper of its own where it is
 * more than a line. Names and icons of skills start empty, since they depend on the offer. The
 * player's plane must be known and the camera set up before the call, because the manager gets
 * references to them too.
 */
#include "content/skills/skill_panel.h"

#include "content/widgets/kit.h"
#include "content/widgets/space_backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/idle_motion.h"
#include "engine/ui/canvas.h"
#include "monetization/ads/ad_icon.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "skills/cards/skill_offer.h"
#include "skills/panel/skill_button.h"
#include "skills/panel/skill_information_panel.h"
#include "skills/panel/skill_panel_arrow_animation.h"
#include "skills/panel/temp_skill_button.h"
#include "skills/skill_manager.h"

namespace {

constexpr int kFamilySize = 5;
constexpr float kFamilySpacing = 178;
constexpr Color kShade{0.3f, 0.3f, 0.36f};  // keeps a coloured fill dark under its outline

// The visible parts hang on the button's face, and SkillButton gets references to those it works
// with. A tap on the button goes straight to its Selected method.
SkillButton& CardSlot(SceneObject& row, int slot) {
    auto button = TapArea(row, fmt::format("Card{}", slot)).Size(314, 510);
    auto& card = button.Add<SkillButton>();
    button.OnClick(card, &SkillButton::Selected);

    auto body = Box(*button.face, "Body").Size(314, 510);
    card.body = body;
    card.innerBG = Picture(body, "Inside", "ui/solid").Fill();
    // The shade sits in the material's tint and not in the image's colour, so setting the colour
    // later leaves the shade in place.
    card.innerBG->material.tint = kShade;
    card.borderLine = Picture(body, "Border", "ui/outline").Fill();
    // The negative inset puts this frame 4 outside the border on each side: 322 by 518 round a
    // card of 314 by 510.
    card.selectedImage = Picture(body, "Selected", "ui/outline").Fill(-4);
    card.selectedImage->material.glow = 5;

    auto well = Icon(body, "Well", "ui/hexagon_solid", 284, Palette::Space).At(0, 78);
    card.skillIcon = Icon(well, "Icon", {}, 168);
    card.nameText = Label(body, "Name", "", 40).Size(276, 100).At(0, -108);
    // There is one pip for each entry in skillColors, so a colour added there brings its pip
    // without a change here.
    card.rankPoints = Pips(body, Count(SkillManager::skillColors), kWhite, 48).At(0, -200).lit;
    return card;
}

TempSkillButton& FamilyMember(SceneObject& row, int place) {
    // The places are centred on the row: with five, place 0 lands at (0 - 2) * 178 = -356, place 2
    // at 0 and place 4 at 356. Dividing by 2.0f keeps the half step that an even count would need.
    auto box = Box(row, fmt::format("Member{}", place))
                   .Size(136, 136)
                   .At((static_cast<float>(place) - (kFamilySize - 1) / 2.0f) * kFamilySpacing, 0);
    auto& member = box.Add<TempSkillButton>();
    // The link sits at 89, halfway to the next member. The last place has no next one, so its
    // arrows stay empty.
    if (place + 1 < kFamilySize) member.arrows = {Picture(box, "Link", {}).Size(64, 7).At(kFamilySpacing / 2, 0)};
    member.arrowTakenColor = Palette::Text;
    member.arrowNotTakenColor = Palette::Edge;
    member.insideImage = Icon(box, "Inside", "ui/hexagon_solid", 136);
    member.insideImage->material.tint = kShade;
    member.borderImage = Icon(box, "Border", "skills/panel/hexagon_frame", 136);
    member.selectedImage = Icon(box, "Selected", "skills/panel/hexagon_brackets", 172);
    member.skillImage = Icon(box, "Icon", {}, 76);
    return member;
}

SkillInformationPanel& Details(SceneObject& panel) {
    auto box = Panel(panel, "Details").Size(990, 520).At(0, -190);
    auto& details = box.Add<SkillInformationPanel>();
    details.skillPanelBGImage = Picture(box, "Wash", "ui/solid").Fill();
    details.skillPanelBGImage->material.opacity = 0.18f;
    details.panelImage = Picture(box, "Border", "ui/outline").Fill();
    details.panelImage->material.opacity = 0.4f;
    details.skillNameText = Label(box, "Name", "", 54).Size(900, 72).At(Anchor::Top, 0, -68);
    auto description = Label(box, "Description", "", 38, Lerp(Palette::Dim, Palette::Text, 0.5f));
    details.skillDescriptionText = description.Size(900, 204).At(Anchor::Top, 0, -210);

    auto family = Box(box, "Family").At(Anchor::Bottom, 0, 112);
    for (int place = 0; place < kFamilySize; ++place) details.tempSkillButtons.push_back(FamilyMember(family, place));
    return details;
}

void AddRisingArrows(SceneObject& panel) {
    // The lanes flank the title: an arrow 64 wide, centred at 462, begins at 430, clear of the 820
    // wide title, which ends at 410.
    constexpr float kLaneX = 462, kBottom = 740, kTop = 980;
    auto lanes = Box(panel, "Arrows");
    auto& arrows = lanes.Add<SkillPanelArrowAnimation>();
    arrows.leftStart = Box(lanes, "LeftStart").At(-kLaneX, kBottom);
    arrows.leftEnd = Box(lanes, "LeftEnd").At(-kLaneX, kTop);
    arrows.rightStart = Box(lanes, "RightStart").At(kLaneX, kBottom);
    arrows.rightEnd = Box(lanes, "RightEnd").At(kLaneX, kTop);
    arrows.arrowPrefab = {"Arrow", [](SceneObject& object) {
                              auto& image = AsBox(object).Size(64, 40).Add<Image>();
                              image.sprite = "skills/panel/chevron";
                              image.color = Palette::Cyan;
                          }};
}

SceneObject& WinStreakBadge(SceneObject& panel) {
    // It fits between the cards and the title: it spans 698 to 778, above the cards' top edge at
    // 625 and below the title's lower edge at 790.
    auto badge = Card(panel, "WinStreak", Palette::Orange).Size(520, 80).At(0, 738).Hidden();
    Icon(badge, "Flame", "icons/flame", 54, Palette::Orange).At(Anchor::Left, 56).Add<IdleMotion>().pulse = 0.1f;
    Label(badge, "Label", Tr("SkillPanel_WinStreak"), 36, Palette::Orange).Fill({96, 6, 24, 6});
    return badge;
}

SceneObject& Sparkles(SceneObject& button) {
    auto box = Box(button, "Sparkles");
    auto& sparkles = box.Add<ParticleSystem>();
    sparkles.color = Palette::Gold;
    // Sizes and speeds are in the panel's units, so they are far larger than those of effects in
    // the field. Each star grows from nothing and shrinks back to nothing, so it doesn't pop in or
    // out.
    sparkles.settings = {.sprite = "effects/star",
                         .rate = 7,
                         .loop = true,
                         .lifetime = {0.6f, 1},
                         .speed = {20, 60},
                         .size = {18, 40},
                         .spread = 40,
                         .area = {400, 120},
                         .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                         .worldSpace = false,
                         .unscaled = true};
    return box;
}

void AddButtons(SceneObject& panel, SkillManager& skills) {
    auto take = SolidButton(panel, "Take", "").Size(560, 160).At(0, -610);
    auto video = Card(*take.face, "AdIcon", Palette::Gold).Size(104, 84).At(Anchor::TopRight, -16, -4).Hidden();
    Icon(video, "Icon", "icons/video", 60, Palette::Gold);
    video.Add<AdIcon>();
    skills.takeButton = take;
    skills.selectButtonText = take.label;
    skills.takeAdIcon = video;

    // Wide enough for each language's words on one line.
    auto extras = Row(panel, "Extras", 40).Size(990, 120).At(0, -820);
    skills.reRollButton = AdButton(extras, "ReRoll", Tr("SkillPanel_ReRoll"), Palette::Cyan).Size(470, 120).Hidden();
    auto takeAll = AdButton(extras, "TakeAll", Tr("SkillPanel_TakeAll")).Size(470, 120).Hidden();
    skills.takeAllButton = takeAll;
    skills.takeAllParticle = Sparkles(takeAll);
    skills.skipItButton = OutlineButton(extras, "Skip", Tr("SkillPanel_Skip"), Palette::Dim).Hidden();
}

// A little less glow than the fight's, so that the texts stay sharp.
BloomVolume& PanelLook(SceneObject& camera) {
    auto& look = camera.AddChild("SkillPanelLook").Add<BloomVolume>();
    // Weight 0 and the inactive object both keep this look out of the picture, so showing it takes
    // a change to each.
    look.weight = 0;
    look.intensity = 0.8f;
    look.Object().SetActive(false);
    return look;
}

}  // namespace

void BuildSkillPanel(MainScene& scene, SkillManager& skills) {
    auto panel = Box(scene.runPanels, "SkillPanel").Fill().Hidden();
    // The group is fully transparent as well as hidden, so the panel appears only once it is
    // active and its alpha is raised.
    skills.upgradePanel = panel.Add<CanvasGroup>();
    skills.upgradePanel->alpha = 0;
    // Covers the whole panel and takes the taps, so that they don't reach what lies beneath.
    Picture(panel, "Space", {}, Palette::Space.WithAlpha(0.85f)).Fill()->blocksTaps = true;
    AddSky(panel, Palette::Violet);

    AddRisingArrows(panel);
    skills.headerText = Title(panel, "").Size(820, 100).At(0, 840);
    skills.winStreakReward = WinStreakBadge(panel);
    auto cards = Row(panel, "Cards", 24).Size(990, 510).At(0, 370);
    for (int slot = 0; slot < kOfferSize; ++slot) skills.skillButtons.push_back(CardSlot(cards, slot));
    skills.skillInformationPanel = Details(panel);
    AddButtons(panel, skills);

    skills.gameVolume = scene.camera.Get<BloomVolume>();
    skills.upgradePanelVolume = PanelLook(scene.camera);
    // The transform is dereferenced at once, so the locator must already know the player's plane.
    skills.planeHealthController = scene.The<PlaneLocator>().playerPlaneTransform->Get<PlaneHealthController>();
}
