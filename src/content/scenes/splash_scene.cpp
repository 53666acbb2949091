/*
 * Builds the launch screen: the logo and a progress bar on one canvas, and a Splash object that
 * carries the loaders. The SplashSceneController is the centre of it and is handed the bar, the
 * remote config loader, the network time and the damage upgrade's data.
 */
#include "content/scenes/splash_scene.h"

#include "content/shell/shell_content.h"
#include "content/widgets/kit.h"
#include "content/widgets/space_backdrop.h"
#include "core/events/event_bus_manager.h"
#include "core/layers.h"
#include "core/localization/localization.h"
#include "core/menu/loading_screen.h"
#include "core/menu/ui_ab_switcher.h"
#include "core/startup/game_container_loader.h"
#include "core/startup/network_time.h"
#include "core/startup/remote_config_loader.h"
#include "core/startup/splash_scene_controller.h"
#include "engine/engine.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "plane/upgrades/plane_upgrade_data.h"

namespace {

// What lasts for the whole launch.
void BuildGameContainer(SceneObject& container) {
    container.Add<EventBusManager>();
    // The hand's canvas becomes a child of the container, and so lasts as long as it does.
    if (Engine::IsDeveloper()) AddDeveloperHand(container);
}

void BuildLogo(SceneObject& canvas) {
    // Two glows were tried behind the emblem: a tight cyan one and a wide violet one, which won.
    auto glow = Box(canvas, "Glow").Fill();
    auto& designs = glow.Add<UIABSwitcher>();
    designs.visual1 = Halo(glow, 1100, Palette::Cyan).At(0, 330);
    designs.visual2 = Halo(glow, 1500, Palette::Violet).At(0, 330);
    Picture(canvas, "Emblem", "shell/emblem").Size(560, 640).At(0, 330);
    AddGleam(*Picture(canvas, "Wordmark", "shell/wordmark").Size(910, 220).At(0, -150));
}

// The bar is 700 wide and centred, so its left end is at -350, which is also the caption's x. The
// caption starts empty and gets its text through the LoadingScreen.
Ref<Slider> BuildProgress(SceneObject& canvas) {
    auto caption = LeftLabel(canvas, "Loading", "", 38, Palette::Dim).Size(700, 60).At(Anchor::Bottom, -350, 440);
    auto& loading = caption.Add<LoadingScreen>();
    loading.loadingText = caption;
    // The player's language is only applied by the main scene.
    const std::string language = Save::GetString("GameLanguage");
    // Only a saved code that Localization lists is used, so an unlisted one never reaches
    // GetTranslation.
    const bool known = std::ranges::count(Localization::LanguageCodes(), language) > 0;
    loading.baseText = Localization::GetTranslation("Splash.Loading", known ? language : "");
    return Bar(canvas, "Progress", Palette::Cyan).Size(700, 30).At(Anchor::Bottom, 0, 380);
}

}  // namespace

void BuildSplashScene() {
    BuildCameraAndSky();
    SceneObject& canvas = Canvas::CreateScreen("Canvas", SortingLayers::Canvas).Object();
    BuildLogo(canvas);

    SceneObject& splash = SceneObject::Create("Splash");
    // The container is handed over as a name and a builder; BuildGameContainer is not called here.
    splash.Add<GameContainerLoader>().container = {"GameContainer", BuildGameContainer};
    auto& controller = splash.Add<SplashSceneController>();
    controller.slider = BuildProgress(canvas);
    controller.remoteConfigLoader = splash.Add<RemoteConfigLoader>();
    controller.networkTime = SceneObject::Create("NetworkTime").Add<NetworkTime>();
    controller.damageUpgradeData = std::make_shared<DamageUpgradeData>();
    // The key comes from the same data as the plane's upgrades, so that it is not written out a
    // second time here.
    controller.damageUpgradeData->upgradeKey = Assets::Data("plane_upgrades").At("Damage").At("key").String();
}
