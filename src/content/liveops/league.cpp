/*
 * Builds the league screen, its menu button and the pop-ups shown when a week ends, and connects
 * them to the LeaderboardManager. BuildLeague first gives the LeaderboardHelper its rival names
 * and flags, then BuildPanel runs the part builders. These share the manager as the place where
 * they leave their widgets, and BuildPinnedRow reads back what BuildList stored, so their order
 * matters. Leagues are numbered from 0, and that number picks the emblem, the colour and the place
 * in the manager's lists.
 */
#include "content/liveops/league.h"

#include <algorithm>

#include "content/liveops/reward_frame.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/leaderboard_manager.h"
#include "liveops/league/league_screens.h"
#include "monetization/store/offers/pop_up_manager.h"

namespace {

constexpr Color kLeagueColor = Palette::Violet;
constexpr Vec2 kRowSize{1000, 130};
// Sizes the ladder, the badge, the colours and the promotion pictures together. Another league
// also needs a colour and an emblem, and space on the ladder: five steps take 5 * 150 + 4 * 40 =
// 910 of its 1000.
constexpr int kLeagueCount = 5;
constexpr float kLadderWidth = 1000;
constexpr float kStepWidth = 150;
constexpr float kStepGap = 40;
constexpr Color kLeagueColors[kLeagueCount] = {Palette::Green, Palette::Cyan, Palette::Gold, Palette::Magenta,
                                               Palette::Violet};

// The code is taken by value so that it can be lowercased in place: "FR" gives "flags/fr". The
// sprite names are lower case whatever the data uses.
Sprite FlagOf(std::string countryCode) {
    for (char& letter : countryCode) letter = static_cast<char>(std::tolower(letter));
    return "flags/" + countryCode;
}

Sprite EmblemOf(int league) {
    return fmt::format("league/league_{}", league);
}

// Used both for the rows of the list and for the pinned row, so the two look the same and are
// filled through the same fields.
LeaderboardPlayerInfo& BuildRow(SceneObject& parent, std::string name) {
    auto card = Picture(parent, std::move(name), "ui/panel").Size(kRowSize.x, kRowSize.y);
    auto& row = card.Add<LeaderboardPlayerInfo>();
    row.defaultSprite = "ui/panel";
    row.playerSprite = "ui/row_player";
    // The contents sit in a holder of their own, apart from the card's background and shine, so
    // they can be handled as one without touching either.
    auto holder = Box(card, "Holder").Fill();
    row.holder = holder;
    row.playerOrderText = Label(holder, "Rank", "", 44).Size(110, 60).At(Anchor::Left, 70);
    row.playerFlagImage = Picture(holder, "Flag", {}).Size(84, 63).At(Anchor::Left, 180);
    row.playerNameText = LeftLabel(holder, "Name", "", 40).Size(430, 60).At(Anchor::Left, 244);
    Icon(holder, "Trophy", "currency/league_trophy", 64).At(Anchor::Right, -230);
    row.playerScoreText = Label(holder, "Score", "", 42).Size(160, 60).At(Anchor::Right, -110);
    row.colorList = {Palette::Gold, Color::Hex(0xD8E0F0), Palette::Orange};

    auto change =
        Icon(holder, "OrderChange", "icons/arrow_up", 40, Palette::Green).At(Anchor::Right, -330, 18).Hidden();
    row.orderImage = change;
    row.upArrow = "icons/arrow_up";
    row.downArrow = "icons/arrow_down";
    // A child of the arrow, so it appears and disappears with it and needs no hiding of its own.
    row.orderChangeText = Label(change, "Amount", "", 30).Size(70, 40).At(Anchor::Bottom, 0, -22);
    row.gainedTrophyText =
        Label(holder, "Gained", "", 42, Palette::Green).Size(160, 60).At(Anchor::Right, -110, 60).Hidden();

    // Added after the holder, so that it is drawn over the row's contents.
    auto shine = Picture(card, "Shine", "ui/panel", kWhite.WithAlpha(0.35f)).Fill().Hidden();
    shine->material.shineOn = true;
    shine->material.shineColor = kWhite;
    row.shine = shine;
    return row;
}

// `stepX` is where the step stands on the ladder, from its middle: the frame stays within the ladder's width.
LeagueRewardButton& BuildRewardButton(SceneObject& parent, float stepX) {
    auto button = IconButton(parent, "Reward", "icons/gift", Palette::Gold).At(Anchor::Bottom, 0, -70);
    auto& reward = button.Add<LeagueRewardButton>();
    reward.button = button;
    constexpr Vec2 kFrameSize{520, 460};
    // The frame's middle may stray (1000 - 520) / 2 = 240 from the ladder's. The first step stands
    // at -380, which is clamped to -240, so its frame shifts 140 to the right of the button. The
    // second, at -190, is within reach and its frame stays centred. Subtracting stepX turns the
    // ladder's coordinate into one relative to the button.
    const float reach = (kLadderWidth - kFrameSize.x) / 2;
    auto frame = WindowFrame(button, "RewardFrame", Tr("League.PromotionReward"), kFrameSize, Palette::Gold)
                     .At(Anchor::Bottom, std::clamp(stepX, -reach, reach) - stepX, -250)
                     .Hidden();
    frame.close->Object().SetActive(false);
    auto slots = Row(*frame.body, "Slots", 24).Fill();
    for (const char* name : {"Gems", "BossCells"})
        reward.dailyFreeRewardFrames.push_back(RewardFrame(slots, name, {.cardInfoButton = false}));
    reward.rewardFrame = frame;
    return reward;
}

void BuildLadder(SceneObject& body, LeaderboardManager& league) {
    auto ladder = Row(body, "Ladder", kStepGap).Size(kLadderWidth, 160).At(Anchor::Top, 0, -290);
    for (int index = 0; index < kLeagueCount; ++index) {
        auto step = Box(ladder, fmt::format("League{}", index)).Size(kStepWidth, 150);
        auto& visual = step.Add<LeagueVisualController>();
        visual.activeTransform = Icon(step, "Active", EmblemOf(index), 130);
        visual.deactiveTransform = Icon(step, "Inactive", EmblemOf(index), 110, Palette::Dim.WithAlpha(0.4f)).Hidden();
        // The last step has no next league, so it gets no arrow. At 20 beyond the right edge the
        // arrow stands in the middle of the 40 gap, and the rotation turns the upward picture to
        // the right.
        if (index + 1 < kLeagueCount) {
            visual.arrow = Icon(step, "Arrow", "icons/arrow_up", 36, Palette::Dim).At(Anchor::Right, 20);
            visual.arrow->Object().SetLocalRotation(RotationZ(-90));
        }
        // Counts steps from the ladder's middle: with five leagues the middle index is 2, so the
        // steps lie at -380, -190, 0, 190 and 380.
        const float middle = static_cast<float>(kLeagueCount - 1) / 2;
        visual.reward = BuildRewardButton(step, (static_cast<float>(index) - middle) * (kStepWidth + kStepGap));
        league.leagueTopVisualControllers.push_back(visual);
    }
}

void BuildBadge(SceneObject& body, LeaderboardManager& league) {
    auto badge = Box(body, "Badge").Size(260, 260).At(Anchor::Top, -330, -110);
    // All the emblems are stacked in the same box, one controller per league, and which of them
    // shows is settled through the controllers.
    for (int index = 0; index < kLeagueCount; ++index) {
        auto single = Box(badge, fmt::format("League{}", index)).Fill();
        auto& visual = single.Add<LeagueVisualController>();
        Halo(single, 340, kLeagueColors[index].WithAlpha(0.3f));
        visual.activeTransform = Icon(single, "Emblem", EmblemOf(index), 220);
        // An empty box: a league that is not the current one shows nothing here, but the
        // controller still gets an object to switch.
        visual.deactiveTransform = Box(single, "Inactive").Hidden();
        league.leagueSingleVisualControllers.push_back(visual);
    }
    league.leagueName = LeftLabel(body, "LeagueName", "", 56, kLeagueColor).Size(560, 80).At(Anchor::TopLeft, 420, -70);
    auto timer = Timer(body, "WeekTimer").At(Anchor::TopLeft, 630, -160);
    league.timerText = timer.label;
}

void BuildList(SceneObject& body, LeaderboardManager& league) {
    auto hints = Box(body, "Hints").Size(1000, 60).At(Anchor::Top, 0, -500);
    league.promotionInfo =
        Label(hints, "Promotion", Tr("League.PromotionInfo"), 32, Palette::Green).Size(480, 50).At(Anchor::Left, 240);
    league.demolitionInfo =
        Label(hints, "Demotion", Tr("League.DemotionInfo"), 32, Palette::Red).Size(480, 50).At(Anchor::Right, -240);

    auto frame = Box(body, "List").Fill({.top = 550, .bottom = 270});
    auto list = ScrollList(frame, "Rows", 12);
    league.scrollRect = list;
    // The rows are created once, as many as the manager has players, and are refilled rather than
    // rebuilt. Their order in playerInfos is their order on screen.
    for (int index = 0; index < LeaderboardManager::playercount; ++index)
        league.playerInfos.push_back(BuildRow(*list.content, fmt::format("Row{}", index + 1)));

    // Covers the list while it synchronises. It is added after the rows so that it lies over them,
    // and it blocks taps so that the rows beneath cannot be used meanwhile.
    auto cover = Picture(frame, "Sync", {}, Palette::Space).Fill();
    cover->blocksTaps = true;
    Icon(cover, "Spinner", "icons/spinner", 120, kLeagueColor);
    league.syncPanel = cover.Add<CanvasGroup>();
    cover.Hidden();
}

void BuildPinnedRow(SceneObject& body, LeaderboardManager& league) {
    auto strip = Box(body, "PinnedRow").Size(kRowSize.x, kRowSize.y + 20).At(Anchor::Bottom, 0, -168);
    auto button = TapArea(strip, "ShowMe").Fill();
    auto& pinned = strip.Add<LeaderboardRealPlayerShowAlways>();
    pinned.leaderboardPlayerInfo = BuildRow(*button.face, "Row");
    pinned.button = button;
    // Both values were stored by BuildList, which must therefore have run; before it the list
    // would be empty and there would be nothing to scroll.
    pinned.scrollRect = league.scrollRect;
    pinned.rows = league.playerInfos;
    league.pinnedPlayerRow = pinned;
    // A tap scrolls the list to the player's own row. Until realPlayerTransform is set there is no
    // row to go to, and the tap does nothing.
    button.OnClick(pinned, [&pinned] {
        if (pinned.realPlayerTransform)
            LeaderboardHelper::Instance()->CenterToTarget(
                *pinned.scrollRect, *pinned.realPlayerTransform->Object().Get<UiRect>(), 0.5f, {}, true);
    });
}

// Returns the frames in the order they stand in the row. They start hidden, so a result with fewer
// rewards than `count` can leave the rest unseen.
std::vector<Ref<DailyFreeRewardFrame>> RewardRow(SceneObject& parent, int count, float y) {
    auto row = Row(parent, "Rewards", 24).Size(760, 240).At(Anchor::Center, 0, y);
    std::vector<Ref<DailyFreeRewardFrame>> frames;
    for (int index = 0; index < count; ++index)
        frames.push_back(RewardFrame(row, fmt::format("Slot{}", index + 1)).Hidden());
    return frames;
}

// `slots` decides the shape of the pop-up. With 3 it is 1180 high, has a row of reward frames and
// carries the podium note; with 0 it is 940 high, has the plain note, and dailyFreeRewardFrames
// stays empty.
LeaderboardPopUp& ResultPopUp(MainScene& scene, std::string name, Caption title, Color accent, int slots) {
    const Vec2 size{920, slots > 0 ? 1180.0f : 940.0f};  // without rewards the claim comes up under the note
    auto popUp = PopUp(scene.popUps, std::move(name), std::move(title), size, accent, Closing::ByRules);
    popUp.close->Object().SetActive(false);  // the result is claimed, never dismissed
    auto& result = popUp.Add<LeaderboardPopUp>();
    SceneObject& body = *popUp.body;
    Halo(body, 520, accent.WithAlpha(0.3f)).At(Anchor::Top, 0, -170);
    result.orderText = Label(body, "Rank", "", 150, accent).Size(500, 190).At(Anchor::Top, 0, -170);
    result.nametext = Label(body, "Name", "", 44).Size(700, 60).At(Anchor::Top, 0, -320);
    Label(body, "Note", Tr(slots > 0 ? "League.PodiumNote" : "League.ResultNote"), 36, Palette::Dim)
        .Size(760, 100)
        .At(Anchor::Top, 0, -420);
    if (slots > 0) result.dailyFreeRewardFrames = RewardRow(body, slots, -110);
    result.claimButton = SolidButton(body, "Claim", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 100);
    return result;
}

void BuildPopUps(MainScene& scene, LeaderboardManager& league) {
    league.endOfWinPanel = ResultPopUp(scene, "LeagueWinPopUp", Tr("League.WeekOver"), Palette::Gold, 3);
    league.endOfFailPanel = ResultPopUp(scene, "LeagueResultPopUp", Tr("League.WeekOver"), kLeagueColor, 0);

    auto popUp = PopUp(scene.popUps, "LeaguePromotionPopUp", Tr("League.Promoted"), {920, 1180}, Palette::Green,
                       Closing::ByRules);
    popUp.close->Object().SetActive(false);
    auto& promotion = popUp.Add<LeaderboardWinLeagueRewardPopUp>();
    SceneObject& body = *popUp.body;
    // Picture k + 1 is league k's; the first stands for the lowest league too, which nobody is promoted into.
    for (int index = 0; index <= kLeagueCount; ++index) {
        // Indices 0 to 5 give the emblems 0, 0, 1, 2, 3 and 4. Without the max, the first would
        // ask for league -1 and read before the start of the colours.
        const int shown = std::max(index - 1, 0);
        auto picture = Box(body, fmt::format("NewLeague{}", index)).Size(320, 320).At(Anchor::Top, 0, -200).Hidden();
        Halo(picture, 460, kLeagueColors[shown].WithAlpha(0.35f));
        Icon(picture, "Emblem", EmblemOf(shown), 280);
        promotion.newLeagueTransforms.push_back(picture);
    }
    promotion.nametext = Label(body, "Name", "", 44).Size(700, 60).At(Anchor::Top, 0, -400);
    promotion.dailyFreeRewardFrames = RewardRow(body, 2, -120);
    promotion.claimButton = SolidButton(body, "Claim", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 100);
    league.leaderboardWinLeagueRewardPopUp = promotion;
}

void BuildPanel(MainScene& scene, LeaderboardManager& league) {
    auto button = FeatureButton(scene.leftFeatures, "LeagueButton", Tr("League.Button"), "icons/trophy", Palette::Gold);
    button->Object().SetSiblingIndex(0);  // League, Tasks and Daily head the left rail
    league.mainMenuButtonTransform = button;
    button.OnClick(league, &LeaderboardManager::OpenPanel);

    auto screen = FullScreen(scene.screens, "LeaguePanel", Tr("League.Title"), kLeagueColor, Closing::ByRules);
    league.panel = screen;
    // The PopUpManager has to be in the scene already when the league is built.
    scene.The<PopUpManager>().leaguePanel = screen;  // no menu offer pushes over the league
    league.closeButton = screen.close;
    league.staticCurrencyPanel = scene.topBar;
    screen.close->Object().Add<LeaderBoardCloseButton>();
    SceneObject& body = *screen.body;
    BuildBadge(body, league);
    BuildList(body, league);
    BuildLadder(body, league);  // over the list, which its reward frames overlap
    BuildPinnedRow(body, league);

    // Starts hidden. At 250 high it fits into the 270 that BuildList leaves free below the rows,
    // so it does not cover them when it is shown.
    auto tap = TapArea(body, "TapToClose").Size(1000, 250).At(Anchor::Bottom, 0, 125).Hidden();
    Label(*tap.face, "Label", Tr("League.TapToContinue"), 40, Palette::Dim).Size(800, 60);
    league.tapToCloseButton = tap.OnClick(league, &LeaderboardManager::ClosePanel);
    BuildPopUps(scene, league);
}

}  // namespace

// The helper gets its data before the LeaderboardManager is added, so names and flags are ready
// for whatever the manager does first.
void BuildLeague(MainScene& scene) {
    auto& helper = scene.AddManager<LeaderboardHelper>();
    helper.nickNameTextAsset = Assets::Text("data/rival_names.csv");
    for (const std::string& code : Assets::Data("league").At("countries").Strings())
        helper.countryCodeAndFlags.push_back({code, FlagOf(code)});

    BuildPanel(scene, scene.AddManager<LeaderboardManager>());
}
