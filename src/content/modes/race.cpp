/*
 * Assembles the race mode's interface and hands its pieces to the manager and the spawner that run
 * it. BuildRace creates those two first, because the widgets built afterwards are stored in their
 * fields. The builders only lay things out: much of the text starts empty and many panels start
 * hidden, to be filled and shown while the game runs. One step waits until the whole scene is
 * built, since it looks up a pop-up that the offers' code creates.
 */
#include "content/modes/race.h"

#include "content/liveops/reward_frame.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/space_backdrop.h"
#include "core/effects/glow_controllers.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/idle_motion.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/leaderboard_player_info.h"
#include "modes/race/endless_wave_buttons.h"
#include "modes/race/endless_wave_manager.h"
#include "modes/race/endless_wave_spawner.h"
#include "progression/cards/card_information_panel.h"
#include "skills/plane_level_controller.h"

namespace {

constexpr Color kRaceColor = Palette::Orange;
// With kRowSpacing added, one row takes 170 + 18 = 188 units of the list's height. The offsets in
// RowView are fixed numbers chosen for this size, so a change here means going through them too.
constexpr Vec2 kRowSize{940, 170};
constexpr float kRowSpacing = 18;

// The race's two dates are stored under keys that end with this name, so it must never change: a new name would
// forget every race in progress.
constexpr char kManagerObjectName[] = "EndlessWaveManager";

// Copies the race's tuning from the "race" data into the spawner. The field called
// defaultSpawnRate receives a number of seconds between balls, so a larger value there means a
// longer gap. Two of the curves are read by draw and two by wave.
void ReadBalance(EndlessWaveSpawner& spawner) {
    const Json& data = Assets::Data("race");
    spawner.defaultSpawnRate = data.At("secondsBetweenBalls").Float();
    spawner.brekableSizeAnimationCurve = Assets::ReadCurve(data.At("sizeByDraw"));
    spawner.brekableHealthAnimationCurve = Assets::ReadCurve(data.At("healthByDraw"));
    spawner.waveHealthCurve = Assets::ReadCurve(data.At("healthOverWave"));
    spawner.waveSpawnCurve = Assets::ReadCurve(data.At("rateOverWave"));
}

// The spawner gets both texts, to write and show, while the manager gets only the small label,
// listed beside the level bar. The level controller must already be in the scene with its
// progressSlider set, because that slider is used at once.
void BuildWaveDisplay(MainScene& scene, EndlessWaveSpawner& spawner, EndlessWaveManager& race) {
    // Under the coin counter, clear of the level bar and of the banner's path.
    auto label =
        Label(scene.modeDisplays, "WaveLabel", "", 46, kRaceColor).Size(260, 70).At(Anchor::TopRight, -160, -190);
    label->material.glow = 10;
    label.Hidden();
    spawner.fixedWaveText = label;
    race.gamePanelElements.push_back(label);
    // A run of the race gives no experience: its cards come with the waves.
    race.gamePanelElements.push_back(scene.The<PlaneLevelController>().progressSlider->Object());

    // Flies in from the left at four fifths of the height, and out to the right.
    auto banner = Title(scene.modeDisplays, "", kRaceColor).Size(900, 160).Pivot(Anchor::Center);
    banner->fontSize = 100;
    // Both anchors sit in the lower left corner and the pivot is the centre, so the position is
    // that of the banner's middle, measured from that corner. At 900 wide it is wholly off the
    // left side once x is -450 or less.
    banner.Rect().SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft);
    banner->Object().name = "WaveBanner";
    // Ruled above and below, with a flag at each end, so that the number reads as an event of the race.
    for (Vec2 edge : {Anchor::Top, Anchor::Bottom}) Picture(banner, "Edge", {}, kRaceColor).Size(780, 5).At(edge);
    // The ruled edges are 780 wide and so reach 390 to either side; flags centred at 380 cover
    // their ends.
    for (float x : {-380.0f, 380.0f})
        HexIcon(banner, "Flag", "icons/race", 110, kRaceColor).At(x, 0).Add<IdleMotion>().pulse = 0.06f;
    banner.Hidden();
    spawner.waveText = banner;
}

