/*
 * Builds the task button, the screen with its daily and weekly pages, and the pop-up in which a
 * star chest is opened. Each builder creates widgets, adds the component that runs them and fills
 * its fields; clicks are tied to methods of those components. Both pages come from one template,
 * and the weekly page also gets the star track, whose chests stand at the star counts read from
 * the data. TaskManager and UIManager must already be in the scene, since they receive the
 * button's badge, the flying icon and the chest panel.
 */
#include "content/liveops/task_screen.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/idle_motion.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "liveops/tasks/star_track.h"
#include "liveops/tasks/task_manager.h"
#include "liveops/tasks/task_pages.h"

namespace {

constexpr Color kTaskColor = Palette::Green;
constexpr Vec2 kFrameSize{1000, 212};
constexpr float kFrameSpacing = 16;
// Frames are built up front, not from a prefab, so these two counts fix how many each page has.
constexpr int kDailyFrames = 6;
constexpr int kWeeklyFrames = 5;
constexpr float kTrackWidth = 700;

ButtonWidget PageTab(SceneObject& row, std::string name, Caption caption) {
    return Tab(row, std::move(name), std::move(caption), kTaskColor).Size(420, 110);
}

// Lays out one task with all three of its states, collect, in progress and collected, in the same
// spot on the right. TaskFrame holds a reference to each and must show one at a time.
TaskFrame& BuildTaskFrame(SceneObject& column, std::string name) {
    auto card = Card(column, std::move(name), Palette::Dim).Size(kFrameSize.x, kFrameSize.y);
    auto& frame = card.Add<TaskFrame>();
    frame.background = card;
    frame.backgroundColor = Palette::Edge;
    frame.completedColor = kTaskColor;

    auto hexagon = HexIcon(card, "Reward", {}, 140, Palette::Gold).At(Anchor::Left, 100, 22);
    frame.rewardFrameImage = hexagon;
    frame.rewardImage = hexagon.icon;
    frame.rewardAmountText =
        Label(card, "RewardAmount", "", 34, Palette::Gold).Size(170, 44).At(Anchor::BottomLeft, 100, 30);

    frame.taskDescription = LeftLabel(card, "Description", "", 40).Size(500, 70).At(Anchor::TopLeft, 200, -60);
    // Centred at 450 and 500 wide, the bar ends at 700. The column on the right is centred at 850
    // and 250 wide, so it begins at 725.
    auto bar = Bar(card, "Progress", kTaskColor).Size(500, 44).At(Anchor::BottomLeft, 450, 60);
    frame.taskSlider = bar;
    frame.sliderText = bar.label;

    auto collect = SolidButton(card, "Collect", Tr("Tasks.Collect")).Size(250, 120).At(Anchor::Right, -150);
    collect.label->fontSize = 44;
    frame.collectButton = collect.OnClick(frame, &TaskFrame::CollectTask);
    // Laid out as "Collected" is: a quiet mark over a caption, so that only a task to collect shows a button.
    auto waiting = Box(card, "InProgress").Size(250, 110).At(Anchor::Right, -150);
    Icon(waiting, "Clock", "icons/clock", 52, Palette::Dim).At(Anchor::Top, 0, -30);
    Label(waiting, "Label", Tr("Tasks.InProgress"), 32, Palette::Dim).Size(250, 44).At(Anchor::Bottom, 0, 20);
    // In spite of the field names, this and the collected state are plain boxes with an icon and a
    // caption. The click is tied to the Collect button alone.
    frame.defaultButton = waiting;
    auto done = Box(card, "Collected").Size(250, 110).At(Anchor::Right, -150);
    Icon(done, "Tick", "icons/check", 56, kTaskColor).At(Anchor::Top, 0, -30);
    Label(done, "Label", Tr("Tasks.Collected"), 32, kTaskColor).Size(250, 44).At(Anchor::Bottom, 0, 20);
    frame.collectedButton = done;
    return frame;
}

// Builds a page with its timer and a fixed column of frames. `framesTop` is the distance from the
// page's top to the first frame: 110 clears the timer, which ends at 75, and 450 on the weekly
// page also clears the star track, which ends at 420.
template <class Page>
Page& BuildPage(SceneObject& body, std::string name, int frameCount, float framesTop) {
    auto root = Box(body, std::move(name)).Fill({.top = 140});
    auto& page = root.template Add<Page>();
    auto timer = Timer(root).Size(520, 70).At(Anchor::Top, 0, -40);
    page.timerText = timer.label;
    // The top pivot makes the column grow downwards from `framesTop`. Each frame counts 212 + 16 =
    // 228, so five need 1140, with one spare gap after the last.
    auto column = Column(root, "Frames", kFrameSpacing)
                      .Size(kFrameSize.x, frameCount * (kFrameSize.y + kFrameSpacing))
                      .Pivot(Anchor::Top)
                      .At(Anchor::Top, 0, -framesTop);
    for (int index = 0; index < frameCount; ++index)
        page.taskFrames.push_back(BuildTaskFrame(column, fmt::format("Task{}", index + 1)));
    return page;
}

// Expects an array of star counts with at least one entry, in rising order and above zero: the
// last one sets the full length of the bar, and every chest is placed in proportion to it.
void BuildStarTrack(SceneObject& page, const Json& data) {
    auto plate = Inset(page, "StarTrack").Size(kFrameSize.x, 320).At(Anchor::Top, 0, -260);
    auto& track = plate.Add<StarSlider>();
    Icon(plate, "Star", "currency/star", 84).At(Anchor::Left, 80, 20);
    track.currentStarCountText = Label(plate, "Stars", "", 40, Palette::Gold).Size(140, 50).At(Anchor::Left, 80, -50);
    // At sets the centre, so half the width is added to make the bar begin 190 from the plate's
    // left edge. The chests below measure from the same 190.
    auto bar = Bar(plate, "Slider", Palette::Gold).Size(kTrackWidth, 36).At(Anchor::Left, 190 + kTrackWidth / 2, -70);
    track.starSlider = bar;

    for (const Json& chest : data.Items()) track.rewardPoints.push_back(chest.Int());
    bar->maxValue = static_cast<float>(track.rewardPoints.back());
    for (int index = 0; index < Count(track.rewardPoints); ++index) {
        // With a last chest at 100 stars, one at 20 stands 700 * 20 / 100 = 140 along the bar, and
        // the last stands at its very end.
        const float x = kTrackWidth * static_cast<float>(track.rewardPoints[index]) / bar->maxValue;
        auto button = TapArea(plate, fmt::format("Chest{}", index + 1)).Size(130, 130).At(Anchor::Left, 190 + x, 60);
        auto& chest = button.Add<StarChest>();
        chest.chestButton = button;
        // The click is wired at once, but the button does not react until something makes it
        // interactable, so a chest cannot be opened before its stars are earned.
        button->interactable = false;
        button.OnClick(chest, &StarChest::OpenStarChest);
        Icon(*button.face, "Icon", "icons/chest", 104, Palette::Gold);
        chest.exclamation = Badge(*button.face).Hidden();
        auto threshold = Label(*button.face, "Threshold", std::to_string(track.rewardPoints[index]), 30, Palette::Dim)
                             .Size(120, 40)
                             .At(Anchor::Bottom, 0, -24);
        chest.starText = threshold;
        // A caption, not a button: it takes the place of the star count under the chest, so one of
        // the two has to be hidden. Taps go through chestButton.
        chest.claimButton = Label(*button.face, "Ready", Tr("Tasks.Open"), 30, Palette::Gold)
                                .Size(130, 40)
                                .At(Anchor::Bottom, 0, -24)
                                .Hidden();
        // Chests are added in the order of rewardPoints, so the same index gives a chest and its
        // star count.
        track.starChests.push_back(chest);
    }
}

// What bursts out of the chest as it opens: a flash of light and a ring, stars flung out in the reward colours, slowly
// turning rays, and a glitter that lingers while the rewards are shown.
Widget<UiRect> ChestBurst(SceneObject& body) {
    // The box has no size, so it is just a point that light, rays and particles are centred on.
    // Moving the box moves the whole burst.
    auto burst = Box(body, "Burst").Size(0, 0);
    Halo(burst, 900, Palette::Gold);
    auto rays = Icon(burst, "Rays", "results/rays", 780, Palette::Gold.WithAlpha(0.35f));
    rays.Add<IdleMotion>().spin = -12;

    // One particle that grows while it lives: the size of 900 is multiplied by 0.4 at the start
    // and 1.2 at the end, so it goes from 360 to 1080 in 0.7 seconds.
    const ParticleSettings flash{.sprite = "effects/glow",
                                 .burst = 1,
                                 .duration = 0,
                                 .lifetime = {0.7f, 0.7f},
                                 .size = {900, 900},
                                 .sizeOverLife = {{0, 0.4f}, {1, 1.2f}},
                                 .worldSpace = false,
                                 .unscaled = true};
    AddParticles(burst, "Flash", flash, {.color = Palette::Gold});
    // Starts smaller than the flash, at 220, reaches 880 halfway and 1100 at the end. It lives 0.2
    // seconds longer, so the ring is still seen when the flash has gone.
    const ParticleSettings ring{.sprite = "effects/ring",
                                .burst = 1,
                                .duration = 0,
                                .lifetime = {0.9f, 0.9f},
                                .size = {1100, 1100},
                                .sizeOverLife = {{0, 0.2f}, {0.5f, 0.8f}, {1, 1}},
                                .worldSpace = false,
                                .unscaled = true};
    AddParticles(burst, "Ring", ring, {.color = Palette::Gold});
    // All 46 leave at once, and drag slows them down. They shrink to nothing over the last 30
    // percent of their life, so they fade out and do not vanish abruptly.
    const ParticleSettings stars{.sprite = "effects/star",
                                 .burst = 46,
                                 .duration = 0,
                                 .lifetime = {1.1f, 1.8f},
                                 .speed = {500, 1100},
                                 .size = {26, 56},
                                 .spin = {-240, 240},
                                 .radius = 120,
                                 .drag = 2.2f,
                                 .sizeOverLife = {{0, 1}, {0.7f, 0.8f}, {1, 0}},
                                 .palette = {Palette::Gold, kWhite, Palette::Magenta, Palette::Violet},
                                 .worldSpace = false,
                                 .unscaled = true};
    AddParticles(burst, "Stars", stars);
    // The one effect here that loops. At 10 a second, each living about one second, some ten are
    // visible at a time, until the burst is hidden.
    const ParticleSettings glitter{.sprite = "effects/star",
                                   .rate = 10,
                                   .loop = true,
                                   .lifetime = {0.8f, 1.3f},
                                   .speed = {30, 90},
                                   .size = {16, 38},
                                   .radius = 180,
                                   .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                   .worldSpace = false,
                                   .unscaled = true};
    AddParticles(burst, "Glitter", glitter, {.color = Palette::Gold});
    return burst;
}

// Lays both stages of the chest over each other. The shut chest, its tap area and its hint start
// visible; the burst, open chest, rewards and closing controls start hidden, and ChestRewardPanel
// swaps them as the chest opens.
void BuildChestPanel(MainScene& scene) {
    auto popUp = PopUp(scene.rewardPopUps, "ChestRewardPanel", Tr("Tasks.ChestTitle"), {920, 1180}, Palette::Gold,
                       Closing::ByRules);
    auto& panel = popUp.Add<ChestRewardPanel>();
    SceneObject& body = *popUp.body;
    popUp.close->Object().SetActive(false);  // the chest is opened first, then closed below

    // Shut, the chest fills the window in its own glow; open, it rises to make room for what it held.
    constexpr float kClosedY = 50;
    constexpr float kOpenedTop = -210;
    auto closed = HexIcon(body, "Closed", "icons/chest", 500, Palette::Gold).At(0, kClosedY);
    // Moved to the front of the child list so that the glow is drawn behind the chest icon and not
    // over it.
    Halo(closed, 860, Palette::Gold.WithAlpha(0.3f)).Object().SetSiblingIndex(0);
    panel.closedChest = closed;
    // Added before the open chest and centred on the same point, so the light appears behind it.
    panel.unboxExplosion = ChestBurst(body).At(Anchor::Top, 0, kOpenedTop).Hidden();
    panel.openedChest =
        HexIcon(body, "Opened", "icons/chest_open", 340, Palette::Gold).At(Anchor::Top, 0, kOpenedTop).Hidden();
    // A separate area over the shut chest, 20 larger on each side, so a tap near the edge counts
    // too.
    auto open = TapArea(body, "ClaimChest").Size(540, 540).At(0, kClosedY);
    panel.openChestButton = open.OnClick(panel, &ChestRewardPanel::StartOpeningAnimation);
    panel.tapToOpenText =
        Label(body, "TapToOpen", Tr("Tasks.TapToOpen"), 46, Palette::Gold).Size(780, 70).At(Anchor::Bottom, 0, 150);

    // Three slots of 240 with two gaps of 30 take 780 of the 820, so a fourth would not fit at
    // this size.
    auto rewards = Row(body, "Rewards", 30).Size(820, 280).At(Anchor::Top, 0, -545).Hidden();
    panel.rewardsBorderFrame = rewards;
    const std::pair<const char*, Color> kSlots[] = {
        {"Coins", Palette::Gold}, {"Gems", Palette::Magenta}, {"Cards", Palette::Violet}};
    for (const auto& [name, accent] : kSlots) {
        auto slot = RewardSlot(rewards, name, accent).Size(240, 270);
        slot.label->fontSize = 44;
        // RewardFrame is a component type here, not the function of that name in reward_frame.h.
        auto& frame = slot.Add<RewardFrame>();
        frame.rewardImage = slot.icon;
        frame.rewardAmountText = slot.label;
        panel.rewardFrames.push_back(frame);
    }
    // Switches off the slot added last, which is Cards, so a plain chest shows coins and gems.
    // Keep Cards at the end of kSlots, or another slot will be the one that disappears.
    panel.rewardFrames.back()->Object().SetActive(false);
    panel.coinReward = {Zolvane::RewardType::CURRENCY, "currency/coin", kWhite, ItemType::Coin};
    panel.gemReward = {Zolvane::RewardType::CURRENCY, "currency/gem", kWhite, ItemType::Gem};
    // Cards are no currency, so the item type is left at its default.
    panel.cardReward = {Zolvane::RewardType::CARD, "currency/card", kWhite};

    auto close = SolidButton(body, "Close", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 110).Hidden();
    panel.closePanelButton = close.OnClick(panel, &ChestRewardPanel::ClosePanel);
    panel.tapToCloseText = Label(body, "TapToClose", Tr("Tasks.TapToClose"), 32, Palette::Dim)
                               .Size(700, 50)
                               .At(Anchor::Bottom, 0, 250)
                               .Hidden();
    scene.The<UIManager>().chestRewardPanel = panel;
}

// The object gets an image without a sprite; whoever makes one has to set the picture.
Template FlyingIcon() {
    return {"TaskCurrency", [](SceneObject& object) {
                AsBox(object).Size(80, 80);
                object.Add<Image>();
                object.Add<TaskCurrency>();
            }};
}

}  // namespace

