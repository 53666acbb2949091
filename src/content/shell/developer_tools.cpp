// What only `--developer` shows. Its texts are not translated.
#include "content/scenes/main_scene.h"
#include "content/shell/debugger_overlay.h"
#include "content/shell/shell_content.h"
#include "content/widgets/kit.h"
#include "core/developer/fake_reward_calculator.h"
#include "core/developer/hand.h"
#include "core/developer/pl_game_debugger.h"
#include "core/layers.h"
#include "publisher_sdk/debugger/zph_debugger_screen.h"

namespace {

constexpr Vec2 kDrawerSize{760, 620};
// The drawer's middle, measured from the middle of the screen's left edge. The edge tabs sit 60 to
// either side of it, at -270 and -390.
constexpr float kDrawerY = -330;
constexpr int kHandOrder = 2000;

// BuildDebuggerOverlay sorts these by their order index, so the order here only settles ties.
DebuggerPages AllPages() {
    return {std::make_shared<PL_GameDebugger>(), std::make_shared<ZphDebuggerScreen>(),
            std::make_shared<ZphContextSDKDebuggerScreen>()};
}

ButtonWidget EdgeTab(SceneObject& parent, std::string name, Sprite icon, float y) {
    return IconButton(parent, std::move(name), icon, Palette::Violet).At(Anchor::Left, 45, y);
}

// The field and button are written straight into the references passed in, which are the
// FakeRewardCalculator's own. The name labels the button as well as naming the row.
void AddDrawerRow(SceneObject& rows, const char* name, Ref<TextField>& field, Ref<Button>& button) {
    auto row = Row(rows, name).Size(680, 110);
    field = TextInput(row, "Field").Size(380, 110);
    button = OutlineButton(row, "Apply", name, Palette::Violet).Size(280, 110);
}

void BuildRewardDrawer(SceneObject& parent) {
    auto openButton = EdgeTab(parent, "OpenRewards", "icons/gift", kDrawerY - 60);
    auto window = WindowFrame(parent, "Rewards", "REWARDS", kDrawerSize, Palette::Violet);
    auto& drawer = window.Add<FakeRewardCalculator>();
    drawer.openPanelButton = openButton;
    // Two empty boxes mark where the drawer's middle goes. Open, it is at x = 400, so the 760 wide
    // window covers 20 to 780; closed, it is at -760 and ends at -380, wholly off the screen.
    drawer.openTransform = Box(parent, "Open").At(Anchor::Left, kDrawerSize.x / 2 + 20, kDrawerY);
    drawer.closeTransform = Box(parent, "Closed").At(Anchor::Left, -kDrawerSize.x, kDrawerY);
    // Starts at the closed mark; the two have to agree, or the drawer would begin in a place of
    // its own.
    window.At(Anchor::Left, -kDrawerSize.x, kDrawerY);
    window.close->OnClick.Add(&drawer, &FakeRewardCalculator::CloseButtonPressed);

    auto rows = Column(*window.body, "Rows").Fill();
    AddDrawerRow(rows, "Coins", drawer.coinAmount, drawer.coinEarnButton);
    AddDrawerRow(rows, "Gems", drawer.gemAmount, drawer.gemEarnButton);
    AddDrawerRow(rows, "Level", drawer.targetLevel, drawer.goLevelButton);
}

}  // namespace

void BuildDeveloperTools(MainScene& scene) {
    auto tools = Box(scene.overlays, "Developer").Fill();
    auto openDebugger = EdgeTab(tools, "OpenDebugger", "icons/bug", kDrawerY + 60);
    BuildRewardDrawer(tools);
    // Built after the edge tabs and the drawer, so that it lies over them.
    SceneObject& debugger = BuildDebuggerOverlay(tools, AllPages());
    openDebugger.OnClick(debugger, [&debugger] { Transition::Show(debugger); });
}

void AddDeveloperHand(SceneObject& root) {
    Canvas& canvas = Canvas::CreateScreen("HandCanvas", SortingLayers::Canvas);
    canvas.sortingOrder = kHandOrder;
    // Moved under the root so that the canvas shares its lifetime, which for the splash's
    // container is the whole launch.
    canvas.Object().SetParent(root);
    root.Add<Hand>().handTransform = Icon(canvas.Object(), "Hand", "icons/hand", 200).Pivot({0.42f, 0.88f});
}