// Builds one leaderboard row and returns its view component, not the bare object, so that the
// caller can store it in playerInfos. The texts stay empty until the view is given a player. The
// index only goes into the object's name: a row's place in the list comes from the order of
// creation.
Widget<LeaderboardPlayerInfo> RowView(SceneObject& list, int index) {
    auto row = Picture(list, "Row" + std::to_string(index), "ui/panel").Size(kRowSize.x, kRowSize.y);
    auto& view = row.Add<LeaderboardPlayerInfo>();
    view.defaultSprite = "ui/panel";
    view.playerSprite = "ui/row_player";
    // Indices 0 to 2 are the only ones with a colour, gold first.
    view.colorList = {Palette::Gold, Color::Hex(0xD8E2FF), Palette::Orange};
    view.holder = Box(row, "Holder").Fill();
    SceneObject& holder = *view.holder;
    view.playerOrderText = Label(holder, "Place", "", 52).Size(110, 110).At(Anchor::Left, 80);
    view.playerFlagImage = Icon(holder, "Flag", {}, 84).At(Anchor::Left, 200);
    view.playerNameText = LeftLabel(holder, "Name", "", 42).Size(380, 80).At(Anchor::Left, 270);
    view.playerScoreText = Label(holder, "Score", "", 52).Size(170, 90).At(Anchor::Right, -110);
    Icon(holder, "Waves", "icons/race", 56, kRaceColor).At(Anchor::Right, -230);
    view.gainedTrophyText = Label(holder, "Gain", "", 40, Palette::Green).Size(150, 56).At(Anchor::Right, -110, 50);
    view.gainedTrophyText->Object().SetActive(false);
    view.orderImage = Icon(holder, "OrderArrow", "icons/arrow_up", 44).At(Anchor::Left, 145, 45).Hidden();
    view.upArrow = "icons/arrow_up";
    view.downArrow = "icons/arrow_down";
    // A child of the arrow's own object, so the number appears and disappears together with the
    // arrow.
    view.orderChangeText = Label(view.orderImage->Object(), "Change", "", 30).Size(60, 40).At(Anchor::Right, 34);
    // Attached to the row and not to the holder, after it, so it lies over the row's contents and
    // is unaffected when the holder alone is moved or hidden.
    view.shine = Picture(row, "Shine", "ui/panel", kWhite.WithAlpha(0.35f)).Fill().Hidden();
    return Widget(view);
}