void BuildTaskScreen(MainScene& scene) {
    TaskManager& manager = scene.The<TaskManager>();
    auto button = FeatureButton(scene.leftFeatures, "TaskButton", Tr("Tasks.Button"), "icons/tasks", kTaskColor);
    button->Object().SetSiblingIndex(1);  // League, Tasks and Daily head the left rail
    manager.taskExclamation = button.badge;
    manager.taskCurrencyImage = FlyingIcon();
    // The flying icons share a layer with the chest panel, which is above the task screen's own
    // frames only if that layer is.
    manager.parentCanvas = scene.rewardPopUps;

    auto screen = FullScreen(scene.screens, "TaskPanel", Tr("Tasks.Title"), kTaskColor);
    auto& panel = screen.Add<TaskPanel>();
    // The click handler outlives this function, so it captures a Ref to the window by value and
    // not the local widget.
    Ref<SceneObject> root = screen;
    button.OnClick(*button, [root] { Transition::Show(*root); });

    auto tabs = Row(*screen.body, "Tabs", 24).Size(900, 110).At(Anchor::Top, 0, -60);
    auto daily = PageTab(tabs, "DailyTab", Tr("Tasks.Daily")).OnClick(panel, &TaskPanel::ShowDaily);
    auto weekly = PageTab(tabs, "WeeklyTab", Tr("Tasks.Weekly")).OnClick(panel, &TaskPanel::ShowWeekly);
    panel.dailySelected = daily.selected;
    panel.weeklySelected = weekly.selected;

    panel.dailyPage = BuildPage<DailyTaskPage>(*screen.body, "DailyPage", kDailyFrames, 110).Object();
    // Kept as a page and not reduced to its object straight away, because the star track still has
    // to be added to it.
    auto& weeklyPage = BuildPage<WeeklyTaskPage>(*screen.body, "WeeklyPage", kWeeklyFrames, 450);
    panel.weeklyPage = weeklyPage.Object();
    BuildStarTrack(weeklyPage.Object(), Assets::Data("tasks").At("starChests"));
    BuildChestPanel(scene);
}
