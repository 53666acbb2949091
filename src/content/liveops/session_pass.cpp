/*
 * Builds the season pass: its two managers, the button on the main page and the full screen with a
 * reward track and a task list. The builders only lay out widgets and store them in fields of
 * SessionPassUIController, SeasonTaskPanelController and the row components, so texts start blank
 * and many parts start hidden. Level frames and task rows are not built here but handed over as
 * prefabs. BuildSessionPass sets up the managers and their data first, then the button and the
 * screen.
 */
#include "content/liveops/session_pass.h"

#include "content/liveops/reward_frame.h"
#include "content/liveops/session_pass_data.h"
#include "content/monetization/purchase_frame.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/pass/session_pass_ui_controller.h"
#include "liveops/season/season_task_manager.h"
#include "liveops/season/season_task_panel.h"
#include "monetization/store/iap_frame.h"

using namespace SeasonPass::Tasks;

namespace {

constexpr Color kPassColor = Palette::Violet;
constexpr Color kPremiumColor = Palette::Gold;
// Tall enough for two slots and a mark below them: the free slot is centred 676 down and 236 high,
// so it ends at 794, and the arrow at the foot begins at 812.
constexpr Vec2 kLevelFrameSize{240, 870};
// Under the level's badge and bar: a line that names the row, then the row's slot.
constexpr float kPremiumCaptionY = -222, kPremiumY = -360, kFreeCaptionY = -540, kFreeY = -676;
constexpr Vec2 kSlotSize{210, 236};
constexpr Vec2 kTaskRowSize{980, 210};

// A reward slot with the tap that claims it, shown only while there is something to claim.
Ref<Button> ClaimTap(SceneObject& slot, std::string name) {
    auto tap = TapArea(slot, std::move(name)).Fill().Hidden();
    return tap;
}

// A hexagon that holds a number in place of an icon.
Widget<Image, IconAndLabel> NumberHex(SceneObject& parent, std::string name, float size, float fontSize) {
    // The hexagon is made without a sprite and its icon is switched off. The number goes into the
    // widget's label, so callers take `.label` to get the text they must fill.
    auto hex = HexIcon(parent, std::move(name), {}, size, kPassColor);
    hex.icon->Object().SetActive(false);
    hex.label = Label(hex, "Number", "", fontSize).Fill(size * 0.1f);
    return hex;
}

// Runs once for each object made from the level prefab, so it must not rely on anything that
// belongs to one level.
void BuildLevelFrame(SceneObject& object) {
    AsBox(object).Size(kLevelFrameSize.x, kLevelFrameSize.y);
    auto& frame = object.Add<SessionPassLevelFrame>();
    frame.badgeEnabledColor = kPassColor;
    frame.badgeDisabledColor = Palette::Dim;

    auto badge = NumberHex(object, "Badge", 120, 44).At(Anchor::Top, 0, -70);
    frame.levelBadgeImage = badge;
    frame.levelNumberText = badge.label;
    // The bar is 20 wider than the frame and reaches 10 past each side. With 24 between frames in
    // the track, neighbouring bars stop 4 short of each other and read as one line.
    frame.progressBarFill =
        Bar(object, "Progress", kPassColor).Size(kLevelFrameSize.x + 20, 22).At(Anchor::Top, 0, -160);

    // The info tap is left out of both slots, because it would fill the same area as the claim tap
    // added on top.
    auto premium = RewardFrame(object, "Premium", {.size = kSlotSize, .accent = kPremiumColor, .cardInfoButton = false})
                       .At(Anchor::Top, 0, kPremiumY);
    frame.premiumRewardFrame = premium;
    frame.premiumBadge = Icon(premium, "Crown", "icons/crown", 56, kPremiumColor).At(Anchor::TopRight, -24, -24);
    frame.premiumRewardButton = ClaimTap(premium, "ClaimPremium");

    auto free = RewardFrame(object, "Free", {.size = kSlotSize, .accent = Palette::Green, .cardInfoButton = false})
                    .At(Anchor::Top, 0, kFreeY);
    frame.freeRewardFrame = free;
    frame.freeRewardButton = ClaimTap(free, "ClaimFree");

    // The field takes an up arrow at the foot of the frame, not a padlock.
    frame.lockTransform = Icon(object, "Here", "icons/arrow_up", 56, Palette::Cyan).At(Anchor::Bottom, 0, 30).Hidden();
}

void BuildTaskRow(SceneObject& object, Color accent) {
    constexpr float kRightColumn = 170;  // from the row's right edge to the middle of the reward and its button
    AsBox(object).Size(kTaskRowSize.x, kTaskRowSize.y);
    Card(object, "Background", accent).Fill();
    auto& row = object.Add<SeasonTaskFrame>();
    row.titleText = LeftLabel(object, "Title", "", 38).Size(600, 56).Pivot(Anchor::Left).At(Anchor::TopLeft, 40, -50);
    auto bar = Bar(object, "Progress", accent).Size(420, 44).Pivot(Anchor::Left).At(Anchor::BottomLeft, 40, 60);
    row.progressFillImage = bar;
    row.progressText = bar.label;

    // Fits between the bar and the right column: the bar has a left pivot and runs from 40 to 460,
    // while this amount is centred at 560 and 150 wide, so it starts at 485.
    auto xp = Amount(object, "XP", "icons/star", 36).Size(150, 56).At(Anchor::BottomLeft, 560, 60);
    xp.icon->color = kPassColor;
    row.xpRewardText = xp.label;
    auto coins = Amount(object, "Coins", "currency/coin", 36).Size(150, 56).At(Anchor::TopRight, -kRightColumn, -50);
    // The parent holds icon and number together, so a task without coins can lose both in one
    // step.
    row.coinParent = coins;
    row.coinText = coins.label;

    // Its top is 72 + 56 = 128 above the row's foot, and the coins end 132 above it, so a taller
    // button would run into them.
    auto claim =
        SolidButton(object, "Claim", Tr("Generic.Claim")).Size(240, 112).At(Anchor::BottomRight, -kRightColumn, 72);
    claim.label->fontSize = 44;
    row.claimButton = claim;
    // Stands in the same column as the Claim button and overlaps it, so the two must not be shown
    // together.
    row.claimedIndicator =
        Icon(object, "Claimed", "icons/check", 90, Palette::Green).At(Anchor::Right, -kRightColumn, -10).Hidden();
}

// Gives back two things: the timer's text as the result, and the header's box through `header`, so
// that the panel can switch off the whole line and not just its time.
Ref<Text> TaskHeader(SceneObject& list, std::string name, Caption caption, Ref<SceneObject>& header) {
    auto box = Box(list, std::move(name)).Size(kTaskRowSize.x, 110);
    header = box;
    LeftLabel(box, "Title", std::move(caption), 44, Palette::Text)
        .Size(500, 60)
        .Pivot(Anchor::Left)
        .At(Anchor::Left, 20);
    return Timer(box).At(Anchor::Right, -220).label;
}

void BuildHeader(SceneObject& body, SessionPassUIController& screen) {
    auto header = Card(body, "Header", kPassColor).Size(1000, 270).At(Anchor::Top, 0, -270);
    screen.levelText = NumberHex(header, "Level", 170, 60).At(Anchor::Left, 120, 0).label;
    screen.seasonTitleText =
        LeftLabel(header, "Season", "", 48).Size(360, 64).Pivot(Anchor::Left).At(Anchor::TopLeft, 240, -70);
    screen.remainingTimeText = Timer(header).Size(330, 64).At(Anchor::TopRight, -195, -70).label;
    auto bar = Bar(header, "XP", kPassColor).Size(700, 52).Pivot(Anchor::Left).At(Anchor::BottomLeft, 240, 80);
    screen.xpProgressBarImage = bar;
    screen.xpText = bar.label;
}

void BuildTrack(SceneObject& body, SessionPassUIController& screen) {
    // Centred 900 down and 900 high, the track runs from 450 to 1350 below the top of its page.
    // The header above ends at 405.
    auto track = ScrollRow(body, "Track", 24).Size(1000, kLevelFrameSize.y + 30).At(Anchor::Top, 0, -900);
    // The rows are named where they begin, and the names stay as the track scrolls.
    LeftLabel(track, "PremiumRow", Tr("Pass.Premium"), 32, kPremiumColor)
        .Size(400, 44)
        .At(Anchor::TopLeft, 30, kPremiumCaptionY);
    // Caption heights are measured from the top of the track, slot heights from the top of a level
    // frame. If one moves, move the other with it, or the captions will no longer sit above their
    // slots.
    LeftLabel(track, "FreeRow", Tr("Pass.Free"), 32, Palette::Green)
        .Size(400, 44)
        .At(Anchor::TopLeft, 30, kFreeCaptionY);
    screen.scrollRect = track;
    screen.scrollContent = track.content;
    // No frame is made yet: the levels are read only once every area is built, so the screen gets
    // the means to make them.
    screen.levelFramePrefab = {"Level", BuildLevelFrame};
}

// The card at the foot of the track: a crown, a title and a note, with room for a price on the right when `textWidth`
// leaves it.
Widget<Image> PremiumCard(SceneObject& body, std::string name, Caption title, Caption note, Color titleColor,
                          float textWidth) {
    // Both premium cards use this one place, so the caller must keep one of them hidden.
    auto card = Card(body, std::move(name), kPremiumColor).Size(1000, 230).At(Anchor::Bottom, 0, 150);
    Halo(card, 220, kPremiumColor).At(Anchor::Left, 110);
    Icon(card, "Crown", "icons/crown", 130, kPremiumColor).At(Anchor::Left, 110);
    LeftLabel(card, "Title", std::move(title), 40, titleColor)
        .Size(textWidth, 60)
        .Pivot(Anchor::Left)
        .At(Anchor::Left, 210, 30);
    LeftLabel(card, "Note", std::move(note), 32, Palette::Dim)
        .Size(textWidth, 48)
        .Pivot(Anchor::Left)
        .At(Anchor::Left, 210, -36);
    return card;
}

void BuildPremiumOffer(SceneObject& body, SessionPassUIController& screen) {
    // A text width of 440 ends at 210 + 440 = 650, clear of the price button, which begins at 710.
    // The card without a price can use 700.
    auto offer = PremiumCard(body, "PremiumOffer", Tr("Pass.Unlock"), Tr("Pass.UnlockNote"), Palette::Text, 440);
    auto& frame = offer.Add<IAPFrame>();
    SellProduct(frame, IAPProduct::SeasonPass, PriceButton(offer, "Buy", {}).Size(260, 120).At(Anchor::Right, -160));
    // The field holds the whole card, not the Buy button in it, so crown, texts and price come and
    // go together.
    screen.buyPremiumButton = offer;
    // In its place once premium is held.
    screen.premiumHeldNote =
        PremiumCard(body, "PremiumHeld", Tr("Pass.PremiumHeld"), Tr("Pass.PremiumHeldNote"), kPremiumColor, 700)
            .Hidden();
}

// While the tab has no task: one tall card over the list, hiding its headers and their idle timers.
Widget<UiRect> TasksNotice(SceneObject& mission, std::string name, Sprite icon, Caption note) {
    // The box fills the tab, and it is added after the list so that its card lies on top.
    auto notice = Box(mission, std::move(name)).Fill();
    auto card = Card(notice, "Card", kPremiumColor).Size(1000, 1200).At(Anchor::Top, 0, -620);
    Halo(card, 760, kPremiumColor.WithAlpha(0.6f)).At(Anchor::Top, 0, -420);
    HexIcon(card, "Crown", "icons/crown", 320, kPremiumColor).At(Anchor::Top, 0, -420);
    // Sits on the lower right edge of the hexagon, which is centred at 420 and reaches 160 to each
    // side. It is what tells the two notices apart, along with the note.
    Icon(card, "Mark", icon, 96, Palette::Dim).At(Anchor::Top, 140, -530);
    Label(card, "Title", Tr("Pass.Premium"), 64, kPremiumColor).Size(820, 84).At(Anchor::Top, 0, -680);
    Divider(card, 560, kPremiumColor.WithAlpha(0.5f)).At(Anchor::Top, 0, -750);
    Label(card, "Note", std::move(note), 42, Palette::Text).Size(820, 150).At(Anchor::Top, 0, -860);
    return notice;
}

// The dot belongs to the tab button outside this body, so it is passed in. That way the panel can
// mark the tab while its own page is hidden.
void BuildMissionTab(SceneObject& body, SessionPassUIController& screen, Ref<SceneObject> tabDot) {
    auto mission = Box(body, "Missions").Fill({0, 130, 0, 0});
    screen.missionPanel = mission;
    auto& panel = mission.Add<SeasonTaskPanelController>();
    auto list = ScrollList(mission, "Tasks", 20);
    panel.taskListContent = list.content;
    // The headers are children of the same content that the panel receives for its task rows, so
    // the order of the children decides which header a row stands under.
    panel.seasonTimerText = TaskHeader(*list.content, "SeasonHeader", Tr("Pass.SeasonTasks"), panel.seasonHeaderObject);
    panel.dailyTimerText = TaskHeader(*list.content, "DailyHeader", Tr("Pass.DailyTasks"), panel.dailyHeaderObject);
    // Both prefabs share one builder and differ only in name and accent, so a change to the row's
    // layout reaches season and daily tasks alike.
    panel.seasonTaskFramePrefab = {"SeasonTask", [](SceneObject& row) { BuildTaskRow(row, kPassColor); }};
    panel.dailyTaskFramePrefab = {"DailyTask", [](SceneObject& row) { BuildTaskRow(row, Palette::Cyan); }};
    panel.notificationDot = tabDot;
    panel.emptyHint = TasksNotice(mission, "NoTasks", "icons/lock", Tr("Pass.NoTasks"));
    // Both notices fill the same place. The empty one starts visible and this one hidden, so
    // whoever shows one has to hide the other.
    panel.startingHint = TasksNotice(mission, "TasksSoon", "icons/clock", Tr("Pass.TasksSoon")).Hidden();
}

void BuildScreen(MainScene& scene, SessionPassUIController& screen) {
    auto window = FullScreen(scene.screens, "SessionPassPanel", Tr("Pass.Title"), kPassColor, Closing::ByRules);
    screen.parentPanel = window;
    screen.closePanelButton = window.close;
    SceneObject& body = *window.body;

    auto tabs = Row(body, "Tabs", 24).Size(1000, 110).At(Anchor::Top, 0, -60);
    auto trackTab = Tab(tabs, "TrackTab", Tr("Pass.TrackTab"), kPassColor);
    auto tasksTab = Tab(tabs, "TasksTab", Tr("Pass.TasksTab"), kPassColor);
    // The tabs get no click handler here. The screen receives the buttons, the objects that mark a
    // tab as selected, and both pages, and does the switching itself.
    screen.sessionPassTabButton = trackTab;
    screen.missionTabButton = tasksTab;
    screen.sessionPassTabActive = trackTab.selected;
    screen.missionTabActive = tasksTab.selected;
    screen.sessionPassTabNotificationDot = trackTab.badge;

    auto pass = Box(body, "Track").Fill({0, 130, 0, 0});
    screen.sessionPassPanel = pass;
    BuildHeader(pass, screen);
    BuildTrack(pass, screen);
    BuildPremiumOffer(pass, screen);
    BuildMissionTab(body, screen, tasksTab.badge);
}

}  // namespace

void BuildSessionPass(MainScene& scene) {
    auto& board = scene.AddManager<SeasonTaskManager>();
    LoadSeasonTaskPools(board);
    auto& pass = scene.AddManager<SessionPassController>();
    LoadSessionPassData(scene, pass);

    // The controller sits on its own object under the managers, not on the window, so hiding the
    // window does not switch off the code that has to open it again.
    auto& screen = scene.managers.AddChild("SessionPassUIController").Add<SessionPassUIController>();
    auto button = FeatureButton(scene.rightFeatures, "PassButton", Tr("Pass.Button"), "icons/pass", kPassColor);
    screen.openPanelButton = button;
    screen.notificationDot = button.badge;
    // Level and progress are attached to the button's background, so they move with the tile.
    SceneObject& tile = button.background->Object();
    screen.mainMenuLevelText = NumberHex(tile, "Level", 64, 30).At(Anchor::BottomLeft, 14, 14).label;
    // The way to the next level, along the tile's foot beside the level; the screen gives the figures.
    screen.mainMenuProgressBar = Bar(tile, "XP", kPassColor).Size(92, 14).At(Anchor::Bottom, 24, 14);
    BuildScreen(scene, screen);
}
