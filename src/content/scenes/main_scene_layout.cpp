/*
 * Creates the root objects, the canvas layers and the menu's pages while a MainScene is
 * constructed, so that every builder given the scene finds its parents in place. Members are
 * initialized in the order of their declaration in the struct, so there the canvas must stay ahead
 * of its layers, the menu panel ahead of its pages and the fight page ahead of its columns. The
 * order of the layers also decides which one covers which.
 */
#include "content/scenes/main_scene.h"
#include "content/widgets/containers.h"
#include "content/widgets/space_backdrop.h"
#include "core/layers.h"
#include "engine/ui/canvas.h"

namespace {

SceneObject& CanvasLayer(SceneObject& canvas, std::string name) {
    return Box(canvas, std::move(name)).Fill();
}

SceneObject& Page(SceneObject& menu, std::string name) {
    return Box(menu, std::move(name)).Fill({.top = MainScene::kTopBarHeight, .bottom = MainScene::kBottomBarHeight});
}

// x is the column's middle line: at 108 from the left edge, a width of 170 covers 23 to 193.
SceneObject& FeatureColumn(SceneObject& page, std::string name, Vec2 corner, float x) {
    auto column = Column(page, std::move(name), 14).Size(170, 1400).Pivot(Anchor::Top).At(corner, x, -190);
    column->alignment = Anchor::Top;
    return column;
}

}  // namespace

MainScene::MainScene()
    : camera(BuildCameraAndSky()),
      managers(SceneObject::Create("Managers")),
      world(SceneObject::Create("World")),
      canvas(Canvas::CreateScreen("Canvas", SortingLayers::Canvas).Object()),
      menuPanel(CanvasLayer(canvas, "MenuPanel")),
      gamePanel(CanvasLayer(canvas, "GamePanel")),
      modeDisplays(CanvasLayer(canvas, "ModeDisplays")),
      screens(CanvasLayer(canvas, "Screens")),
      dimming(CanvasLayer(canvas, "Dimming")),
      runPanels(CanvasLayer(canvas, "RunPanels")),
      topBar(CanvasLayer(canvas, "TopBar")),
      popUps(CanvasLayer(canvas, "PopUps")),
      rewardPopUps(CanvasLayer(canvas, "RewardPopUps")),
      tutorials(CanvasLayer(canvas, "Tutorials")),
      overlays(CanvasLayer(canvas, "Overlays")),
      shopPage(Page(menuPanel, "ShopPage")),
      planePage(Page(menuPanel, "PlanePage")),
      fightPage(Page(menuPanel, "FightPage")),
      treePage(Page(menuPanel, "TreePage")),
      inventoryPage(Page(menuPanel, "InventoryPage")),
      bottomBar(Box(menuPanel, "BottomBar").Size(1080, kBottomBarHeight).At(Anchor::Bottom, 0, kBottomBarHeight / 2)),
      leftFeatures(FeatureColumn(fightPage, "LeftFeatures", Anchor::TopLeft, 108)),
      rightFeatures(FeatureColumn(fightPage, "RightFeatures", Anchor::TopRight, -108)) {}
