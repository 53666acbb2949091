/*
 * Builds the duel against a computer opponent: its arena, its screens and the numbers that balance
 * it. BuildDuel adds the mode's manager with its helper components, makes the arena, and reads the
 * balance into both. The functions after that build a screen each and store references in the
 * manager, the spawner or the game controller, whichever drives that part. Texts, flags and scores
 * are placeholders until those classes fill them. The UI manager must exist first, because the end
 * panels are added to its list.
 */
#include "content/modes/duel.h"

#include "content/liveops/reward_frame.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/space_backdrop.h"
#include "core/layers.h"
#include "core/ui/ui_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "modes/duel/ai_opponent.h"
#include "modes/duel/enemy_ai.h"
#include "modes/duel/pvp_end_panel.h"
#include "modes/duel/pvp_game_controller.h"
#include "modes/duel/pvp_mode_manager.h"
#include "modes/duel/pvp_spawner.h"
#include "modes/duel/searching_pvp_panel.h"
#include "skills/tesla/tesla_coil.h"

namespace {

constexpr Color kDuelColor = Palette::Red;
constexpr Color kPlayerColor = Palette::Cyan;
constexpr Color kOpponentColor = Palette::Red;
constexpr float kArcWidth = 0.05f;
constexpr Vec2 kFlagSize{96, 72};
constexpr float kCardWidth = 500;
constexpr int kRewardSlots = 10;

// Compares the name with that of each item type in turn. An unknown or misspelt currency throws,
// so a mistake in the data shows while the scene is built and not when a reward is claimed.
ItemType ItemTypeNamed(const std::string& name) {
    for (int index = 0; index < kItemTypeCount; ++index) {
        if (NameOf(static_cast<ItemType>(index)) == name) return static_cast<ItemType>(index);
    }
    throw JsonError("no currency called " + name);
}

// The balance of the duel: its reward track, the opponent's strength by wins, how its pilot keeps clear, and the
// spawner's curves.
void LoadBalance(PVPModeManager& manager, PVPSpawner& spawner, EnemyAI& pilot) {
    const Json& data = Assets::Data("duel");
    for (const Json& slot : data.At("rewards").Items()) {
        PVPRewardData reward{.itemType = ItemTypeNamed(slot.At("currency").String()),
                             .amount = slot.At("amount").Int()};
        // The keys and the amounts go into two lists that grow together: entry 2 of one belongs to
        // entry 2 of the other. Anything that adds to one has to add to the other.
        for (const Json& card : slot["cards"].Items()) {
            reward.cardKeys.push_back(card.At("key").String());
            reward.cardAmounts.push_back(card.At("amount").Int());
        }
        manager.rewardDataList.push_back(std::move(reward));
    }
    const Json& opponent = data.At("opponent");
    manager.enemyDPSMultipliers = opponent.At("dpsMultipliers").Floats();
    manager.enemyMoveSpeeds = opponent.At("moveSpeeds").Floats();
    // The data speaks of chances where the fields say changes; the values are copied over as they
    // are.
    manager.extraHealthChanges = opponent.At("extraHealthChances").Floats();
    manager.minusHealthChanges = opponent.At("minusHealthChances").Floats();
    manager.enemyScoreMultipliers = opponent.At("scoreMultipliers").Floats();
    // Goes to the pilot and not to the manager, because it shapes how the opponent flies and is a
    // single number, not a list by wins.
    pilot.dangerDistance = opponent.At("dangerDistance").Float();

    const Json& balls = data.At("spawner");
    // Reads a curve written as pairs: [[0, 1], [10, 2]] becomes two keys, 0 with 1 and 10 with 2.
    // The keys stay in the order written, with no sorting, so the data should list them from low
    // to high.
    auto curve = [&](std::string_view name) {
        Curve read;
        for (const Json& key : balls.At(name).Items()) read.keys.push_back({key.At(0).Float(), key.At(1).Float()});
        return read;
    };
    spawner.defaultSpawnRate = balls.At("defaultSpawnRate").Float();
    spawner.maxAngle = balls.At("maxAngle").Float();
    spawner.spawnSpeed = balls.At("spawnSpeed").Float();
    spawner.angleCurves = curve("angleCurve");
    spawner.sizeCurve = curve("sizeCurve");
    spawner.healthCurve = curve("healthCurve");
    spawner.spawnRateCurveInWave = curve("spawnRateCurveInWave");
    spawner.healthCurveInWave = curve("healthCurveInWave");
}

Widget<Image> Flag(SceneObject& parent, std::string name) {
    return Picture(parent, std::move(name), {}).Size(kFlagSize.x, kFlagSize.y);
}

// The arena: the spawner on the dividing line, with the edge that balls bounce off, the strip that takes bullets and
// the arc that shows it. All three wait for a duel.
PVPSpawner& BuildArena(MainScene& scene) {
    SceneObject& object = scene.world.AddChild("PVPSpawner");
    // The pilot sits on the spawner's own object. BuildDuel relies on that when it fetches the
    // pilot from the spawner.
    auto& ai = object.Add<EnemyAI>();
    ai.breakableLayer = Layers::Breakable;
    auto& spawner = object.Add<PVPSpawner>();

    SceneObject& line = object.AddChild("DividingLine");
    line.SetLayer(Layers::Border);
    auto& edge = line.Add<EdgeCollider>();
    // With a bounciness of 1 the edge takes no speed from a ball that strikes it.
    edge.bounciness = 1;
    auto& arc = line.Add<LineRenderer>();
    arc.width = kArcWidth;
    arc.sortingLayer = SortingLayers::Effects;
    arc.material.additive = true;
    arc.color = Palette::Violet;
    line.Add<ElectricArcRenderer>();
    line.Add<VortexController>();
    // The collider, the line and both arc components share this object, so one switch turns the
    // whole barrier on or off.
    line.SetActive(false);
    spawner.edgeCollider2D = edge;

    SceneObject& strip = object.AddChild("BulletStrip");
    strip.SetLayer(Layers::BulletDestroyer);
    auto& polygon = strip.Add<PolygonCollider>();
    // As a trigger the strip notices what enters it without acting as a wall. Like the edge above,
    // it gets no shape here; the spawner receives both colliders.
    polygon.isTrigger = true;
    strip.SetActive(false);
    spawner.bulletDestroyerCollider = polygon;
    return spawner;
}

// One side of the duel's display: a flag, a name, the health and the score, on a plate.
struct SideParts {
    Ref<Text> name;
    Ref<Image> flag;
    Ref<Text> health;
    Ref<Text> score;
};

// Serves both ends of the screen: the caller gives the edge to hang from and an offset whose sign
// points inwards, -56 from the top and 56 from the bottom. With a height of 96 this leaves 8
// between the plate and the edge.
SideParts BuildSide(SceneObject& display, std::string name, Vec2 anchor, float y, Color color) {
    // See-through, so that a plane at the edge of its half still shows.
    auto plate = Card(display, std::move(name), color).Size(1000, 96).At(anchor, 0, y);
    plate->color.a = 0.6f;
    SideParts parts;
    parts.flag = Flag(plate, "Flag").Size(80, 60).At(Anchor::Left, 80, 0);
    auto label = LeftLabel(plate, "Name", "", 40).Size(360, 60).At(Anchor::Left, 150, 0);
    parts.name = label;
    auto hearts = Box(plate, "Health").Size(150, 80).At(Anchor::Right, -330, 0);
    Icon(hearts, "Icon", "currency/heart", 56).At(Anchor::Left, 30, 0);
    // The left margin keeps the number clear of the heart, which is 56 wide, centred at 30, and so
    // ends at 58.
    parts.health = LeftLabel(hearts, "Count", "", 44).Fill({.left = 70});
    parts.score = Label(plate, "Score", "0", 60, color).Size(200, 80).At(Anchor::Right, -120, 0);
    return parts;
}

// The callers place the bar 122 from the edge. The plate ends at 104 and the bar, 20 high, begins
// at 112, so a gap of 8 stays between them.
Ref<Slider> ShareBar(SceneObject& display, std::string name, float y, Color color, Vec2 anchor) {
    return Bar(display, std::move(name), color).Size(900, 20).At(anchor, 0, y);
}

SceneObject& BuildDisplay(MainScene& scene, PVPGameController& duel) {
    auto display = Box(scene.modeDisplays, "DuelDisplay").Fill();
    // The display covers the whole screen during the duel. If it took taps, the finger that steers
    // the plane would not reach the game beneath.
    display.Add<CanvasGroup>().blocksTaps = false;

    SideParts opponent = BuildSide(display, "Opponent", Anchor::Top, -56, kOpponentColor);
    SideParts player = BuildSide(display, "Player", Anchor::Bottom, 56, kPlayerColor);
    duel.enemyNameText = opponent.name;
    duel.enemyFlagImage = opponent.flag;
    duel.enemyHealthText = opponent.health;
    duel.enemyScoreText = opponent.score;
    duel.playerNameText = player.name;
    duel.playerFlagImage = player.flag;
    duel.playerHealthText = player.health;
    duel.playerScoreText = player.score;
    duel.enemySlider = ShareBar(display, "OpponentShare", -122, kOpponentColor, Anchor::Top);
    duel.playerSlider = ShareBar(display, "PlayerShare", 122, kPlayerColor, Anchor::Bottom);

    auto clock = Timer(display, "Clock").Size(260, 70).At(Anchor::Left, 160, 0);
    clock.label->fontSize = 40;
    duel.timeText = clock.label;
    return display;
}

// The pause that seems to wait for the opponent's choice.
void BuildWaitingPanel(MainScene& scene, PVPSpawner& spawner) {
    auto panel = Box(scene.runPanels, "WaitingForOpponent").Fill().Hidden();
    panel.Add<CanvasGroup>();
    auto window = Card(panel, "Window", kOpponentColor).Size(820, 420);
    Label(window, "Title", Tr("Duel.Waiting"), 48).Size(760, 70).At(Anchor::Top, 0, -70);
    spawner.aiFlagImage = Flag(window, "Flag").At(-250, -20);
    spawner.aiName = Label(window, "Name", "", 44).Size(440, 60).At(80, 0);
    Label(window, "Choosing", Tr("Duel.Choosing"), 34, Palette::Dim).Size(440, 50).At(80, -60);
    Icon(window, "Spinner", "icons/spinner", 70, kOpponentColor).At(Anchor::Bottom, 0, 70);
    spawner.waitingForOpponentPanel = panel;
}

// One line of an end panel: a flag, a name, the score and a bar of the share, with a skull for a plane shot down.
struct EndSide {
    Ref<Image> flag;
    Ref<Text> name;
    Ref<Text> score;
    Ref<Slider> slider;
    Ref<Image> fill;
    Ref<Image> skull;
};

EndSide BuildEndSide(SceneObject& group, std::string name, float y, Color color) {
    auto row = Box(group, std::move(name)).Size(860, 190).At(0, y);
    EndSide side;
    side.flag = Flag(row, "Flag").At(Anchor::TopLeft, 60, -50);
    side.name = LeftLabel(row, "Name", "", 40).Size(460, 60).At(Anchor::TopLeft, 140, -50);
    side.score = Label(row, "Score", "0", 60, color).Size(220, 80).At(Anchor::TopRight, -110, -50);
    auto bar = Bar(row, "Share", color).Size(860, 44).At(Anchor::Bottom, 0, 40);
    // The bar is kept twice, as a slider for its value and as the fill's image, so the panel can
    // also change how the filled part looks.
    side.slider = bar;
    side.fill = bar.fill;
    // Placed over the middle of the flag and larger than it, 110 against 96 by 72, so once shown
    // it hides the flag.
    side.skull = Icon(row, "Skull", "icons/skull", 110, Palette::Red).At(Anchor::TopLeft, 60, -50).Hidden();
    return side;
}

// Victory and defeat share this layout and differ in title, accent and lower half. The panel
// starts hidden and is returned so that the caller can store it.
PVPEndPanel& BuildEndPanel(MainScene& scene, std::string name, Caption title, Color accent, bool withReward) {
    auto panel = Box(scene.runPanels, std::move(name)).Fill().Hidden();
    Dimmer(panel);
    auto window = Card(panel, "Window", accent).Size(960, 1300);
    panel.Add<CanvasGroup>();
    auto& end = panel.Add<PVPEndPanel>();
    Title(window, std::move(title), accent).Size(800, 110).At(Anchor::Top, 0, -100);

    auto group = Box(window, "Sliders").Size(880, 460).At(Anchor::Top, 0, -420);
    end.sliderTransform = group;
    EndSide player = BuildEndSide(group, "Player", 110, kPlayerColor);
    Label(group, "Versus", Tr("Duel.Versus"), 44, Palette::Dim).Size(200, 60).At(0, 0);
    EndSide opponent = BuildEndSide(group, "Opponent", -130, kOpponentColor);
    end.playerFlagImage = player.flag;
    end.playerNameText = player.name;
    end.playerScoreText = player.score;
    end.playerSlider = player.slider;
    end.playerFillImage = player.fill;
    end.playerSkull = player.skull;
    end.opponentFlagImage = opponent.flag;
    end.opponentNameText = opponent.name;
    end.opponentScoreText = opponent.score;
    end.opponentSlider = opponent.slider;
    end.opponentFillImage = opponent.fill;
    end.opponentSkull = opponent.skull;

    // Either branch sets actionButton, so the panel has one way out to handle whatever its
    // caption. The reward frame is set only here, and code that uses it must allow for a panel
    // without one.
    if (withReward) {
        end.rewardFrame = RewardFrame(window, "Reward", {.size = {220, 250}, .cardInfoButton = false}).At(0, -170);
        end.actionButton = SolidButton(window, "Claim", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 120);
    } else {
        Icon(window, "Broken", "icons/skull", 200, Palette::Dim).At(0, -170);
        end.actionButton =
            SolidButton(window, "Continue", Tr("Generic.Continue"), Palette::Cyan).At(Anchor::Bottom, 0, 120);
    }
    return end;
}

Template OpponentCard() {
    return {"OpponentCard", [](SceneObject& object) {
                // The pivot on the left makes a card's position that of its left edge, so cards
                // set 500 apart touch without overlapping. The reel gets the same width in
                // cardWidth, and the two must stay equal.
                auto card = AsBox(object).Size(kCardWidth, 300).Pivot(Anchor::Left);
                Card(card, "Frame", kOpponentColor).Fill({20, 0, 20, 0});
                auto& holder = object.Add<PVPOpponentFlagHolder>();
                holder.flagImage = Flag(card, "Flag").Size(160, 120).At(0, 50);
                holder.nameText = Label(card, "Name", "", 40).Size(420, 60).At(0, -80);
            }};
}

void BuildReel(MainScene& scene, PVPModeManager& manager) {
    // A screen of its own over deep space, since the menu goes and the duel's display comes while it runs.
    auto panel = Box(scene.popUps, "SearchingPVPPanel").Fill().Hidden();
    // An opaque ground that also takes the taps, so nothing under the search can be pressed while
    // it runs.
    Picture(panel, "Space", {}, Palette::Space).Fill()->blocksTaps = true;
    AddSky(panel, kDuelColor);
    auto& reel = panel.Add<SearchingPVPPanel>();
    reel.opponentCardPrefab = OpponentCard();
    reel.cardWidth = kCardWidth;

    // The screen comes in two halves, this one and the player's card below, each under a parent of
    // its own. The reel holds both and can move them separately.
    auto top = Box(panel, "Top").Size(1080, 700).At(Anchor::Center, 0, 0);
    auto emblem = HexIcon(top, "Emblem", "icons/duel", 220, kDuelColor).At(Anchor::Top, 0, 260);
    // Puts the halo first among its siblings, so that it is drawn behind the emblem's picture and
    // not over it.
    Halo(emblem, 420, kDuelColor).Object().SetSiblingIndex(0);
    Title(top, Tr("Duel.Searching"), kDuelColor).Size(1000, 90).At(Anchor::Top, 0, -40);
    auto window = Inset(top, "Window").Size(1080, 360).At(0, -20);
    // Cuts off what lies outside the window; without it the row of cards would run across the rest
    // of the screen.
    window.Add<ClipRect>();
    // A strip without width, fixed by its left end to the window's left edge, from which the cards
    // run to the right. With cards 500 apart, moving it to 290 - 500 * n brings card n to the
    // middle of the 1080 window: its centre is then at 290 + 250 = 540.
    auto container = Box(window, "Opponents").Size(0, 300).Pivot(Anchor::Left).At(Anchor::Left, 0, 0);
    reel.searchScrollRect = window;
    reel.opponentContainer = container;
    // The cards fade into space at the sides rather than being sliced off by the screen's edges.
    Picture(window, "Fade", "ui/side_fade", Palette::Space).Fill();
    // Belongs to the top part and not to the strip, so it stands still while the cards pass, and
    // the window's clipping does not trim its 380 height to 360.
    Picture(top, "Marker", "ui/outline", kDuelColor).Size(kCardWidth, 380).At(0, -20);
    Label(top, "Versus", Tr("Duel.Versus"), 64, Palette::Gold).Size(200, 90).At(Anchor::Bottom, 0, 20);
    reel.topPart = top;

    auto bottom = Box(panel, "Bottom").Size(1080, 400).At(Anchor::Center, 0, 0);
    // Hangs 560 below the middle, outside its parent's 400 height. The parent is only a handle to
    // move the card by.
    auto you = Card(bottom, "Player", kPlayerColor).Size(600, 200).At(0, -560);
    reel.playerFlagImage = Flag(you, "Flag").At(Anchor::Left, 90, 0);
    reel.playerNameText = LeftLabel(you, "Name", "", 42).Size(400, 60).At(Anchor::Left, 170, 0);
    reel.bottomPart = bottom;
    manager.searchingPVPPanel = reel;
}

Template Heart(Color color, float glow) {
    // The colour and the glow are captured by value because the builder runs after this function
    // has returned, when references to its parameters would be dead. The name comes from the whole
    // part of the glow, Heart20 and Heart0 here, so two hearts with equal glow would share a name.
    return {"Heart" + std::to_string(static_cast<int>(glow)), [color, glow](SceneObject& object) {
                auto heart = AsBox(object).Size(100, 100);
                auto& icon = object.Add<Image>();
                icon.sprite = "currency/heart";
                icon.color = color;
                icon.material.glow = glow;
                icon.material.glowColor = Palette::Red;
                (void)heart;
            }};
}

void BuildPeriodPanel(MainScene& scene, PVPModeManager& manager) {
    auto screen = FullScreen(scene.screens, "PVPModePanel", Tr("Duel.Title"), kDuelColor, Closing::ByRules);
    // The panel closes by rules, so its button needs a handler of its own: the manager decides
    // what leaving the page does.
    screen.close->OnClick.Add(&manager, &PVPModeManager::OnClosePVPModePanelButtonClicked);
    manager.pvpModePanel = screen;
    SceneObject& body = *screen.body;

    // From the top: the emblem, the standing, the track of rewards on its plate, and the clock just over the button.
    auto hero = HexIcon(body, "Emblem", "icons/duel", 280, kDuelColor).At(Anchor::Top, 0, -190);
    Halo(hero, 600, kDuelColor).Object().SetSiblingIndex(0);
    Label(body, "Subtitle", Tr("Duel.Subtitle"), 38, Palette::Dim).Size(900, 54).At(Anchor::Top, 0, -380);

    auto stats = Card(body, "Progress", kDuelColor).Size(960, 190).At(Anchor::Top, 0, -530);
    Label(stats, "WinsCaption", Tr("Duel.Wins"), 32, Palette::Dim).Size(300, 44).At(Anchor::Left, 210, 42);
    manager.winCountText = Label(stats, "Wins", "", 68).Size(300, 84).At(Anchor::Left, 210, -30);
    Label(stats, "LivesCaption", Tr("Duel.Losses"), 32, Palette::Dim).Size(360, 44).At(Anchor::Right, -230, 42);
    auto hearts = Row(stats, "Hearts", 16).Size(360, 100).At(Anchor::Right, -230, -30);
    // The row starts empty. The manager gets it together with the two templates, a bright heart
    // and the same shape dark and without glow, to fill it according to the losses.
    manager.failHeartsContent = hearts;
    manager.availableHeartPrefab = Heart(Palette::Red, 20);
    manager.failHeartPrefab = Heart(Palette::Edge, 0);

    auto plate = Panel(body, "Track").Size(1000, 600).At(Anchor::Top, 0, -970);
    Label(plate, "RewardsCaption", Tr("Duel.Rewards"), 38).Size(900, 54).At(Anchor::Top, 0, -56);
    // Five slots of 176 with four gaps of 14 take 936 of the 940, and two rows of 206 with one gap
    // take 426 of the 440. The ten slots just fit, so a longer track needs smaller frames or a
    // larger plate.
    auto track = Grid(plate, "Rewards", 5, {176, 206}, 14).Size(940, 440).Pivot(Anchor::Top).At(Anchor::Top, 0, -110);
    for (int slot = 0; slot < kRewardSlots; ++slot) {
        // Frame 0 is called Win1: the list counts from 0 and the names from 1. The number of
        // frames is fixed here while the rewards come from the data, so the two have to be changed
        // together.
        manager.rewardFrames.push_back(
            RewardFrame(track, "Win" + std::to_string(slot + 1), {.size = {176, 206}, .cardInfoButton = false}));
    }

    auto period = Timer(body, "ModeTimer").At(Anchor::Bottom, 0, 440);
    Label(period, "Caption", Tr("Duel.PeriodEnds"), 30, Palette::Dim).Size(420, 44).At(Anchor::Top, 0, 30);
    manager.modeTimerParent = period;
    manager.modeTimerText = period.label;
    // Lies exactly where the period's clock does, with its icon dimmed to tell them apart. Only
    // one of the two parents should be visible at a time.
    auto cooldown = Timer(body, "CooldownTimer").At(Anchor::Bottom, 0, 440);
    Label(cooldown, "Caption", Tr("Duel.NextPeriod"), 30, Palette::Dim).Size(420, 44).At(Anchor::Top, 0, 30);
    cooldown.icon->color = Palette::Dim;
    manager.cooldownTimerParent = cooldown;
    manager.cooldownTimerText = cooldown.label;

    // The message, the start button and the fight button share one place above the bottom edge.
    // The manager holds all three so that it can show the one that suits the state of the period.
    auto info = Inset(body, "FightInfo").Size(900, 120).At(Anchor::Bottom, 0, 190);
    manager.fightInfoParent = info;
    manager.fightInfoText = Label(info, "Message", "", 38, Palette::Gold).Fill(16);

    auto start = SolidButton(body, "StartPeriod", Tr("Duel.Start"), Palette::Green).At(Anchor::Bottom, 0, 190);
    auto price = Label(*start.face, "Price", "", 40, kWhite).Size(160, 56).At(Anchor::Top, 30, 50);
    Icon(price, "Gem", "currency/gem", 48).At(Anchor::Left, -20, 0);
    start.OnClick(manager, &PVPModeManager::OnStartModeButtonClicked);
    manager.startModeButton = start;
    // This is the price on the button, not its caption: the word for starting is fixed, and only
    // the number of gems is filled in later.
    manager.startModeButtonText = price;

    auto fight = SolidButton(body, "Fight", Tr("Duel.Fight"), kDuelColor).At(Anchor::Bottom, 0, 190);
    Icon(*fight.face, "Icon", "icons/fight", 70, Palette::Space).At(Anchor::Left, 70, 0);
    fight.OnClick(manager, &PVPModeManager::OnFightButtonClicked);
    manager.fightButton = fight;
}

void BuildOnboarding(MainScene& scene, PVPModeManager& manager) {
    auto popUp =
        PopUp(scene.popUps, "PVPOnboarding", Tr("Duel.OnboardingTitle"), {900, 1200}, kDuelColor, Closing::ByRules);
    manager.onBoardingPanel = popUp;
    SceneObject& body = *popUp.body;
    const std::array lines{"Duel.Onboarding1", "Duel.Onboarding2", "Duel.Onboarding3", "Duel.Onboarding4"};
    const std::array icons{"icons/duel", "icons/fight", "icons/clock", "icons/trophy"};
    // Line and icon pair up by index, and the number of lines drives the loop. An icon list that
    // fell short would throw at the checked access.
    for (int index = 0; index < Count(lines); ++index) {
        // Each line sits 190 below the last: -100, -290, -480 and -670.
        const float y = -100 - 190.0f * static_cast<float>(index);
        Icon(body, std::string("Icon") + std::to_string(index), icons.at(index), 90, kDuelColor)
            .At(Anchor::TopLeft, 90, y);
        LeftLabel(body, std::string("Line") + std::to_string(index), Tr(lines.at(index)), 34)
            .Size(640, 150)
            .At(Anchor::TopLeft, 170, y);
    }
    auto play = SolidButton(body, "Continue", Tr("Duel.Got"), kDuelColor).At(Anchor::Bottom, 0, 100);
    play.OnClick(manager, &PVPModeManager::OnOnboardingPlayClicked);
    manager.onboardingPlayButton = play;
    // Closing the pop-up runs the same handler as its button, so both ways out count as having
    // read it and lead to the same next step.
    popUp.close->OnClick.Add(&manager, &PVPModeManager::OnOnboardingPlayClicked);
}

}  // namespace

