/*
 * Builds the screens of the boss rush and wires them to its rules. BuildBossRush puts the
 * controller and the spawner on one object, and the other Build functions make a panel each and
 * store references to its parts in one of the two. Stage cards and reward slots are templates,
 * filled later for a given stage, which is why many texts here are empty and many parts hidden.
 * The UI manager, the plane's level controller and the campaign's spawner have to exist first,
 * because their objects are borrowed.
 */
#include "content/modes/boss_rush.h"

#include "breakables/spawning/brekable_spawner.h"
#include "content/liveops/reward_frame.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/effects/glow_controllers.h"
#include "core/ui/ui_manager.h"
#include "modes/boss_rush/boss_stage_image.h"
#include "modes/boss_rush/vovazuv_protocol_controller.h"
#include "modes/boss_rush/vovazuv_protocol_panels.h"
#include "modes/boss_rush/vovazuv_protocol_spawner.h"
#include "skills/plane_level_controller.h"

namespace {

constexpr Color kAccent = Palette::Red;
constexpr Vec2 kCardSize{1000, 400};
constexpr Vec2 kPhaseSize{290, 150};
constexpr float kEmblemSize = 150;
constexpr float kEndEmblemSize = 180;
constexpr float kArtShare = 0.72f;  // of its hexagon
constexpr int kInfoLines = 5;
constexpr int kBossIcons = 5;
constexpr float kBarWidth = 880;
const RewardFrameStyle kRewardSlot{.size = {190, 220}, .accent = Palette::Gold};

// A phase's button: its name, a glow that lights once it is open, a check once it is won, a lock until then.
struct PhaseParts {
    Ref<Button> button;
    Ref<SceneObject> done;
    Ref<SceneObject> lock;
};

PhaseParts PhaseButton(SceneObject& row, std::string name, Caption caption, Color color) {
    auto button = CardButton(row, std::move(name), color).Size(kPhaseSize.x, kPhaseSize.y);
    // The negative margin lets the outline reach six units past the face, so the glow frames the
    // button instead of covering its caption.
    auto glow = Picture(*button.face, "Glow", "ui/outline", color).Fill(-6);
    glow->material.glow = 30;
    glow.Add<MaterialGlowController>();
    Label(*button.face, "Label", std::move(caption), 42, color).Size(220, 60).At(0, 8);
    // Only the button is set here; the check and the lock follow as they are built. Both start
    // hidden in the same corner, so a phase should show one or the other.
    PhaseParts parts{.button = button};
    parts.done =
        HexIcon(*button.face, "Done", "icons/check", 70, Palette::Green).At(Anchor::TopRight, -12, -12).Hidden();
    auto veil = Picture(*button.face, "Lock", "ui/card", Color::Hex(0x03040E, 0.7f)).Fill(4).Hidden();
    Icon(veil, "Icon", "icons/lock", 58, Palette::Dim).At(Anchor::TopRight, -36, -36);
    parts.lock = veil;
    return parts;
}

// A stage's emblem: the art that the rules give it with its stage, in a hexagon.
Widget<Image> StageEmblem(SceneObject& parent, float size, Color color, Ref<Image>& art) {
    // The art goes out through the reference parameter, so a caller passes its own field and has
    // it wired in the same call. The boss rush icon fills the place until a stage's art is set.
    // With a share of 0.72, a hexagon of 150 holds art of 108.
    auto hexagon = Icon(parent, "Emblem", "ui/hexagon", size, color);
    art = Icon(hexagon, "Art", "icons/boss_rush", size * kArtShare, color);
    return hexagon;
}

// Runs for each object made from the stage template. It keeps its references in the frame on that
// same object, so cards do not share any state.
void BuildStageCard(SceneObject& object) {
    AsBox(object).Size(kCardSize.x, kCardSize.y);
    auto& card = object.Add<VovazuvProtocolStageFrame>();
    auto background = Card(object, "Background", kAccent).Fill();
    AddBreathing(*background);
    StageEmblem(object, kEmblemSize, kAccent, card.stageArtImage).At(Anchor::TopLeft, 100, -84);
    card.stageNameText = LeftLabel(object, "Name", "", 48).Size(730, 70).At(Anchor::TopLeft, 200, -84);

    auto row = Row(object, "Phases", 24).Size(940, kPhaseSize.y).At(Anchor::Top, 0, -250);
    const PhaseParts easy = PhaseButton(row, "Easy", Tr("Generic.Easy"), Palette::Green);
    const PhaseParts medium = PhaseButton(row, "Medium", Tr("Generic.Medium"), Palette::Gold);
    const PhaseParts hard = PhaseButton(row, "Hard", Tr("Generic.Hard"), Palette::Red);
    card.easyButton = easy.button;
    card.mediumButton = medium.button;
    card.hardButton = hard.button;
    card.easyCompletedIndicator = easy.done;
    card.mediumCompletedIndicator = medium.done;
    card.hardCompletedIndicator = hard.done;
    // Only medium and hard pass their lock on. The one made for easy stays hidden, as the card
    // gets no reference to it.
    card.mediumLockIndicator = medium.lock;
    card.hardLockIndicator = hard.lock;
    card.warningText = Label(object, "Warning", "", 34, Palette::Red).Size(900, 50).At(Anchor::Bottom, 0, 40).Hidden();

    // A stage still shut keeps its name in sight, dimmed, and shows one plate in place of its phases.
    auto lock = Picture(object, "Locked", "ui/solid", Color::Hex(0x03040E, 0.6f)).Fill(6).Hidden();
    // The overlay catches the taps, so the phase buttons beneath cannot be pressed while the stage
    // is shut.
    lock->blocksTaps = true;
    // Centred on the row of phases and a little larger, 960 by 174 against 940 by 150, so that no
    // edge of a button shows round it.
    auto plate = Inset(lock, "Plate").Size(960, kPhaseSize.y + 24).At(Anchor::Top, 0, -250);
    Icon(plate, "Icon", "icons/lock", 64, Palette::Dim).At(Anchor::Left, 90);
    card.lockLevelText = Label(plate, "Level", "", 42, Palette::Dim).Size(720, 60).At(40, 0);
    card.lockOverlay = lock;
}

void BuildMainPanel(MainScene& scene, VovazuvProtocolController& controller) {
    // The rules decide when this screen closes, so the controller is given the close button along
    // with the panel.
    auto screen = FullScreen(scene.screens, "BossRushPanel", Tr("BossRush.Title"), kAccent, Closing::ByRules);
    controller.mainPanel = screen;
    controller.closePanelButton = screen.close;
    auto list = ScrollList(*screen.body, "Stages", 30);
    controller.stageFrameContent = list.content;
    controller.stageFramePrefab = {"BossRushStage", BuildStageCard};
}

// One pop-up serves every stage and phase: its title, lines, rewards, price and button caption are
// left empty for the rules to fill.
void BuildPopUp(MainScene& scene, VovazuvProtocolController& controller) {
    auto popUp = PopUp(scene.popUps, "BossRushPhase", "", {960, 1560}, kAccent, Closing::ByRules);
    auto& phase = popUp.Add<VovazuvProtocolPopup>();
    phase.difficultyTitleText = popUp.title;
    phase.closeButton = popUp.close;
    SceneObject& body = *popUp.body;

    auto info = Inset(body, "Info").Size(860, 520).At(Anchor::Top, 0, -290);
    auto lines = Column(info, "Lines", 14).Fill(30);
    // Five rows of 80 with four gaps of 14 take 456 of the 460 that the margins leave in the
    // plate. Another line would need a taller plate.
    for (int line = 0; line < kInfoLines; ++line) {
        auto holder = Row(lines, fmt::format("Line{}", line + 1), 20).Size(800, 80).Hidden();
        Icon(holder, "Bullet", "ui/diamond", 34, kAccent);
        // The list holds the texts, but it is the row around each that is hidden. To show a line,
        // its parent must be shown, which brings the bullet too.
        phase.infoTexts.push_back(LeftLabel(holder, "Text", "", 38).Size(740, 70));
    }

    Label(body, "RewardsTitle", Tr("BossRush.FirstWin"), 40, Palette::Gold).Size(800, 60).At(Anchor::Top, 0, -610);
    // Four slots of 190 with gaps of 16 take 808 of the 880; a fifth would need 1014 and run over.
    phase.rewardFrameContent = Row(body, "Rewards", 16).Size(880, kRewardSlot.size.y).At(Anchor::Top, 0, -790);
    phase.rewardFramePrefab = RewardFrameTemplate("BossRushReward", kRewardSlot);

    auto cost = Amount(body, "Cost", "currency/gem", 48).Size(300, 70).At(Anchor::Bottom, 0, 330);
    phase.costParent = cost;
    phase.costText = cost.label;
    phase.oneTimePaymentInfoText =
        Label(body, "OneTime", "", 32, Palette::Dim).Size(700, 50).At(Anchor::Bottom, 0, 270);
    auto fight = SolidButton(body, "Fight", "", kAccent).At(Anchor::Bottom, 0, 110);
    phase.fightButton = fight;
    phase.fightButtonText = fight.label;
    controller.popup = phase;
}

// Each panel's way out starts hidden, and shows once the rewards are in.
Ref<VovazuvProtocolEndPanel> EndPanel(MainScene& scene, std::string name, Caption title, Caption line, Color color,
                                      float height) {
    auto root = Box(scene.runPanels, std::move(name)).Fill().Hidden();
    root.Add<CanvasGroup>();
    Dimmer(root);
    auto& panel = root.Add<VovazuvProtocolEndPanel>();
    auto window = WindowFrame(root, "Window", std::move(title), {920, height}, color);
    // The window frame brings its own close button. It is hidden so that the panel is left through
    // Claim or Continue.
    SetShown(window.close, false);
    SceneObject& body = *window.body;
    StageEmblem(body, kEndEmblemSize, color, panel.stageArtImage).At(Anchor::Top, 0, -120);
    Label(body, "Line", std::move(line), 38, Palette::Dim).Size(800, 110).At(Anchor::Top, 0, -280);

    auto rewards = Box(body, "Rewards").Size(860, 320).At(Anchor::Top, 0, -500);
    Label(rewards, "Title", Tr("BossRush.FirstWin"), 40, Palette::Gold).Size(800, 60).At(Anchor::Top, 0, -30);
    panel.rewardParent = rewards;
    // Half a slot's height above the bottom edge, so the slots stand on it. They take 220 of the
    // 320, which leaves room for the title above.
    panel.rewardContentParent = Row(rewards, "Slots", 16).Size(860, kRewardSlot.size.y).At(Anchor::Bottom, 0, 110);
    panel.dailyFreeRewardFramePrefab = RewardFrameTemplate("BossRushEndReward", kRewardSlot);

    panel.claimButton =
        SolidButton(body, "Claim", Tr("Generic.Claim"), Palette::Green).At(Anchor::Bottom, 0, 100).Hidden();
    // Sits in the same place as Claim, and both start hidden, so only one of them may be shown at
    // a time.
    panel.contuniueButton =
        SolidButton(body, "Continue", Tr("Generic.Continue"), Palette::Cyan).At(Anchor::Bottom, 0, 100).Hidden();
    return panel;
}

void BuildOnboarding(MainScene& scene, VovazuvProtocolController& controller) {
    auto popUp = PopUp(scene.popUps, "BossRushIntro", Tr("BossRush.IntroTitle"), {920, 1200}, kAccent);
    SceneObject& body = *popUp.body;
    HexIcon(body, "Emblem", "icons/boss_rush", 220, kAccent).At(Anchor::Top, 0, -170);
    // Room for three lines each, so that a long translation keeps the size of the others.
    auto lines = Column(body, "Lines", 15).Size(820, 420).At(Anchor::Top, 0, -560);
    // Counts from 1 because the number is part of the text's key, BossRush.Intro1 to
    // BossRush.Intro3. Three lines of 130 and two gaps of 15 fill the column's 420 exactly.
    for (int line = 1; line <= 3; ++line)
        Label(lines, fmt::format("Line{}", line), Tr(fmt::format("BossRush.Intro{}", line)), 34).Size(800, 130);
    controller.onBoardingPanel = popUp;
    controller.onboardingPlayButton = SolidButton(body, "Play", Tr("Generic.Play"), kAccent).At(Anchor::Bottom, 0, 110);
}

// Above the fight, where a campaign level shows its stages: a bar and an icon for each boss.
SceneObject& BuildDisplay(MainScene& scene, VovazuvProtocolSpawner& spawner) {
    auto display = Box(scene.modeDisplays, "BossRushDisplay").Fill().Hidden();
    auto bar = Bar(display, "BossProgress", kAccent).Size(kBarWidth, 22).At(Anchor::Top, 0, -228);
    spawner.bossProgressSlider = bar;
    for (int boss = 0; boss < kBossIcons; ++boss) {
        // Spreads the icons evenly from end to end of the bar, measured from its middle: the five
        // land at -440, -220, 0, 220 and 440. Without the cast the division would be between
        // integers and the first four would pile up at the left end. The count has to stay above
        // one, or the divisor is zero.
        const float x = kBarWidth * (static_cast<float>(boss) / (kBossIcons - 1) - 0.5f);
        auto icon = Icon(bar, fmt::format("Boss{}", boss + 1), "icons/boss", 72).At(x, 0);
        auto& state = icon.Add<VovazuvProtocolBossStageImageController>();
        state.image = icon;
        state.upcomingColor = Palette::Dim;
        state.currentColor = Palette::Red;
        state.doneColor = Palette::Green;
        state.upcomingGlowValue = 0;
        state.currentGlowValue = 40;
        state.doneGlowValue = 10;
        // Added from left to right, so an icon's index in the list is the boss's place in the
        // stage, counted from 0.
        spawner.bossStageImages.push_back(state);
    }
    return display;
}

}  // namespace