// Three layers share the screen's body: the standings with the start button, the entry page for a
// new race, and the syncing cover. The last two start hidden, and the manager receives a reference
// to each.
void BuildBoard(MainScene& scene, EndlessWaveManager& race) {
    auto screen = FullScreen(scene.screens, "RaceBoard", Tr("Race.Title"), kRaceColor, Closing::ByRules);
    race.panel = screen.Add<CanvasGroup>();
    screen.close->Object().Add<EndlessWaveCloseButton>();
    SceneObject& body = *screen.body;

    auto timer = Timer(body, "RaceTimer").At(Anchor::Top, 0, -50);
    race.timerText = timer.label;

    // The insets keep the rows clear of the timer above and the start button below; if either is
    // moved or resized, change these as well.
    auto list = ScrollList(body, "Rows", kRowSpacing).Fill({.top = 110, .bottom = 300});
    race.scrollRect = list;
    race.content = list.content->Get<LinearLayout>();
    // All rows are made once, here, and the count is the manager's own constant, so entry i of
    // playerInfos is the object "Row" + i.
    for (int index = 0; index < EndlessWaveManager::kRowCount; ++index)
        race.playerInfos.push_back(RowView(*list.content, index));

    auto start = SolidButton(body, "StartRun", Tr("Race.Start")).Size(560, 170).At(Anchor::Bottom, 0, 150);
    auto& button = start.Add<EndlessWaveStartButton>();
    start.background->Object().Add<UIGlowController>();
    auto cost = Amount(*start.face, "Cost", "currency/gem", 40).Size(220, 60).At(Anchor::Top, 0, 40);
    // The parent is the whole amount, icon included, and the text is only its number, so the price
    // can be hidden as one piece or rewritten alone.
    button.costParent = cost;
    button.costText = cost.label;
    button.costIncreaseText = Label(start, "CostRises", Tr("Race.CostRises"), 30, Palette::Dim)
                                  .Size(760, 50)
                                  .At(Anchor::Bottom, 0, -50)
                                  .Hidden();
    button.extraVisuals.push_back(Halo(*start.face, 360, kRaceColor).Object());
    race.endlessWaveStartButton = button;

    auto entry = Box(body, "NewRace").Fill({.top = 110, .bottom = 60}).Hidden();
    race.newEndlessWaveTransform = entry;
    // One column down the middle of the screen: the emblem, what the race is, what it pays, and the way in.
    Halo(entry, 1100, kRaceColor).At(0, 420);
    // Offsets run from the middle of the page. The emblem spans 670 down to 170 and the pitch
    // below it 160 down to -120, so only 10 units separate them: enlarging either makes them
    // overlap.
    HexIcon(entry, "Emblem", "icons/race", 500, kRaceColor).At(0, 420);
    Label(entry, "Pitch", Tr("Race.Pitch"), 46).Size(880, 280).At(0, 20);
    auto prizes = Row(entry, "Prizes", 50).Size(760, 210).At(0, -270);
    const std::pair<const char*, Color> kPrizes[] = {{"currency/gem_pile", Palette::Magenta},
                                                     {"currency/card", Palette::Cyan},
                                                     {"currency/boss_cell", Palette::Green}};
    for (const auto& [prize, accent] : kPrizes) Icon(Card(prizes, "Prize", accent).Size(200, 200), "Icon", prize, 130);
    race.newEndlessWaveStartButton = SolidButton(entry, "EnterRace", Tr("Race.Enter")).Size(780, 170).At(0, -580);

    // Added last, so that it lies over both the rows and the entry page. Its CanvasGroup goes to
    // the manager, which lets the dimmer, spinner and caption be treated as one.
    auto cover = Box(body, "Syncing").Fill().Hidden();
    race.syncPanel = cover.Add<CanvasGroup>();
    Dimmer(cover, 0.9f);
    Icon(cover, "Spinner", "icons/spinner", 150, kRaceColor).At(0, 60);
    Label(cover, "Caption", Tr("Race.Syncing"), 42, Palette::Dim).Size(700, 70).At(0, -80);
}

// Makes one of two separate panels: with `found` false the search and its spinner, with `found`
// true the green check. The caption arrives as a translation key and is translated here, unlike
// the titles handed to the kit, which are translated by the caller.
Ref<SceneObject> Matchmaking(MainScene& scene, std::string name, const std::string& captionKey, bool found) {
    auto panel = Box(scene.popUps, std::move(name)).Fill().Hidden();
    // A screen of its own over deep space, so that nothing of the entry page shows through its caption.
    Picture(panel, "Space", {}, Palette::Space).Fill()->blocksTaps = true;
    AddSky(panel, kRaceColor);
    Halo(panel, 900, kRaceColor).At(0, 150);
    HexIcon(panel, "Emblem", found ? "icons/check" : "icons/race", 300, found ? Palette::Green : kRaceColor).At(0, 150);
    // Centred on the emblem and larger than it, 440 against 300, so it shows as a ring reaching 70
    // units beyond it on each side.
    if (!found) Icon(panel, "Spinner", "icons/spinner", 440, kRaceColor.WithAlpha(0.6f)).At(0, 150);
    Title(panel, Tr(captionKey), found ? Palette::Green : Palette::Text).Size(940, 140).At(0, -160);
    Label(panel, "Note", Tr("Race.MatchNote"), 36, Palette::Dim).Size(800, 70).At(0, -280);
    return panel;
}

