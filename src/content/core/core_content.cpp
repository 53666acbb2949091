/*
 * Creates the scene's basic managers and the objects a whole run shares, and fills the managers'
 * fields with the widgets they drive. BuildCore sets the order, since later builders fetch earlier
 * managers from the scene by type. BuildConfetti and BuildDamageText are not called here: they are
 * handed over with a name, as recipes for building an object elsewhere.
 */
#include "content/core/core_content.h"

#include "content/core/run_scenery.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/analytics/event_manager.h"
#include "core/effects/glow_animations.h"
#include "core/numbers/damage_number_manager.h"
#include "core/numbers/damage_text.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_logic_controller.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/drag_hint.h"
#include "core/ui/modal_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/render/camera.h"

namespace {

// Two cannons in the bottom corners.
void BuildConfetti(SceneObject& confetti) {
    // `side` sets both the corner and the tilt. At -1 the cannon stands at the left edge and fires
    // at 90 - 17 = 73 degrees; at 1 it stands at the right edge and fires at 107, so the two jets
    // lean towards each other.
    for (float side : {-1.0f, 1.0f}) {
        AddParticles(confetti, "Cannon",
                     {.sprite = "effects/confetti",
                      .burst = 50,
                      .rate = 70,
                      .duration = 0.5f,
                      .lifetime = {1.8f, 2.8f},
                      .speed = {7, 19},
                      .size = {0.12f, 0.22f},
                      .spin = {-420, 420},
                      .direction = 90 + 17 * side,
                      .spread = 30,
                      .gravity = {0, -4.5f},
                      .drag = 1.6f,
                      .colorOverLife = {{0.75f, kWhite}, {1, kTransparent}},
                      .palette = {Palette::Cyan, Palette::Gold, Palette::Magenta, Palette::Green, Palette::Violet},
                      .additive = false},
                     {.color = kWhite,
                      .layer = SortingLayers::DamageNumber,
                      .at = {Camera::kHalfWidth * side, -Camera::kHalfHeight}});
    }
}

// The whole hint hangs from the one box returned here, so GameLogicController can handle it
// through a single reference.
SceneObject& BuildFirstTouchHint(SceneObject& gamePanel) {
    auto hint = Box(gamePanel, "FirstTouchHint").At(0, -480);
    Label(hint, "Text", Tr("Run_DragHint"), 52).Size(940, 80).At(0, -280);
    auto loop = Picture(hint, "Loop", "core/drag_loop", Palette::Cyan.WithAlpha(0.8f)).Size(480, 200);
    loop.Add<UIGlow>().maxValue = 20;

    auto fingertip = Box(hint, "Fingertip");
    fingertip.Add<DragHint>().reach = {220, 80};
    Halo(fingertip, 170, Palette::Cyan);
    Icon(fingertip, "Hand", "icons/hand", 150).At(13, -58);
    return hint;
}

void BuildRunManagers(MainScene& scene) {
    scene.AddManager<GameManager>();
    scene.AddManager<LevelManager>();
    auto& logic = scene.AddManager<GameLogicController>();
    logic.tutorialInfinite = BuildFirstTouchHint(scene.gamePanel);
    logic.confetti = {"Confetti", BuildConfetti};
}

// chapterText is filled in only by the WhenBuilt callback, unlike the other fields, so nothing
// that runs during the build may count on it.
void BuildUiManager(MainScene& scene) {
    auto& ui = scene.canvas.Add<UIManager>();
    ui.menuPanel = scene.menuPanel;
    ui.gamePanel = scene.gamePanel;
    ui.tierColors = {Palette::Green, Palette::Blue, Palette::Violet};
    // Last, so that it lies over the level road.
    scene.WhenBuilt([&] { ui.chapterText = Title(scene.fightPage, "").At(Anchor::Top, 0, -90); });
}

void BuildDamageText(SceneObject& object) {
    auto box = AsBox(object).Size(420, 70).At(Anchor::BottomLeft);
    auto& text = box.Add<Text>();
    text.fontSize = 42;
    text.wrap = false;
    text.shadow = Palette::Space;
    box.Add<DamageText>();
}

void BuildDamageNumbers(MainScene& scene) {
    auto& numbers = scene.AddManager<DamageNumberManager>();
    numbers.damageText = {"DamageText", BuildDamageText};
    Canvas::CreateScreen("DamageNumbers", SortingLayers::DamageNumber).Object().SetParent(numbers.Object());
}

}  // namespace

// Three of these steps rest on earlier ones: BuildCurrencies fetches the ObjectPooler and the
// UIManager, and BuildFieldEdges fetches the GameManager that BuildRunManagers adds. Keep those
// ahead when adding or moving a call.
void BuildCore(MainScene& scene) {
    scene.AddManager<ObjectPooler>();
    scene.AddManager<ModalManager>();
    scene.AddManager<EventManager>();
    BuildRunManagers(scene);
    BuildUiManager(scene);
    BuildAudio(scene);
    BuildCurrencies(scene);
    BuildDamageNumbers(scene);
    BuildFieldEdges(scene);
    BuildRunScenery(scene);
}