void BuildBossRush(MainScene& scene) {
    SceneObject& manager = scene.managers.AddChild("VovazuvProtocol");
    auto& controller = manager.Add<VovazuvProtocolController>();
    auto& spawner = manager.Add<VovazuvProtocolSpawner>();
    controller.stageDataList = BossRushStages();

    auto open = FeatureButton(scene.rightFeatures, "BossRushButton", Tr("BossRush.Button"), "icons/boss_rush", kAccent);
    controller.openPanelButton = open;
    BuildMainPanel(scene, controller);
    BuildPopUp(scene, controller);
    BuildOnboarding(scene, controller);
    controller.winPanel =
        EndPanel(scene, "BossRushWin", Tr("BossRush.Won"), Tr("BossRush.WonLine"), Palette::Green, 1100);
    controller.failPanel =
        EndPanel(scene, "BossRushFail", Tr("BossRush.Lost"), Tr("BossRush.LostLine"), Palette::Red, 850);
    // Both panels also join the list of result panels that the UI manager keeps. It holds scene
    // objects, hence the step from the component to its object.
    for (const Ref<VovazuvProtocolEndPanel>& panel : {controller.winPanel, controller.failPanel})
        scene.The<UIManager>().modeResultPanels.push_back(Ref<SceneObject>(panel->Object()));

    // The display was built hidden; being in this list is what ties it to the start of a fight.
    controller.uiToShowOnGameStart = {BuildDisplay(scene, spawner)};
    // A fight gives no experience, and its bosses' health lies where the bar would be.
    controller.uiToHideOnGameStart = {scene.The<PlaneLevelController>().progressSlider->Object()};
    BrekableSpawner& campaign = scene.The<BrekableSpawner>();
    // Shares the campaign's warning object instead of building a second one, so whatever moves or
    // hides it affects both modes.
    spawner.bossIncomingWarningTransform = campaign.bossIncomingWarningTransform;
}