// Builds either result from the same component, with `onPodium` choosing the colours, the medal
// and the wording. The returned reference is to a component that belongs to the pop-up's object.
EndlessWavePopUp& ResultPopUp(MainScene& scene, std::string name, bool onPodium) {
    const Color accent = onPodium ? Palette::Gold : Palette::Dim;
    auto popUp = PopUp(scene.popUps, std::move(name), Tr(onPodium ? "Race.Won" : "Race.Over"), {940, 1240}, accent,
                       Closing::ByRules);
    auto& result = popUp.Add<EndlessWavePopUp>();
    SceneObject& body = *popUp.body;
    Halo(body, 700, accent).At(Anchor::Top, 0, -190);
    HexIcon(body, "Medal", onPodium ? "icons/crown" : "icons/medal", 230, accent).At(Anchor::Top, 0, -190);
    result.orderText = Title(body, "", accent).Size(500, 150).At(Anchor::Top, 0, -400);
    result.nametext = Label(body, "Name", "", 44).Size(760, 70).At(Anchor::Top, 0, -500);
    // Both have room for the winner's three rewards; a place off the podium is shown none of them.
    auto slots = Row(body, "Rewards", 40).Size(860, 240).At(Anchor::Top, 0, -700);
    for (int slot = 0; slot < 3; ++slot)
        result.dailyFreeRewardFrames.push_back(RewardFrame(slots, "Reward" + std::to_string(slot)));
    // Stands at the same height as the reward row, -700, and fills the space that the unused
    // frames leave.
    if (!onPodium)
        Label(body, "Consolation", Tr("Race.TryAgain"), 40, Palette::Dim).Size(800, 200).At(Anchor::Top, 0, -700);
    result.claimButton =
        SolidButton(body, "Claim", Tr(onPodium ? "Generic.Claim" : "Generic.Continue")).At(Anchor::Bottom, 0, 110);
    // Leaving by the close button runs the claim handler too, so a player cannot dismiss the
    // result without going through it.
    popUp.close->OnClick.Add(&result, &EndlessWavePopUp::ClaimButtonPressed);
    return result;
}

void BuildMenuEntry(MainScene& scene, EndlessWaveManager& race) {
    // Its caption is the race's status, which the rules write.
    auto button = FeatureButton(scene.rightFeatures, "RaceButton", "", "icons/race", kRaceColor);
    race.endlessWaveMenuButton = button;
    race.mainMenuText = button.label;
    // The manager is looked up when the button is tapped, so the handler keeps no reference to
    // `race`.
    button.OnClick(*button, [] { EndlessWaveManager::Instance()->OpenPanel(); });
}

}  // namespace

void BuildRace(MainScene& scene) {
    // Created by hand under the fixed name instead of through AddManager, because the saved dates
    // depend on what this object is called.
    auto& race = scene.managers.AddChild(kManagerObjectName).Add<EndlessWaveManager>();
    auto& spawner = scene.AddManager<EndlessWaveSpawner>();
    ReadBalance(spawner);

    BuildMenuEntry(scene, race);
    BuildBoard(scene, race);
    BuildWaveDisplay(scene, spawner, race);
    race.findingOpponentsPanel = Matchmaking(scene, "FindingOpponents", "Race.Finding", false);
    race.findOpponentPanel = Matchmaking(scene, "OpponentsFound", "Race.Found", true);
    race.endOfWinPanel = ResultPopUp(scene, "RaceWinPopUp", true);
    race.endOfFailPanel = ResultPopUp(scene, "RaceFailPopUp", false);
    race.staticCurrencyPanel = scene.topBar;

    // The menu's promotion of the race holds back its ways out for a moment, so that a tap meant for the menu
    // does not close it unread.
    scene.WhenBuilt([&scene] {
        // Nothing happens when no such pop-up exists. The name must match the one given in
        // ChampionsRushPromotion.
        const Ref<SceneObject> promotion = scene.popUps.FindChild("ChampionsRushOffer");
        if (!promotion) return;
        auto& guard = promotion->Add<ChampionsRushPopUp>();
        // These are paths of object names inside the pop-up, and "Continue" is the name its button
        // gets there. A renamed control is skipped without any error and simply loses its delay.
        for (const char* control : {"Window/Close", "Window/Body/Continue"})
            if (const Ref<SceneObject> found = promotion->FindChild(control))
                guard.startCloseTransforms.push_back(found);
    });
}
