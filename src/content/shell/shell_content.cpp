/*
 * Puts together the shell around the game: settings, bottom bar, background dimmer, ad manager and
 * wait message, with developer tools when the engine reports a developer. The managers are added
 * to the scene and given the widgets they work on.
 */
#include "content/shell/shell_content.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/menu/background_controller.h"
#include "core/menu/full_screen_message_controller.h"
#include "engine/engine.h"
#include "monetization/ads/ads_control_manager.h"

namespace {

// Turns in real time, since a purchase may be made while the game stands still.
class WaitSpinner : public Component {
    void Update() override { Object().Turn(-kDegreesPerSecond * Time::UnscaledDelta()); }

    // A full turn takes 360 / 320 = 1.125 seconds.
    static constexpr float kDegreesPerSecond = 320;
};

// The panel starts hidden and its text empty; the controller receives panel, spinner and text.
void BuildWaitMessage(MainScene& scene) {
    auto panel = Box(scene.overlays, "FullScreenMessage").Fill().Hidden();
    Dimmer(panel);
    auto spinner = Icon(panel, "Spinner", "icons/spinner", 170, Palette::Cyan);
    spinner.Add<WaitSpinner>();

    auto& controller = scene.AddManager<FullScreenMessageController>();
    controller.messagePanel = panel;
    controller.loadingImage = spinner;
    controller.messageText = Label(panel, "Message", "", 52).Size(880, 400);
}

}  // namespace

void BuildShell(MainScene& scene) {
    BuildSettings(scene);
    BuildBottomBar(scene);
    scene.AddManager<BackgroundController>().backgroundTransform = Dimmer(scene.dimming, 0.72f).Hidden();
    scene.AddManager<AdsControlManager>();
    BuildWaitMessage(scene);
    if (Engine::IsDeveloper()) BuildDeveloperTools(scene);
}
