/*
 * Lays out the two windows that show what a level pays: a pop-up with one row per stage, and a
 * panel that lists cards in a grid. BuildLevelRewards adds the reward manager first, gives it its
 * two tables as text, hangs the stage pop-up on it and then builds the card panel. The code here
 * makes widgets and hands them to the fields of managers and frames, while clicks are bound to
 * methods of those objects. The level road looks up both windows in the scene, so this has to run
 * before the road is built.
 */
#include "content/progression/level_rewards.h"

#include "content/progression/card_tile.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/storage/assets.h"
#include "progression/cards/card_information_panel.h"
#include "progression/rewards/level_reward_loader_manager.h"
#include "progression/rewards/progression_reward_pop_up.h"
#include "progression/rewards/stage.h"

namespace {

constexpr int kTilesInARow = 3;
constexpr float kTileGap = 26;
constexpr float kCardPanelWidth = 960;
constexpr float kCardPanelChrome = 430;  // the title, the OK button and the margins
constexpr int kMostRowsInView = 3;       // more scroll

// Gives the card panel's window room for as many rows as it shows, so that one card does not float in an empty frame.
class FitsItsTiles : public Component {
public:
    Ref<UiRect> window;
    Ref<SceneObject> tiles;

private:
    // The tiles come and go after the panel is built, so the height is worked out again on each
    // late update and not once.
    void LateUpdate() override {
        const int count = tiles->ChildCount();
        if (count == 0) return;  // closing: it keeps its size while it moves out
        // Rounds up to whole rows: 4 tiles give (4 + 2) / 3 = 2 rows, while 10 tiles give 4, which
        // is cut to 3, and the rest is reached by scrolling.
        const int rows = std::min((count + kTilesInARow - 1) / kTilesInARow, kMostRowsInView);
        const float height = kCardPanelChrome + static_cast<float>(rows) * (kCardTileSize.y + kTileGap);
        // The same row count gives exactly the same float, so a plain comparison is enough to skip
        // a needless resize.
        if (window->Size().y != height) window->SetSize({kCardPanelWidth, height});
    }
};

void BuildCardPanel(MainScene& scene) {
    auto& panel = scene.AddManager<CardInformationPanel>();
    // The height of 1150 holds only until there are tiles to count; then FitsItsTiles sets it.
    auto popUp = PopUp(scene.rewardPopUps, "CardPanel", "", {kCardPanelWidth, 1150}, Palette::Cyan, Closing::ByRules);
    popUp.close->OnClick.Add(&panel, &CardInformationPanel::ClosePanel);
    SolidButton(*popUp.body, "OK", Tr("Generic.OK"))
        .At(Anchor::Bottom, 0, 85)
        .OnClick(panel, &CardInformationPanel::ClosePanel);

    // The 180 units left free at the bottom keep the tiles clear of the OK button.
    auto list = ScrollList(*popUp.body, "Cards").Fill({.bottom = 180});
    panel.panelTransform = popUp;
    panel.headerText = popUp.title;
    panel.contentParent = Grid(*list.content, "Tiles", kTilesInARow, kCardTileSize, kTileGap);
    panel.cardInfoPrefab = CardTile();
    auto& fit = popUp.Add<FitsItsTiles>();
    fit.window = popUp.window->Get<UiRect>();
    fit.tiles = panel.contentParent;
}

// The boss icon and the check mark stand on the same spot, so the frame must not show both at
// once. The row starts hidden, and its card button opens the card panel through the frame.
ProgressionStageFrame& StageRow(SceneObject& parent, int number) {
    auto row = Inset(parent, fmt::format("Stage{}", number)).Size(868, 190).Hidden();
    auto& frame = row.Add<ProgressionStageFrame>();
    frame.bossIcon = HexIcon(row, "Boss", "icons/boss", 150, Palette::Red).At(Anchor::Left, 100);
    frame.checkedIcon = HexIcon(row, "Beaten", "icons/check", 150, Palette::Green).At(Anchor::Left, 100);
    Label(row, "Word", Tr("Stages_Stage"), 32, Palette::Dim).Size(170, 44).At(Anchor::Left, 270, 34);
    Label(row, "Number", std::to_string(number), 64).Size(170, 80).At(Anchor::Left, 270, -24);

    auto gems = Amount(row, "Gems", "currency/gem", 46).Size(220, 110).At(Anchor::Right, -390);
    frame.gemRewardArea = gems;
    frame.gemRewardText = gems.label;

    auto cards = PriceButton(row, "Cards", "currency/card", Palette::Cyan).Size(230, 120).At(Anchor::Right, -145);
    cards.OnClick(frame, &ProgressionStageFrame::OpenCardInformationPanel);
    frame.cardRewardArea = cards;
    frame.cardRewardText = cards.label;
    return frame;
}

ProgressionRewardPopUp& BuildStagePopUp(MainScene& scene) {
    auto root = Box(scene.popUps, "StagePopUp").Fill().Hidden();
    root.Add<Transition>();
    auto& popUp = root.Add<ProgressionRewardPopUp>();
    Dimmer(root);
    // The area for a tap outside and its hint start hidden, while the window's own close button
    // leads to the same Close from the beginning.
    popUp.closeButton = TapArea(root, "Outside").Fill().Hidden().OnClick(popUp, &ProgressionRewardPopUp::Close);
    popUp.tapToCloseText = Label(root, "TapToClose", Tr("Stages_TapToClose"), 40, Palette::Dim).At(0, -570).Hidden();

    auto window = WindowFrame(root, "Window", "", {960, 920});
    window.close->OnClick.Add(&popUp, &ProgressionRewardPopUp::Close);
    popUp.window = window;
    popUp.titleText = window.title;
    Label(*window.body, "Hint", Tr("Stages_Hint"), 34, Palette::Dim).Size(860, 50).At(Anchor::Top, 0, -36);
    auto rows = Column(*window.body, "Stages", 22).Fill({.top = 80});
    // The frames are added in stage order, so stage n is at index n - 1.
    for (int stage = 1; stage <= Stage::kMostInLevel; ++stage)
        popUp.progressionStageFrames.push_back(StageRow(rows, stage));
    return popUp;
}

}  // namespace

void BuildLevelRewards(MainScene& scene) {
    auto& rewards = scene.AddManager<LevelRewardLoaderManager>();
    rewards.defaultCardGemEconomyCSV = Assets::Text("data/level_rewards.csv");
    rewards.droneCardRewardCSV = Assets::Text("data/drone_card_rewards.csv");
    rewards.progressionRewardPopUp = BuildStagePopUp(scene);
    BuildCardPanel(scene);
}