void BuildDuel(MainScene& scene) {
    auto& manager = scene.AddManager<PVPModeManager>();
    SceneObject& object = manager.Object();
    object.Add<AIStatModifier>();
    object.Add<AISkillController>();
    object.Add<AIDroneController>();
    object.Add<AIVisualController>();
    auto& duel = object.Add<PVPGameController>();

    PVPSpawner& spawner = BuildArena(scene);
    // Needs the arena to be built, since the balance is written into the spawner and the pilot as
    // well as the manager. The pilot is used without a check, so BuildArena must have put one on
    // the spawner's object.
    LoadBalance(manager, spawner, *spawner.Get<EnemyAI>());

    auto button = FeatureButton(scene.rightFeatures, "DuelButton", Tr("Duel.Button"), "icons/duel", kDuelColor);
    button.OnClick(manager, &PVPModeManager::OnOpenPVPModePanelButtonClicked);
    manager.openPVPModePanelButton = button;

    BuildPeriodPanel(scene, manager);
    BuildOnboarding(scene, manager);
    BuildReel(scene, manager);
    // The display is not hidden when built, unlike the panels. It is listed among the gameplay
    // elements, through which the manager can reach it.
    manager.pvpGameplayElements.push_back(BuildDisplay(scene, duel));
    BuildWaitingPanel(scene, spawner);
    manager.winPanel = BuildEndPanel(scene, "PVPWinPanel", Tr("Duel.Victory"), Palette::Gold, true);
    manager.failPanel = BuildEndPanel(scene, "PVPFailPanel", Tr("Duel.Defeat"), Palette::Red, false);
    manager.staticCurrencyPanel = scene.topBar;
    // The manager gets the menu as something to hide, while the top bar goes to it separately, so
    // the two can be handled apart.
    manager.uiToHide = {scene.menuPanel};
    // The UI manager's list holds scene objects and the manager's fields hold components, so each
    // panel is added through its object. A further end panel would have to join this list too.
    for (const Ref<PVPEndPanel>& panel : {manager.winPanel, manager.failPanel})
        scene.The<UIManager>().modeResultPanels.push_back(Ref<SceneObject>(panel->Object()));
}
